// The comparison of two saves.  The real consecutive saves of the fixtures
// are checked against their city records read plainly, byte by byte; every
// kind of event is made by patching a copy of a real save, so that exactly
// one thing differs between the two.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "compare/comparison_formats.h"
#include "compare/saved_game_comparison.h"
#include "files/saved_game/byte_reader.h"
#include "files/saved_game/saved_game_format.h"
#include "interpret/plan_from_saved_game.h"
#include "real_games.h"
#include "rules/units.h"
#include "stored_lists.h"

namespace ledgerwick {
namespace {

using enum Commodity;

using Bytes = std::vector<std::uint8_t>;

// The city record's fields, as the game lays them out.
constexpr int kOwner = 8;
constexpr int kSize = 9;
constexpr int kKnownBy = 12;
constexpr int kSizeKnownBy = 13;  // + player
constexpr int kBaseTrade = 30;
constexpr int kName = 32;
constexpr int kNameBytes = 16;
constexpr int kRouteCount = 58;
constexpr int kStoredLists = 59;
constexpr int kRouteCommodity = 65;
constexpr int kRoutePartner = 68;
constexpr int kInUse = 84;
// The unit record's.
constexpr int kUnitType = 6;
constexpr int kUnitOwner = 7;
constexpr int kUnitCargo = 13;
constexpr int kUnitHome = 16;
constexpr int kUnitNumber = 26;

constexpr int kViewer = 5;  // the human player of the games patched here

// Every call parses the save's format afresh, so the helpers below need no shared state and work
// on any copy of the bytes. The result is the byte offset at which the record of `slot` begins.
std::int64_t cityRecord(const Bytes& bytes, int slot) {
  return readSavedGameFormat(ByteReader(bytes)).cityRecord(slot);
}

// The offset is unitTable + unit × unitRecordSize, so unit 0 is the first byte of the unit table
// itself.
std::int64_t unitRecord(const Bytes& bytes, int unit) {
  const SavedGameFormat format = readSavedGameFormat(ByteReader(bytes));
  return format.unitTable + std::int64_t{unit} * format.unitRecordSize;
}

// A reference into the bytes, so patches can assign to a field or |= into it in place.
std::uint8_t& cityByte(Bytes& bytes, int slot, int field) {
  return bytes[static_cast<std::size_t>(cityRecord(bytes, slot) + field)];
}

// The read-only twin of cityByte, for taking figures from the unpatched save.
std::uint8_t cityByteOf(const Bytes& bytes, int slot, int field) {
  return bytes[static_cast<std::size_t>(cityRecord(bytes, slot) + field)];
}

// Little-endian and signed: bytes 0xFE, 0xFF give 0xFFFE, which becomes -2 through int16_t.
int cityWord(const Bytes& bytes, int slot, int field) {
  const auto at = static_cast<std::size_t>(cityRecord(bytes, slot) + field);
  return static_cast<std::int16_t>(bytes[at] | (bytes[at + 1] << 8));
}

// Low byte first, as cityWord reads it back: 300 is written as 0x2C then 0x01.
void setCityWord(Bytes& bytes, int slot, int field, int value) {
  cityByte(bytes, slot, field) = static_cast<std::uint8_t>(value & 0xFF);
  cityByte(bytes, slot, field + 1) = static_cast<std::uint8_t>((value >> 8) & 0xFF);
}

// Supply goods go to the first three bytes at kStoredLists and demand goods to the next three,
// each encoded by storedByte.
void setLists(Bytes& bytes, int slot, const GameLists& lists) {
  for (int k = 0; k < 3; ++k) {
    cityByte(bytes, slot, kStoredLists + k) =
        static_cast<std::uint8_t>(storedByte(lists.supply[static_cast<std::size_t>(k)]));
    cityByte(bytes, slot, kStoredLists + 3 + k) =
        static_cast<std::uint8_t>(storedByte(lists.demand[static_cast<std::size_t>(k)]));
  }
}

// Food is stored as -1.
std::uint8_t cargoByte(Cargo good) { return static_cast<std::uint8_t>(good ? index(*good) : -1); }

// Appends after the routes already present. The route count is the index of the next free entry.
// Goods take one byte each from kRouteCommodity and partners take a two-byte word each from
// kRoutePartner. With a count of 1, the good goes to kRouteCommodity + 1, the partner to
// kRoutePartner + 2, and the count becomes 2.
void addRoute(Bytes& bytes, int slot, int partner, Cargo good) {
  const int route = cityByte(bytes, slot, kRouteCount);
  cityByte(bytes, slot, kRouteCommodity + route) = cargoByte(good);
  setCityWord(bytes, slot, kRoutePartner + 2 * route, partner);
  cityByte(bytes, slot, kRouteCount) = static_cast<std::uint8_t>(route + 1);
}

// Zeroing all four in-use bytes is what plainCity treats as an empty slot. Patching the earlier
// save this way reads as a founding, and patching the later one reads as a loss.
void removeCity(Bytes& bytes, int slot) {
  for (int b = 0; b < 4; ++b) cityByte(bytes, slot, kInUse + b) = 0;
}

// Unit record 0 becomes a Caravan of the viewer numbered 65000, carrying
// `good` from `home`: a unit the other save does not hold.
void addCaravan(Bytes& bytes, int home, Cargo good) {
  // Only the earlier save is patched with this unit. The later one keeps its original record 0, so
  // the caravan is gone by then.
  const auto unit = static_cast<std::size_t>(unitRecord(bytes, 0));
  bytes[unit + kUnitType] = unit_type::kCaravan;
  bytes[unit + kUnitOwner] = kViewer;
  bytes[unit + kUnitCargo] = cargoByte(good);
  // The home slot is stored as a word whose high byte is set to 0.
  bytes[unit + kUnitHome] = static_cast<std::uint8_t>(home);
  bytes[unit + kUnitHome + 1] = 0;
  // 65000 is 0xFDE8: 0xE8 goes in the low byte and 0xFD in the high one.
  bytes[unit + kUnitNumber] = 65000 & 0xFF;
  bytes[unit + kUnitNumber + 1] = 65000 >> 8;
}

// The earlier plan world is returned alongside the comparison, so ForecastComesFromTheEarlierSave
// can read the forecast that the comparison used.
struct Compared {
  SavedGameComparison comparison;
  std::optional<PlanWorld> earlierWorld;
};

// Reads both saves and builds a plan world for each. A save whose world cannot be built is handed
// to compareSavedGames as nullptr, so the comparison still runs without it.
Compared compareBytes(const Bytes& earlier, const Bytes& later, int viewer = kViewer) {
  const SavedGame a = readSavedGame(earlier);
  const SavedGame b = readSavedGame(later);
  Compared compared{{}, planWorldFromSavedGame(a)};
  const std::optional<PlanWorld> laterWorld = planWorldFromSavedGame(b);
  compared.comparison = compareSavedGames({a, compared.earlierWorld ? &*compared.earlierWorld : nullptr},
                                          {b, laterWorld ? &*laterWorld : nullptr}, viewer);
  return compared;
}

// An event as the tests compare it: its slot and every field that matters
// for its kind.
std::string describe(int slot, const CityEvent& event) {
  // The text starts with the slot and the kind's name from kCityEventKindNames, so expected
  // strings read like "12 size 1 -> 2".
  std::string text =
      std::to_string(slot) + " " + std::string(kCityEventKindNames[static_cast<std::size_t>(event.kind)]);
  switch (event.kind) {
    case CityEventKind::Founded:
    case CityEventKind::Lost:
      break;
    case CityEventKind::Captured:
    case CityEventKind::Size:
      text += " " + std::to_string(event.before) + " -> " + std::to_string(event.after);
      break;
    case CityEventKind::Lists:
      // forecastRight has three states: empty gives "none", true gives "right" and false gives
      // "wrong".
      text += " forecast " + std::string(!event.forecastRight ? "none" : *event.forecastRight ? "right" : "wrong");
      break;
    case CityEventKind::RouteOpened:
      // A route with no computed value prints "none" rather than a number.
      text += " " + std::to_string(event.partner) + " " + std::string(routeGoodName(event.good)) + " value " +
              (event.value ? std::to_string(*event.value) : "none");
      break;
    case CityEventKind::RouteLost:
      text += " " + std::to_string(event.partner) + " " + std::string(routeGoodName(event.good));
      break;
  }
  return text;
}

// Events are flattened city by city in the comparison's own order, so the expected vectors check
// order as well as content.
std::vector<std::string> eventsOf(const SavedGameComparison& comparison) {
  std::vector<std::string> events;
  for (const CityChanges& city : comparison.cities) {
    for (const CityEvent& event : city.events) events.push_back(describe(city.cityNumber, event));
  }
  return events;
}

// The cities the patches work on, found in the earlier save: the viewer's
// own city, and a foreign partner on another landmass, so that a route
// between them has no road and its value is the bare formula.
struct Cities {
  // A slot number in the earlier save, or -1 while nothing has been found.
  int own = -1;
  int partner = -1;
  GameLists forecast;  // the rule's forecast for the own city
};

// Takes the first of the viewer's cities that has no superhighways, at most one route and a
// forecast of its next lists. It pairs that city with the first foreign city on another landmass
// where not both cities have airports. It returns nullopt when no plan world can be built or no
// such pair exists.
std::optional<Cities> findCities(const Bytes& bytes) {
  const std::optional<PlanWorld> world = planWorldFromSavedGame(readSavedGame(bytes));
  if (!world) return std::nullopt;
  for (int own = 0; own < static_cast<int>(world->cities.size()); ++own) {
    const PlanCity* home = world->city(own);
    if (!home || home->owner != kViewer || home->superhighways || home->routes.size() > 1 || !home->nextLists) continue;
    for (int partner = 0; partner < static_cast<int>(world->cities.size()); ++partner) {
      const PlanCity* other = world->city(partner);
      if (other && other->owner != kViewer && other->landmass != home->landmass && !(other->airport && home->airport)) {
        return Cities{own, partner, *home->nextLists};
      }
    }
  }
  return std::nullopt;
}

// The result always differs from `lists`: the first fixed set is returned unless it equals
// `lists`, and then the second set, which differs from the first, is returned instead.
GameLists otherListsThan(const GameLists& lists) {
  const GameLists first{{listed(Wool), listed(Beads), listed(Cloth)}, {listed(Salt), listed(Coal), listed(Copper)}};
  return first == lists
             ? GameLists{{listed(Dye), listed(Wine), listed(Silver)}, {listed(Spice), listed(Gems), listed(Gold)}}
             : first;
}

// The viewer's expected tradeUnitsDelivered and tradeUnitsLost for a case. Both are zero unless
// the case sets them.
struct PlayerFigures {
  int delivered = 0;
  int lost = 0;
};

// `patch` edits fresh copies of the original save. `expected` builds the event strings from the
// patched earlier bytes and the cities found before patching.
struct Case {
  const char* what;
  std::function<void(Bytes& earlier, Bytes& later, const Cities&)> patch;
  std::function<std::vector<std::string>(const Bytes& earlier, const Cities&)> expected;
  PlayerFigures viewerUnits{};
};

// A missing fixture ends the test early without failing it.
TEST(SavedGameComparison, EachPatchShowsExactlyItsEvents) {
  const auto original = test::realGame("Lu_Auto2.SAV");
  if (!original) return;
  const auto cities = findCities(*original);
  ASSERT_TRUE(cities) << "no own city with a foreign partner on another landmass";
  const int own = cities->own;
  const int partner = cities->partner;
  const int size = cityByteOf(*original, own, kSize);
  const int owner = cityByteOf(*original, partner, kOwner);
  // The bare route value is the two cities' base trade plus 4, divided by 8 in integer arithmetic.
  // For example, 20 and 12 give (20 + 12 + 4) / 8 = 4.
  const int bareValue = (cityWord(*original, own, kBaseTrade) + cityWord(*original, partner, kBaseTrade) + 4) / 8;
  // The "slot " prefix that every expected event of the own city starts with.
  const std::string o = std::to_string(own) + " ";
  const std::string p = std::to_string(partner);

  const Case cases[] = {
      {"nothing changed", [](Bytes&, Bytes&, const Cities&) {},
       [](const Bytes&, const Cities&) { return std::vector<std::string>{}; }},
      {"grown",
       [&](Bytes&, Bytes& later, const Cities&) { cityByte(later, own, kSize) = static_cast<std::uint8_t>(size + 1); },
       [&](const Bytes&, const Cities&) {
         return std::vector<std::string>{o + "size " + std::to_string(size) + " -> " + std::to_string(size + 1)};
       }},
      {"founded", [&](Bytes& earlier, Bytes&, const Cities&) { removeCity(earlier, own); },
       [&](const Bytes&, const Cities&) { return std::vector<std::string>{o + "founded"}; }},
      {"lost", [&](Bytes&, Bytes& later, const Cities&) { removeCity(later, own); },
       [&](const Bytes&, const Cities&) { return std::vector<std::string>{o + "lost"}; }},
      {"captured",
       [&](Bytes&, Bytes& later, const Cities&) {
         // The own city takes the partner's owner. Setting the viewer's known-by bit and the size
         // the viewer saw keeps the city known at its unchanged size, so only the change of owner
         // is reported.
         cityByte(later, own, kOwner) = static_cast<std::uint8_t>(owner);
         cityByte(later, own, kKnownBy) |= 1u << kViewer;
         cityByte(later, own, kSizeKnownBy + kViewer) = static_cast<std::uint8_t>(size);
       },
       [&](const Bytes&, const Cities&) {
         // The 5 is kViewer, the owner before the capture.
         return std::vector<std::string>{o + "captured 5 -> " + std::to_string(owner)};
       }},
      {"another city in the slot", [&](Bytes&, Bytes& later, const Cities&) { cityByte(later, own, kName) ^= 0x20; },
       [&](const Bytes&, const Cities&) {
         // Flipping bit 0x20 of the first name byte swaps the case of an ASCII letter. The slot
         // then holds a city of another name, which is reported as one city lost and another
         // founded.
         return std::vector<std::string>{o + "lost", o + "founded"};
       }},
      {"lists as forecast",
       [&](Bytes& earlier, Bytes& later, const Cities& c) {
         // The earlier lists must differ from the forecast, or no Lists event would appear. The
         // later save then holds exactly the forecast.
         setLists(earlier, own, otherListsThan(c.forecast));
         setLists(later, own, c.forecast);
       },
       [&](const Bytes&, const Cities&) { return std::vector<std::string>{o + "lists forecast right"}; }},
      {"lists not as forecast",
       [&](Bytes& earlier, Bytes& later, const Cities& c) {
         GameLists wrong = c.forecast;
         // Oil, or Uranium when the first supply good is already Oil, so `wrong` always differs
         // from the forecast.
         wrong.supply[0] = listed(wrong.supply[0].good == Oil ? Uranium : Oil);
         setLists(earlier, own, otherListsThan(c.forecast));
         setLists(later, own, wrong);
       },
       [&](const Bytes&, const Cities&) { return std::vector<std::string>{o + "lists forecast wrong"}; }},
      {"a good put in parentheses",
       [&](Bytes& earlier, Bytes& later, const Cities&) {
         // The same goods on both sides, with only Beads blocked later. The expected list of
         // events is empty.
         GameLists lists{{listed(Wool), listed(Beads), listed(Cloth)}, {listed(Salt), listed(Coal), listed(Copper)}};
         setLists(earlier, own, lists);
         lists.supply[1] = blocked(Beads);
         setLists(later, own, lists);
       },
       [&](const Bytes&, const Cities&) { return std::vector<std::string>{}; }},
      {"route opened", [&](Bytes&, Bytes& later, const Cities&) { addRoute(later, own, partner, Silk); },
       [&](const Bytes&, const Cities&) {
         return std::vector<std::string>{o + "routeOpened " + p + " Silk value " + std::to_string(bareValue)};
       }},
      {"food route opened", [&](Bytes&, Bytes& later, const Cities&) { addRoute(later, own, partner, kFoodSupplies); },
       [&](const Bytes&, const Cities&) { return std::vector<std::string>{o + "routeOpened " + p + " Food value 0"}; }},
      {"route lost", [&](Bytes& earlier, Bytes&, const Cities&) { addRoute(earlier, own, partner, Silk); },
       [&](const Bytes&, const Cities&) { return std::vector<std::string>{o + "routeLost " + p + " Silk"}; }},
      {"caravan delivered",
       [&](Bytes& earlier, Bytes& later, const Cities&) {
         // A viewer's caravan of Silk exists before and is gone after, and a Silk route opened
         // from its home. The comparison should count this as one unit delivered.
         addCaravan(earlier, own, Silk);
         addRoute(later, own, partner, Silk);
       },
       [&](const Bytes&, const Cities&) {
         return std::vector<std::string>{o + "routeOpened " + p + " Silk value " + std::to_string(bareValue)};
       },
       {1, 0}},
      {"caravan gone without a route of its good",
       [&](Bytes& earlier, Bytes& later, const Cities&) {
         // The caravan vanishes but the new route carries another good, so it is counted as lost
         // rather than delivered.
         addCaravan(earlier, own, Silk);
         addRoute(later, own, partner, kFoodSupplies);
       },
       [&](const Bytes&, const Cities&) { return std::vector<std::string>{o + "routeOpened " + p + " Food value 0"}; },
       {0, 1}},
  };
  // Each case starts from untouched copies, so no patch leaks into the next case. Both copies come
  // from one save, so the turn difference must be 0.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Bytes earlier = *original;
    Bytes later = *original;
    c.patch(earlier, later, *cities);
    const Compared compared = compareBytes(earlier, later);
    const SavedGameComparison& comparison = compared.comparison;
    EXPECT_TRUE(comparison.sameGame) << comparison.differentBecause;
    EXPECT_EQ(comparison.turns, 0);
    EXPECT_EQ(eventsOf(comparison), c.expected(earlier, *cities));
    // The viewer's row must exist even when nothing changed, since its unit counts are checked in
    // every case.
    const auto viewer = std::find_if(comparison.players.begin(), comparison.players.end(),
                                     [](const PlayerChanges& player) { return player.player == kViewer; });
    ASSERT_NE(viewer, comparison.players.end());
    EXPECT_EQ(viewer->tradeUnitsDelivered, c.viewerUnits.delivered);
    EXPECT_EQ(viewer->tradeUnitsLost, c.viewerUnits.lost);
  }
}

// The forecast is the earlier save's: the test above takes it from the
// save before patching, which must be what the patched save forecasts too.
TEST(SavedGameComparison, ForecastComesFromTheEarlierSave) {
  const auto original = test::realGame("Lu_Auto2.SAV");
  if (!original) return;
  const auto cities = findCities(*original);
  ASSERT_TRUE(cities);
  Bytes earlier = *original;
  // Only the earlier save's lists are changed. Its forecast must still equal the one that
  // findCities took from the unpatched save.
  setLists(earlier, cities->own, otherListsThan(cities->forecast));
  const Compared compared = compareBytes(earlier, *original);
  ASSERT_TRUE(compared.earlierWorld);
  ASSERT_TRUE(compared.earlierWorld->city(cities->own)->nextLists);
  EXPECT_EQ(*compared.earlierWorld->city(cities->own)->nextLists, cities->forecast);
}

TEST(SavedGameComparison, SavesOfDifferentGamesCompareNothing) {
  const auto early = test::realGame("research_03_americans_met_romans.sav");
  const auto other = test::realGame("Lu_Auto.SAV");
  if (!early || !other) return;
  const SavedGameComparison comparison = compareBytes(*early, *other).comparison;
  EXPECT_FALSE(comparison.sameGame);
  // The maps' sizes are what set these two saves apart.
  EXPECT_EQ(comparison.differentBecause, "the maps differ: 80 x 50 against 100 x 80");
  EXPECT_TRUE(comparison.cities.empty());
  EXPECT_TRUE(comparison.players.empty());

  // The same map but another civilization for a player with cities in both.
  Bytes changed = *early;
  const SavedGameFormat format = readSavedGameFormat(ByteReader(changed));
  // One bit of the byte at offset 6 of player 1's civilization record is flipped. The comparison
  // is expected to call that another civilization.
  changed[static_cast<std::size_t>(format.civRecord(1) + 6)] ^= 1;
  const SavedGameComparison tribes = compareBytes(*early, changed).comparison;
  EXPECT_FALSE(tribes.sameGame);
  EXPECT_EQ(tribes.differentBecause, "player 1 plays another civilization");
}

// A city record read plainly: what the test needs of it.
struct PlainCity {
  bool inUse = false;
  int x = 0;
  int y = 0;
  std::string name;
  int owner = 0;
  int knownBy = 0;
  std::array<int, 6> goods{};                 // parentheses aside
  std::multiset<std::pair<int, int>> routes;  // partner, good
};

// Reads a record straight from the bytes without the library's reader, so the test checks the
// comparison against an independent reading.
PlainCity plainCity(const Bytes& bytes, int slot) {
  const auto record = static_cast<std::size_t>(cityRecord(bytes, slot));
  const auto word = [&](int field) {
    return static_cast<std::int16_t>(bytes[record + field] | (bytes[record + field + 1] << 8));
  };
  PlainCity city;
  // Any nonzero byte among the four marks the slot as in use.
  city.inUse =
      bytes[record + kInUse] || bytes[record + kInUse + 1] || bytes[record + kInUse + 2] || bytes[record + kInUse + 3];
  city.x = word(0);
  city.y = word(2);
  // The name ends at its first zero byte or after kNameBytes bytes, whichever comes first.
  for (int b = 0; b < kNameBytes && bytes[record + kName + b]; ++b)
    city.name += static_cast<char>(bytes[record + kName + b]);
  city.owner = bytes[record + kOwner];
  city.knownBy = bytes[record + kKnownBy];
  for (int k = 0; k < 6; ++k)
    city.goods[static_cast<std::size_t>(k)] = std::abs(static_cast<std::int8_t>(bytes[record + kStoredLists + k]));
  // The count is clamped to 0–3, so at most three routes are read, whatever the count byte says.
  for (int r = 0; r < std::clamp<int>(bytes[record + kRouteCount], 0, 3); ++r) {
    // The good byte is read as signed, so food's stored -1 stays -1 for cargoOfByte.
    city.routes.insert({word(kRoutePartner + 2 * r), static_cast<std::int8_t>(bytes[record + kRouteCommodity + r])});
  }
  return city;
}

// `turns` is the turn difference that the comparison must report for the pair.
struct RealPair {
  const char* earlier;
  const char* later;
  int turns;
};

class RealPairs : public testing::TestWithParam<RealPair> {};

// Lists recomputed and routes opened, as the comparison finds them, are
// exactly what the two saves' city records say.
TEST_P(RealPairs, AgreeWithTheCityRecords) {
  // A pair whose fixtures are missing passes without checking anything.
  const auto earlier = test::realGame(GetParam().earlier);
  const auto later = test::realGame(GetParam().later);
  if (!earlier || !later) return;
  const SavedGameComparison comparison = compareBytes(*earlier, *later).comparison;
  ASSERT_TRUE(comparison.sameGame) << comparison.differentBecause;
  EXPECT_EQ(comparison.turns, GetParam().turns);

  std::set<std::string> expected;
  const int slots = static_cast<int>(readSavedGameFormat(ByteReader(*earlier)).cityCount);
  for (int slot = 0; slot < slots; ++slot) {
    const PlainCity a = plainCity(*earlier, slot);
    const PlainCity b = plainCity(*later, slot);
    // Slots that are empty in either save, or whose name or position changed, hold a different
    // city, so no list or route events are expected from them.
    if (!a.inUse || !b.inUse || a.name != b.name || a.x != b.x || a.y != b.y) continue;
    const auto knows = [](const PlainCity& c) { return c.owner == kViewer || ((c.knownBy >> kViewer) & 1); };
    // A city that the viewer neither owns nor knows in either save yields no events.
    if (!knows(a) && !knows(b)) continue;
    if (a.goods != b.goods) expected.insert(std::to_string(slot) + " lists");
    for (const auto& route : b.routes) {
      // A multiset count that rises marks a new route, so a second route to the same partner with
      // the same good also counts as opened.
      if (b.routes.count(route) > a.routes.count(route)) {
        expected.insert(std::to_string(slot) + " routeOpened " + std::to_string(route.first) + " " +
                        std::string(routeGoodName(cargoOfByte(static_cast<std::int8_t>(route.second)))));
      }
    }
  }
  std::set<std::string> found;
  for (const CityChanges& city : comparison.cities) {
    for (const CityEvent& event : city.events) {
      // Only Lists and RouteOpened events are collected here. The other kinds are not checked
      // against the plain records.
      if (event.kind == CityEventKind::Lists) found.insert(std::to_string(city.cityNumber) + " lists");
      if (event.kind == CityEventKind::RouteOpened) {
        found.insert(std::to_string(city.cityNumber) + " routeOpened " + std::to_string(event.partner) + " " +
                     std::string(routeGoodName(event.good)));
      }
    }
  }
  EXPECT_EQ(found, expected);
}

// The test parameters are named by their index in the list.
INSTANTIATE_TEST_SUITE_P(
    ConsecutiveSaves, RealPairs,
    testing::Values(RealPair{"research_03_americans_met_romans.sav", "research_04_after_americans_met_romans.sav", 1},
                    RealPair{"Lu_Auto2.SAV", "Lu_Auto.SAV", 2}, RealPair{"Si_Auto2.SAV", "Si_Auto.SAV", 3}),
    [](const auto& info) { return std::to_string(info.index); });

// What the two saves of the Lu game say of player 5 and of the cities whose
// lists the game recomputed between them, read from the files with a hex
// viewer.
TEST(SavedGameComparison, LuSavesInFigures) {
  const auto earlier = test::realGame("Lu_Auto2.SAV");
  const auto later = test::realGame("Lu_Auto.SAV");
  if (!earlier || !later) return;
  const SavedGameComparison comparison = compareBytes(*earlier, *later).comparison;
  EXPECT_EQ(eventsOf(comparison),
            (std::vector<std::string>{"12 lists forecast right", "29 lists forecast right", "47 size 1 -> 2"}));
  const auto player = std::find_if(comparison.players.begin(), comparison.players.end(),
                                   [](const PlayerChanges& p) { return p.player == kViewer; });
  ASSERT_NE(player, comparison.players.end());
  EXPECT_EQ(std::tie(player->treasuryBefore, player->treasuryAfter), std::make_tuple(159, 177));
  EXPECT_EQ(std::tie(player->advancesBefore, player->advancesAfter), std::make_tuple(22, 23));
  // Beakers fall from 198 to 10 as the advances rise from 22 to 23, and the research target moves
  // from 25 to 84.
  EXPECT_EQ(std::tie(player->beakersBefore, player->beakersAfter), std::make_tuple(198, 10));
  EXPECT_EQ(player->researchingBefore, 25);
  EXPECT_EQ(player->researchingAfter, 84);
  // The standard rules: the advances by name.
  EXPECT_TRUE(comparison.standardAdvances);
  // With standard advances, the player's text names the advances. Passing false falls back to
  // "advance N".
  const std::string line = playerText(*player, comparison.standardAdvances);
  EXPECT_NE(line.find("research 198 -> 10 toward Engineering -> University"), std::string::npos) << line;
  EXPECT_NE(playerText(*player, false).find("toward advance 25 -> advance 84"), std::string::npos);
}

}  // namespace
}  // namespace ledgerwick
