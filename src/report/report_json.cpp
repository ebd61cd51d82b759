#include <array>
#include <optional>
#include <string_view>

#include "batch/city_json.h"
#include "report/report_formats.h"

namespace ledgerwick {
namespace {

// Writes the members of one JSON object, commas included.
class ObjectWriter {
 public:
  explicit ObjectWriter(std::string& out) : out_(out) { out_ += '{'; }
  ~ObjectWriter() { out_ += '}'; }
  ObjectWriter(const ObjectWriter&) = delete;
  ObjectWriter& operator=(const ObjectWriter&) = delete;

  std::string& key(std::string_view name) {
    if (!first_) out_ += ',';
    first_ = false;
    out_ += '"';
    out_ += name;
    out_ += "\":";
    return out_;
  }
  void number(std::string_view name, int value) { key(name) += std::to_string(value); }
  void optionalNumber(std::string_view name, const std::optional<int>& value) {
    key(name) += value ? std::to_string(*value) : "null";
  }
  void boolean(std::string_view name, bool value) { key(name) += value ? "true" : "false"; }
  void null(std::string_view name) { key(name) += "null"; }
  template <typename Texts>
  void texts(std::string_view name, const Texts& values) {
    std::string& out = key(name);
    out += '[';
    for (std::size_t i = 0; i < values.size(); ++i) {
      if (i) out += ',';
      appendJsonString(out, values[i]);
    }
    out += ']';
  }
  template <typename Numbers>
  void numbers(std::string_view name, const Numbers& values) {
    std::string& out = key(name);
    out += '[';
    for (std::size_t i = 0; i < values.size(); ++i) {
      if (i) out += ',';
      out += std::to_string(values[i]);
    }
    out += ']';
  }

 private:
  std::string& out_;
  bool first_ = true;
};

// A list as names, a blocked good as "(Silk)".
std::array<std::string, 3> listNames(const std::array<std::int8_t, 3>& entries) {
  return {gameListEntryText(entries[0]), gameListEntryText(entries[1]), gameListEntryText(entries[2])};
}

void appendLists(ObjectWriter& object, const GameLists& lists) {
  object.texts("supply", listNames(lists.supply));
  object.texts("demand", listNames(lists.demand));
}

void appendGame(std::string& out, const GameAnswer& game) {
  ObjectWriter object(out);
  if (game.stored) {
    ObjectWriter stored(object.key("stored"));
    appendLists(stored, *game.stored);
  } else {
    object.null("stored");
  }
  const auto& schedule = game.schedule;
  object.optionalNumber("turnsSinceRecompute",
                        schedule ? std::optional(schedule->turnsSinceRecompute) : std::nullopt);
  object.optionalNumber("nextRecomputeIn", schedule ? std::optional(schedule->nextRecomputeIn) : std::nullopt);
  if (const GameRuleResult* rule = game.rule()) {
    ObjectWriter ruleObject(object.key("rule"));
    appendLists(ruleObject, rule->lists);
    ruleObject.numbers("supplyScores", rule->supplyScores);
    ruleObject.numbers("demandScores", rule->demandScores);
    ruleObject.boolean("estimate", rule->estimate);
  } else {
    object.null("rule");
  }
}

void appendCity(std::string& out, const CityReport& city) {
  ObjectWriter object(out);
  appendJsonString(object.key("name"), city.name);
  object.number("civ", city.civ);
  object.number("cityNumber", city.cityNumber);
  object.number("citySize", city.citySize);
  object.number("x", city.x);
  object.number("y", city.y);
  object.number("continent", city.continent);
  object.number("continentSize", city.continentSize);
  object.numbers("terrain", city.terrain);
  object.number("river", city.river);
  object.number("roads", city.roads);
  object.numbers("improvements", city.improvements);
  object.number("techs", city.techs);
  object.numbers("advances", city.advances);
  object.numbers("supply", city.result.scores.supply);
  object.numbers("demand", city.result.scores.demand);
  appendLabelsJson(object.key("labels"), city.result.labels);
  appendGame(object.key("game"), city.game);
}

}  // namespace

std::string formatReportJson(const ListReport& report) {
  std::string out;
  {
    ObjectWriter document(out);
    {
      ObjectWriter map(document.key("map"));
      map.number("width", report.mapWidth);
      map.number("height", report.mapHeight);
    }
    std::string& cities = document.key("cities");
    cities += '[';
    for (std::size_t i = 0; i < report.cities.size(); ++i) {
      if (i) cities += ',';
      appendCity(cities, report.cities[i]);
    }
    cities += ']';
  }
  out += '\n';
  return out;
}

}  // namespace ledgerwick
