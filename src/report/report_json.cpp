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
