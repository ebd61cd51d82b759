/*
 * Turns a SavedGameComparison into one of two outputs: a single JSON document with its keys in a
 * fixed order, or a readable table of the changed cities followed by the players. The helpers in
 * the anonymous namespaces build the pieces each form needs. eventJson and eventText each switch
 * over every CityEventKind, so a new kind needs a case in both. The JSON form lists every city and
 * player even when the saves are not of one game. The table instead stops at the reason in that
 * case, and otherwise prints only cities with events and counts the rest.
 */
#include "comparison_formats.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "core/trade_types.h"
#include "core/utf8_text.h"
#include "rules/advances.h"
#include "gamerule/game_rule.h"

namespace ledgerwick {
namespace {

// Keys in the documented order.
using json = nlohmann::ordered_json;

// Indexes the names table by the enum's value, so that table has to follow the order of
// CityEventKind.
std::string kindName(CityEventKind kind) { return std::string(kCityEventKindNames[static_cast<std::size_t>(kind)]); }

json namesOf(const GameList& entries) {
  json names = json::array();
  for (const ListedGood entry : entries) names.push_back(gameListEntryText(entry));
  return names;
}

json listsJson(const GameLists& lists) {
  return {{"supply", namesOf(lists.supply)}, {"demand", namesOf(lists.demand)}};
}

// An empty optional becomes JSON null, so the key is written either way.
template <typename T>
json orNull(const std::optional<T>& value) {
  return value ? json(*value) : json(nullptr);
}

// The kind is always the first key. Founded, Lost and Captured carry nothing else in the JSON,
// while eventText also shows the two players of a capture.
json eventJson(const CityEvent& event) {
  json out = {{"kind", kindName(event.kind)}};
  switch (event.kind) {
    case CityEventKind::Founded:
    case CityEventKind::Lost:
    case CityEventKind::Captured:
      break;
    case CityEventKind::Size:
      out["before"] = event.before;
      out["after"] = event.after;
      break;
    case CityEventKind::Lists:
      out["before"] = listsJson(event.listsBefore);
      out["after"] = listsJson(event.listsAfter);
      out["forecastRight"] = orNull(event.forecastRight);
      break;
    case CityEventKind::RouteOpened:
      out["partner"] = event.partner;
      out["good"] = routeGoodName(event.good);
      out["value"] = orNull(event.value);
      break;
    case CityEventKind::RouteLost:
      out["partner"] = event.partner;
      out["good"] = routeGoodName(event.good);
      break;
  }
  return out;
}

// Numbers outside the civilization list, -1 for example, come out as "tribe -1".
std::string tribeName(int tribe) {
  return tribe >= 0 && tribe < kCivCount ? std::string(kCivNames[static_cast<std::size_t>(tribe)])
                                         : "tribe " + std::to_string(tribe);
}

std::string listsText(const GameLists& lists) {
  return gameListText(lists.supply) + " / " + gameListText(lists.demand);
}

// Gives "Rome (city 4)" when the partner has a name, otherwise just "city 4".
std::string partnerText(const CityEvent& event) {
  const std::string number = "city " + std::to_string(event.partner);
  return event.partnerName.empty() ? number : event.partnerName + " (" + number + ")";
}

// Equal values print once, as "5"; different ones print as "3 -> 5".
std::string change(long long before, long long after) {
  return before == after ? std::to_string(after) : std::to_string(before) + " -> " + std::to_string(after);
}

// By name where the game's rules are the standard ones.
std::string researchText(const std::optional<int>& advance, bool standardAdvances) {
  if (!advance) return "nothing";
  // Even under the standard rules, an index outside the standard list falls back to "advance N".
  if (standardAdvances && *advance >= 0 && *advance < advance::kStandardCount) {
    return std::string(advance::kNames[static_cast<std::size_t>(*advance)]);
  }
  return "advance " + std::to_string(*advance);
}

}  // namespace

void writeComparisonJson(std::ostream& out, const SavedGameComparison& comparison) {
  json cities = json::array();
  for (const CityChanges& city : comparison.cities) {
    json events = json::array();
    for (const CityEvent& event : city.events) events.push_back(eventJson(event));
    cities.push_back({{"cityNumber", city.cityNumber}, {"name", city.name}, {"owner", city.owner}, {"events", events}});
  }
  json players = json::array();
  for (const PlayerChanges& p : comparison.players) {
    players.push_back({{"player", p.player},
                       {"tribe", tribeName(p.tribe)},
                       {"treasury", {{"before", p.treasuryBefore}, {"after", p.treasuryAfter}}},
                       {"research",
                        {{"advancesBefore", p.advancesBefore},
                         {"advancesAfter", p.advancesAfter},
                         {"beakersBefore", p.beakersBefore},
                         {"beakersAfter", p.beakersAfter},
                         {"researchingBefore", orNull(p.researchingBefore)},
                         {"researchingAfter", orNull(p.researchingAfter)}}},
                       {"tradeUnits", {{"delivered", p.tradeUnitsDelivered}, {"lost", p.tradeUnitsLost}}}});
  }
  const json document = {
      {"sameGame", comparison.sameGame}, {"turns", comparison.turns}, {"cities", cities}, {"players", players}};
  // Writes compactly on one line. ensure_ascii is off, so non-ASCII text is written as UTF-8, and
  // invalid UTF-8 in a name is replaced instead of making dump throw.
  out << document.dump(-1, ' ', false, json::error_handler_t::replace) << "\n";
}

std::string eventText(const CityEvent& event) {
  switch (event.kind) {
    case CityEventKind::Founded:
      return "founded";
    case CityEventKind::Lost:
      return "lost";
    case CityEventKind::Captured:
      return "captured: player " + std::to_string(event.before) + " -> player " + std::to_string(event.after);
    case CityEventKind::Size:
      return "size " + change(event.before, event.after);
    case CityEventKind::Lists: {
      // An empty forecastRight prints "no forecast"; a set one tells true from false.
      const char* forecast = !event.forecastRight   ? "no forecast"
                             : *event.forecastRight ? "as forecast"
                                                    : "not as forecast";
      return "lists " + listsText(event.listsBefore) + " -> " + listsText(event.listsAfter) + " (" + forecast + ")";
    }
    case CityEventKind::RouteOpened:
      return "route opened to " + partnerText(event) + ": " + std::string(routeGoodName(event.good)) +
             (event.value ? ", " + std::to_string(*event.value) + " trade a turn" : std::string());
    case CityEventKind::RouteLost:
      return "route lost to " + partnerText(event) + ": " + std::string(routeGoodName(event.good));
  }
  // Reached only for a kind value outside the enumerators, and gives an empty text.
  return {};
}

// The research target is shown once when before and after are equal, including two empty targets,
// which both read "nothing".
std::string playerText(const PlayerChanges& p, bool standardAdvances) {
  return "player " + std::to_string(p.player) + " (" + tribeName(p.tribe) + "): treasury " +
         change(p.treasuryBefore, p.treasuryAfter) + " gold, advances " + change(p.advancesBefore, p.advancesAfter) +
         ", research " + change(p.beakersBefore, p.beakersAfter) + " toward " +
         (p.researchingBefore == p.researchingAfter ? researchText(p.researchingAfter, standardAdvances)
                                                    : researchText(p.researchingBefore, standardAdvances) + " -> " +
                                                          researchText(p.researchingAfter, standardAdvances)) +
         ", Caravans and Freight delivered " + std::to_string(p.tradeUnitsDelivered) + ", lost " +
         std::to_string(p.tradeUnitsLost);
}

namespace {

// "player 3, French": whose a city is, with the civilization where the
// comparison names it.
std::string ownerText(const SavedGameComparison& comparison, int owner) {
  // Takes the first player with that number; a city whose owner is not among the players gets just
  // "player N".
  const auto player = std::find_if(comparison.players.begin(), comparison.players.end(),
                                   [owner](const PlayerChanges& p) { return p.player == owner; });
  const std::string number = "player " + std::to_string(owner);
  return player == comparison.players.end() ? number : number + ", " + tribeName(player->tribe);
}

}  // namespace

void writeComparisonTable(std::ostream& out, const SavedGameComparison& comparison) {
  if (!comparison.sameGame) {
    out << "Not saves of one game: " << comparison.differentBecause << ".\n";
    return;
  }
  // A single turn prints "(1 turn)"; any other count uses "turns".
  out << "Turn " << comparison.turnBefore << " -> " << comparison.turnAfter << " (" << comparison.turns
      << (comparison.turns == 1 ? " turn" : " turns") << ")\n";
  // Cities without events are only counted, for the closing line.
  int unchanged = 0;
  for (const CityChanges& city : comparison.cities) {
    if (city.events.empty()) {
      ++unchanged;
      continue;
    }
    // City names and event texts go through withControlCharactersShown before printing; player
    // lines do not.
    out << "\n"
        << withControlCharactersShown(city.name) << " (city " << city.cityNumber << ", "
        << ownerText(comparison, city.owner) << ")\n";
    for (const CityEvent& event : city.events) out << "  " << withControlCharactersShown(eventText(event)) << "\n";
  }
  out << "\n" << unchanged << (unchanged == 1 ? " other city" : " other cities") << " unchanged.\n";
  // The blank line before the players is written only when there are players.
  if (!comparison.players.empty()) out << "\n";
  for (const PlayerChanges& player : comparison.players) out << playerText(player, comparison.standardAdvances) << "\n";
}

}  // namespace ledgerwick
