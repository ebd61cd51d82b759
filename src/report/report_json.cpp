/*
 * Writes the report's JSON in two ways that must agree. ObjectWriter appends text straight into
 * one string for formatReportJson, while JsonBuilder fills an nlohmann::json value for
 * cityReportJson. The writeCity, writeGame and writeLists templates call the same member names on
 * either class, so a city's shape is defined once. Both classes must therefore offer matching
 * methods, and JsonBuilder::labels must give the shape appendLabelsJson writes.
 */
#include <array>
#include <optional>
#include <string_view>

#include "batch/city_json.h"
#include "batch/label_keys.h"
#include "report/city_report_json.h"
#include "report/report_formats.h"

namespace ledgerwick {
namespace {

// Writes the members of one JSON object, commas included.
class ObjectWriter {
 public:
  explicit ObjectWriter(std::string& out) : out_(out) { out_ += '{'; }
  // The constructor writes '{' and the destructor '}', so a writer's scope is its object. A nested
  // writer must be destroyed before its parent writes the next member.
  ~ObjectWriter() { out_ += '}'; }
  // A copy would write a second closing brace.
  ObjectWriter(const ObjectWriter&) = delete;
  ObjectWriter& operator=(const ObjectWriter&) = delete;

  // Returns the output so the caller appends exactly one value right after the colon. The name is
  // written unescaped, so it must not contain quotes or backslashes.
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
    // An empty value gives, for example, "nextRecomputeIn":null.
    key(name) += value ? std::to_string(*value) : "null";
  }
  void boolean(std::string_view name, bool value) { key(name) += value ? "true" : "false"; }
  void null(std::string_view name) { key(name) += "null"; }
  void text(std::string_view name, std::string_view value) { appendJsonString(key(name), value); }
  void labels(std::string_view name, const ResultLabels& labels) { appendLabelsJson(key(name), labels); }
  template <typename Fill>
  void object(std::string_view name, Fill fill) {
    // The inner writer shares the string; its '{' follows the key and its '}' lands when fill
    // returns.
    ObjectWriter inner(key(name));
    fill(inner);
  }
  template <typename Texts>
  void texts(std::string_view name, const Texts& values) {
    std::string& out = key(name);
    out += '[';
    // A comma goes before every element but the first, e.g. ["a","b"].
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

// Builds the members of one JSON value as ObjectWriter writes them, for an
// answer that adds members of its own.
class JsonBuilder {
 public:
  // Whatever the value held before is replaced by an empty object.
  explicit JsonBuilder(nlohmann::json& value) : value_(value) { value_ = nlohmann::json::object(); }

  void number(std::string_view name, int value) { member(name) = value; }
  void optionalNumber(std::string_view name, const std::optional<int>& value) {
    member(name) = value ? nlohmann::json(*value) : nlohmann::json(nullptr);
  }
  void boolean(std::string_view name, bool value) { member(name) = value; }
  void null(std::string_view name) { member(name) = nullptr; }
  void text(std::string_view name, std::string_view value) { member(name) = std::string(value); }
  template <typename Texts>
  void texts(std::string_view name, const Texts& values) {
    nlohmann::json& array = member(name) = nlohmann::json::array();
    for (const auto& value : values) array.push_back(std::string(value));
  }
  template <typename Numbers>
  void numbers(std::string_view name, const Numbers& values) {
    nlohmann::json& array = member(name) = nlohmann::json::array();
    for (const auto value : values) array.push_back(value);
  }
  // The shape appendLabelsJson writes.
  void labels(std::string_view name, const ResultLabels& labels) {
    object(name, [&](JsonBuilder& object) {
      // For each side, the score labels go under that side's key from kScoreLabelKeys. Then each
      // result line adds one text per side, under kResultLineKeys.
      for (int side = 0; side < kSideCount; ++side) object.texts(kScoreLabelKeys[side], labels.sides[side].scores);
      for (std::size_t i = 0; i < std::size(kResultLines); ++i) {
        for (int side = 0; side < kSideCount; ++side) {
          object.text(kResultLineKeys[i][static_cast<std::size_t>(side)], labels.sides[side].*kResultLines[i].text);
        }
      }
    });
  }
  template <typename Fill>
  void object(std::string_view name, Fill fill) {
    JsonBuilder inner(member(name));
    fill(inner);
  }

 private:
  // nlohmann::json's default object keeps keys sorted, so member order here can differ from
  // formatReportJson's text. A repeated name overwrites the earlier value instead of appearing
  // twice.
  nlohmann::json& member(std::string_view name) { return value_[std::string(name)]; }

  nlohmann::json& value_;
};

// A list as names, a blocked good as "(Silk)".
std::array<std::string, 3> listNames(const GameList& entries) {
  // A GameList is read as exactly three entries.
  return {gameListEntryText(entries[0]), gameListEntryText(entries[1]), gameListEntryText(entries[2])};
}

template <typename Object>
void writeLists(Object& object, const GameLists& lists) {
  object.texts("supply", listNames(lists.supply));
  object.texts("demand", listNames(lists.demand));
}

template <typename Object>
void writeGame(Object& object, const GameAnswer& game) {
  if (game.stored) {
    // Written as null when the game holds no stored lists.
    object.object("stored", [&](Object& stored) { writeLists(stored, *game.stored); });
  } else {
    object.null("stored");
  }
  const auto& schedule = game.schedule;
  // With no schedule, both numbers are written as null.
  object.optionalNumber("turnsSinceRecompute", schedule ? std::optional(schedule->turnsSinceRecompute) : std::nullopt);
  object.optionalNumber("nextRecomputeIn", schedule ? std::optional(schedule->nextRecomputeIn) : std::nullopt);
  // rule() returns null when there is no rule, giving "rule":null.
  if (const GameRuleResult* rule = game.rule()) {
    object.object("rule", [&](Object& ruleObject) {
      writeLists(ruleObject, rule->lists);
      ruleObject.numbers("supplyScores", rule->supplyScores);
      ruleObject.numbers("demandScores", rule->demandScores);
      ruleObject.boolean("estimate", rule->estimate);
    });
  } else {
    object.null("rule");
  }
}

template <typename Object>
void writeCity(Object& object, const CityReport& city) {
  object.text("name", city.name);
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
  object.labels("labels", city.result.labels);
  object.object("game", [&](Object& game) { writeGame(game, city.game); });
}

}  // namespace

std::string formatReportJson(const ListReport& report) {
  std::string out;
  {
    ObjectWriter document(out);
    {
      // Kept in its own block so the map's '}' is written before the "cities" key.
      ObjectWriter map(document.key("map"));
      map.number("width", report.mapWidth);
      map.number("height", report.mapHeight);
    }
    std::string& cities = document.key("cities");
    cities += '[';
    for (std::size_t i = 0; i < report.cities.size(); ++i) {
      if (i) cities += ',';
      // Each city's writer closes its object at the end of the iteration, before the next comma.
      ObjectWriter city(cities);
      writeCity(city, report.cities[i]);
    }
    cities += ']';
  }
  // The document's '}' is written when the block above ends, so the newline comes after it.
  out += '\n';
  return out;
}

nlohmann::json cityReportJson(const CityReport& city) {
  nlohmann::json value;
  JsonBuilder object(value);
  writeCity(object, city);
  return value;
}

}  // namespace ledgerwick
