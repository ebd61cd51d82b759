// Which inputs of a figure of the caravan plan the source does not hold
// exactly.  A saved game holds nearly everything for the turn it was saved
// in; a city list holds much less.  Every figure of the plan carries the
// set of inputs it rests on that are estimates, so that a view can say
// "estimate" and why.
#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>
#include <string_view>

namespace ledgerwick {

enum class Estimate : std::uint8_t {
  BaseTrade,      // a city's base trade: a city list stands in its size
  Lists,          // supplied and demanded goods from a rule, not as the game stored them
  Routes,         // a city's trade routes are not known
  Airport,        // whether a city has an Airport is not known
  Superhighways,  // whether a city has Superhighways is not known exactly
  Landmass,       // the landmass of a city is not known exactly
  Connection,     // no map tiles: the road check is taken as 0
  MapShape,       // whether the map is flat is not known (it matters for this distance)
  SizeFlags,      // the map-size flags of the distance and research cost are guessed
  Turn,           // the game turn is not known
  Advances,       // the player's advances beyond those a city list keeps are not known
  ResearchCost,   // the research cost rests on settings the file does not hold
  ReverseGood,    // the good of the route back is drawn at random
  HomeCity,       // a trade unit without a home: its owner's nearest city stands in
};
inline constexpr int kEstimateCount = 14;

// For a view: what each estimate rests on, in a few words.
inline constexpr std::array<std::string_view, kEstimateCount> kEstimateNames = {"base trade",
                                                                                "lists",
                                                                                "routes",
                                                                                "airport",
                                                                                "superhighways",
                                                                                "landmass",
                                                                                "road connection",
                                                                                "map shape",
                                                                                "map size",
                                                                                "turn",
                                                                                "advances",
                                                                                "research cost",
                                                                                "good of the route back",
                                                                                "home city"};

class Estimates {
 public:
  constexpr Estimates() = default;
  constexpr Estimates(std::initializer_list<Estimate> estimates) {
    for (Estimate e : estimates) add(e);
  }

  constexpr bool has(Estimate e) const { return (bits_ >> static_cast<int>(e)) & 1u; }
  constexpr bool any() const { return bits_ != 0; }
  constexpr void add(Estimate e) { bits_ = static_cast<std::uint16_t>(bits_ | (1u << static_cast<int>(e))); }
  constexpr void addIf(bool condition, Estimate e) {
    if (condition) add(e);
  }
  constexpr Estimates& operator|=(Estimates other) {
    bits_ = static_cast<std::uint16_t>(bits_ | other.bits_);
    return *this;
  }
  friend constexpr Estimates operator|(Estimates a, Estimates b) { return a |= b; }
  // The estimates of `a` that are also in `b`.
  friend constexpr Estimates operator&(Estimates a, Estimates b) {
    a.bits_ = static_cast<std::uint16_t>(a.bits_ & b.bits_);
    return a;
  }
  friend constexpr bool operator==(Estimates, Estimates) = default;

 private:
  std::uint16_t bits_ = 0;
};

}  // namespace ledgerwick
