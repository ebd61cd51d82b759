// JSON Lines in, one result or error line out per line in.
#include <algorithm>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "batch/batch_calculator.h"
#include "calc/calculate_trade.h"
#include "core/ledgerwick_error.h"
#include "city_builder.h"
#include "named_rows.h"

namespace ledgerwick {
namespace {

using nlohmann::json;

json cityJson(const City& city) {
  const Terrain& t = city.terrain;
  json advances = json::array();
  for (int i = 0; i < kTechFlagCount; ++i) advances.push_back(0);
  for (TechFlag tech : city.advances) advances[index(tech)] = 1;
  json improvements = json::array();
  for (int i = 0; i < kImprovementFlagCount; ++i) improvements.push_back(0);
  for (ImprovementFlag imp : city.improvements) improvements[index(imp)] = 1;
  return {{"W", city.width},
          {"H", city.height},
          {"X", city.x},
          {"Y", city.y},
          {"CitySize", city.citySize},
          {"CityNumber", city.cityNumber},
          {"Continent", city.continent},
          {"ContinentSize", city.continentSize},
          {"Techs", city.techCount},
          {"River", city.river},
          {"Roads", city.roads},
          {"Terrain",
           {t.desert, t.plains, t.grassland, t.forest, t.hills, t.mountains, t.tundra, t.glacier, t.swamp, t.jungle,
            t.ocean}},
          {"Advances", advances},
          {"Improvements", improvements},
          {"Civ", city.civ}};
}

std::string calculateLine(const std::string& line, bool expectSuccess = true) {
  std::string out;
  EXPECT_EQ(calculateJsonLine(line, out), expectSuccess) << line << "\n-> " << out;
  return out;
}

void expectSameResult(const std::string& outputLine, const TradeResult& expected) {
  const json out = json::parse(outputLine);
  ASSERT_FALSE(out.contains("error")) << outputLine;
  EXPECT_EQ(out.at("supply").get<ScoreArray>(), expected.scores.supply);
  EXPECT_EQ(out.at("demand").get<ScoreArray>(), expected.scores.demand);
  const json& labels = out.at("labels");
  const ResultLabels& l = expected.labels;
  EXPECT_EQ(labels.at("lblSupCom").get<std::vector<std::string>>(),
            std::vector<std::string>(l[Side::Supply].scores.begin(), l[Side::Supply].scores.end()));
  EXPECT_EQ(labels.at("lblDemCom").get<std::vector<std::string>>(),
            std::vector<std::string>(l[Side::Demand].scores.begin(), l[Side::Demand].scores.end()));
  EXPECT_EQ(labels.at("lblSupWc"), l[Side::Supply].wildcard);
  EXPECT_EQ(labels.at("lblDemWC"), l[Side::Demand].wildcard);
  EXPECT_EQ(labels.at("lblTop3Sup"), l[Side::Supply].top3);
  EXPECT_EQ(labels.at("lblTop3Dem"), l[Side::Demand].top3);
  EXPECT_EQ(labels.at("lblFinalSup"), l[Side::Supply].final);
  EXPECT_EQ(labels.at("lblFinalDem"), l[Side::Demand].final);
}

// The message of an {"error":...} line, or a test failure when it is not one.
std::string errorOf(const std::string& outputLine) {
  const json out = json::parse(outputLine);
  EXPECT_EQ(out.size(), 1u) << "only the error, never a partial result: " << outputLine;
  EXPECT_TRUE(out.contains("error") && out["error"].is_string()) << outputLine;
  return out.value("error", "");
}

std::vector<City> someCities() {
  using TF = TechFlag;
  using IF = ImprovementFlag;
  return {
      exampleCity(),
      example([](City& c) {
        c.y = 26;
        c.civ = index(Civ::Persians);
        c.advances.insert(c.advances.end(), {TF::NuclearFission, TF::Chemistry});
        c.improvements = {IF::Bank, IF::Cathedral, IF::NuclearPlant, IF::Factory};
      }),
      {.width = 150,
       .height = 120,
       .x = 3,
       .y = 4,
       .citySize = 2,
       .techCount = 5,
       .terrain = {.tundra = 3, .glacier = 2, .ocean = 9}},
  };
}

TEST(CalculateJsonLine, GivesTheLibraryResult) {
  for (const City& city : someCities()) {
    const std::string line = cityJson(city).dump();
    SCOPED_TRACE(line);
    expectSameResult(calculateLine(line), calculateTrade(makeInputs(city)));
  }
}

// Strings are field texts, with their spaces and fractions; a missing key
// or null is a blank field.
TEST(CalculateJsonLine, ValuesReadLikeFieldTexts) {
  json city = cityJson(exampleCity());
  city["W"] = "80";
  city["CitySize"] = " 8 ";
  city["River"] = "2.5";
  city["Terrain"][1] = "3";
  city["Advances"][1] = true;
  city["Advances"][6] = -1;  // any non-zero value is a set flag
  CityInputs inputs = makeInputs(exampleCity());
  inputs[NumericField::CitySize] = " 8 ";
  inputs[NumericField::River] = "2.5";
  expectSameResult(calculateLine(city.dump()), calculateTrade(inputs));

  expectSameResult(calculateLine(R"({"CitySize":null})"), calculateTrade(CityInputs{}));
}

// Keys the calculator does not know are skipped with whatever they hold,
// even when that looks like a city.
TEST(CalculateJsonLine, UnknownKeysAreSkipped) {
  CityInputs inputs;
  inputs[NumericField::CitySize] = "8";
  expectSameResult(
      calculateLine(R"({"Name":"Rome","Extra":{"Terrain":[1],"CitySize":99},"List":[[1],{"a":2}],"CitySize":8})"),
      calculateTrade(inputs));
}

// Plain lines are read without nlohmann, any other line with it.  The same
// line with an escaped unknown key in front, which only nlohmann reads,
// must give the same output, byte for byte.
TEST(CalculateJsonLine, PlainLinesReadAsNlohmannReadsThem) {
  const std::string lines[] = {
      cityJson(exampleCity()).dump(),
      R"({})",
      " \t{ \"W\" :\t80 ,\r\"X\": 10,\"Y\" : 5 , \"CitySize\":8 } \r\t",
      R"({"X":-0,"Y":-7,"CitySize":-0,"Techs":-12})",
      R"({"ContinentSize":123456789012345678})",
      R"({"ContinentSize":1234567890123456789})",
      R"({"ContinentSize":-123456789012345678,"Techs":99999999999999999999})",
      R"({"CitySize":8,"CitySize":" 12 ","River":"2.5","Roads":"","W":null})",
      R"({"Terrain":[2,"3",null,-0,1,1,0,0,1,2,5],"Advances":[true,false,null,2,-1,0,0,0,0,0,1,0]})",
      R"({"Improvements":[1,1,1,1,1,1,1,1,1,1,1,1,1],"Civ":"18","Techs":48})",
      R"({"Civ":null,"Name":"Rome ~ \u007f","Extra":{"Terrain":[1],"a":[[],{},[{"b":[true]}]]}})",
      R"({"Terrain":[1,2,3],"CitySize":5})",
      R"({"Civ":22})",
      R"({"W":true})",
      R"({"X":-5,"Y":-3})",
  };
  for (const std::string& line : lines) {
    const std::size_t open = line.find('{');
    std::string escaped = line;
    escaped.insert(open + 1, line.find('"', open) == std::string::npos ? R"("\u0041":0)" : R"("\u0041":0,)");
    SCOPED_TRACE(line);
    std::string plainOut;
    std::string escapedOut;
    EXPECT_EQ(calculateJsonLine(line, plainOut), calculateJsonLine(escaped, escapedOut));
    EXPECT_EQ(plainOut, escapedOut);
  }
}

struct FailingLine {
  const char* what;
  const char* line;
  const char* named;  // part of the message, "" when any message will do
};

std::vector<FailingLine> failingLineRows() {
  return {
      {"a text that is no number names the field", R"({"CitySize":"abc"})", "City Size"},
      {"an overflow names the rule", R"({"Techs":50000})", "Uranium"},
      {"a wildcard west of the map", R"({"X":-1})", ""},
      {"too few terrain counts", R"({"Terrain":[1,2]})", "Terrain"},
      {"a civilization past the list", R"({"Civ":22})", "Civ"},
      {"an array for a number", R"({"River":[3]})", "River"},
      {"true for a number", R"({"CitySize":true})", "CitySize"},
      {"too many terrain counts", R"({"Terrain":[1,2,3,4,5,6,7,8,9,10,11,12]})", "Terrain"},
      {"an array among the terrain counts", R"({"Terrain":[[1],2,3,4,5,6,7,8,9,10,11]})", "Terrain"},
      {"an object for the terrain counts", R"({"Terrain":{"Desert":1}})", "Terrain"},
      {"a text among the advance flags", R"({"Advances":["1",0,0,0,0,0,0,0,0,0,0,0]})", "Advances"},
      {"an array for the city", R"([1,2])", ""},
      {"an object left open", R"({"CitySize":8)", ""},
      {"a second value after the city", R"({"CitySize":8} {})", ""},
      {"a number for the city", "5", ""},
      {"no JSON at all", "not json at all", ""},
  };
}

class FailingJsonLine : public test::TableTest<FailingLine> {};

TEST_P(FailingJsonLine, GivesOnlyAnError) {
  SCOPED_TRACE(row().line);
  std::string out = "earlier output\n";
  EXPECT_FALSE(calculateJsonLine(row().line, out));
  const std::string prefix = "earlier output\n";
  ASSERT_EQ(out.substr(0, prefix.size()), prefix);
  const std::string message = errorOf(out.substr(prefix.size()));
  EXPECT_FALSE(message.empty());
  EXPECT_NE(message.find(row().named), std::string::npos) << message;
}

INSTANTIATE_TEST_SUITE_P(, FailingJsonLine, test::namedRows(failingLineRows(), &FailingLine::what), test::RowName{});

// Whatever a line holds, its error line is short, valid UTF-8 JSON and
// quotes the start of the bad value with nothing cut by a NUL.
TEST(CalculateJsonLine, ErrorLinesAreShortValidJson) {
  const std::string longValue(1'000'000, 'x');
  const struct {
    std::string line;
    std::string quoted;  // part of the message, "" when any message will do
  } cases[] = {
      {R"({"CitySize":"\u0000abc"})", "\"<U+0000>abc\" is not a whole number"},
      {R"({"CitySize":"8\u0001"})", "\"8<U+0001>\""},
      {R"({"CitySize":")" + longValue + R"("})", '"' + longValue.substr(0, 40) + "...\""},
      {R"({"CitySize":")" + longValue, '"' + longValue.substr(0, 39) + "...\""},  // no closing quote
      {"{\"CitySize\":\"\xFF\xFE\"}", "\xEF\xBF\xBD"},
      {"{\"\xC3\x28\":2}", ""},
      {"{\"CitySize\":\"\xC3", ""},
      {"\xFF", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line.substr(0, 60));
    std::string out;
    EXPECT_FALSE(calculateJsonLine(c.line, out));
    ASSERT_TRUE(json::accept(out)) << out.substr(0, 200);
    EXPECT_LT(out.size(), 300u);
    EXPECT_NE(errorOf(out).find(c.quoted), std::string::npos) << out;
  }
}

TEST(CalculateJsonLine, RandomBytesGiveValidJson) {
  std::uint32_t seed = 12345;
  const auto nextByte = [&] {
    seed = seed * 1664525u + 1013904223u;
    return static_cast<char>(seed >> 24);
  };
  for (int lineNumber = 0; lineNumber < 2000; ++lineNumber) {
    std::string line = lineNumber % 2 ? "{\"CitySize\":\"" : "";
    for (int i = 0; i < 20 + lineNumber % 50; ++i) line += nextByte();
    std::string out;
    calculateJsonLine(line, out);
    ASSERT_TRUE(json::accept(out)) << lineNumber << ": " << out;
  }
}

std::vector<std::string> linesOf(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// Enough lines that the work is shared out, with one bad line in the first
// or the last part: every other line is still calculated, in order, and the
// bad one is reported.
TEST(RunBatchCalculation, BadLineDoesNotStopTheOthers) {
  const std::vector<City> cities = someCities();
  for (std::size_t bad : {10u, 140u}) {
    SCOPED_TRACE(testing::Message() << "bad line " << bad);
    std::vector<std::string> input;
    for (int i = 0; i < 150; ++i) {
      City city = cities[i % cities.size()];
      city.citySize = i % 40;
      input.push_back(cityJson(city).dump());
    }
    input[bad] = R"({"CitySize":"eight"})";

    std::string text;
    for (const std::string& line : input) text += line + "\n";
    std::istringstream in(text);
    std::ostringstream out;
    EXPECT_FALSE(runBatchCalculation(in, out));

    const std::vector<std::string> output = linesOf(out.str());
    ASSERT_EQ(output.size(), input.size());
    for (std::size_t i = 0; i < input.size(); ++i) {
      SCOPED_TRACE(i);
      if (i == bad) {
        EXPECT_NE(errorOf(output[i]).find("City Size"), std::string::npos);
      } else {
        EXPECT_EQ(output[i], calculateLine(input[i]));
      }
    }
  }
}

TEST(RunBatchCalculation, AllGoodLinesSucceed) {
  const std::string first = cityJson(exampleCity()).dump();
  const std::string second = cityJson(someCities()[2]).dump();
  // Windows line ends and a missing final line end are both fine.
  std::istringstream in(first + "\r\n" + second);
  std::ostringstream out;
  EXPECT_TRUE(runBatchCalculation(in, out));
  EXPECT_EQ(out.str(), calculateLine(first) + "\n" + calculateLine(second) + "\n");
}

TEST(RunBatchCalculation, EmptyInputGivesNothing) {
  std::istringstream in("");
  std::ostringstream out;
  EXPECT_TRUE(runBatchCalculation(in, out));
  EXPECT_EQ(out.str(), "");
}

// Input served in chunks, as a file is, saying how much more is waiting.
// It records how far reading ran ahead of the answers written, and can fail
// like a disk after a given number of bytes.
class ChunkedInput : public std::streambuf {
 public:
  static constexpr std::size_t kChunk = 4096;

  ChunkedInput(const std::vector<std::string>& lines, const std::ostringstream& answers,
               std::size_t failAfter = std::string::npos)
      : answers_(answers), failAfter_(failAfter) {
    for (const std::string& line : lines) {
      text_ += line + "\n";
      lineEnds_.push_back(text_.size());
    }
  }

  std::size_t mostReadAhead() const { return mostReadAhead_; }
  std::size_t position() const { return position_; }

 protected:
  int_type underflow() override {
    if (position_ >= text_.size()) return traits_type::eof();
    if (position_ >= failAfter_) throw std::runtime_error("the disk failed");
    const std::string answers = answers_.str();
    const auto answered = static_cast<std::size_t>(std::count(answers.begin(), answers.end(), '\n'));
    const std::size_t firstUnanswered = answered == 0 ? 0 : lineEnds_[answered - 1];
    mostReadAhead_ = std::max(mostReadAhead_, position_ - firstUnanswered);
    const std::size_t size = std::min(kChunk, text_.size() - position_);
    char* start = text_.data() + position_;
    setg(start, start, start + size);
    position_ += size;
    return traits_type::to_int_type(*start);
  }
  std::streamsize showmanyc() override { return static_cast<std::streamsize>(text_.size() - position_); }

 private:
  std::string text_;
  std::vector<std::size_t> lineEnds_;
  const std::ostringstream& answers_;
  std::size_t failAfter_;
  std::size_t position_ = 0;
  std::size_t mostReadAhead_ = 0;
};

// Long lines that are all waiting at once: a block holds them only up to
// its byte budget (plus the line that fills it), however few they are, and
// every line, the longest too, is still answered in order.
TEST(RunBatchCalculation, MemoryIsBoundedByBytes) {
  constexpr std::size_t kBlockBytes = 10000;
  std::vector<std::string> input;
  for (int i = 0; i < 100; ++i) {
    const std::size_t padding = i == 50 ? 50000 : 3000;  // one line longer than a block
    input.push_back(R"({"Pad":")" + std::string(padding, 'x') + R"(","CitySize":)" + std::to_string(i % 30) + "}");
  }
  std::ostringstream out;
  ChunkedInput file(input, out);
  std::istream in(&file);
  EXPECT_TRUE(runBatchCalculation(in, out, kBlockBytes));
  EXPECT_LE(file.mostReadAhead(), kBlockBytes + input[50].size() + ChunkedInput::kChunk);

  const std::vector<std::string> output = linesOf(out.str());
  ASSERT_EQ(output.size(), input.size());
  for (std::size_t i = 0; i < input.size(); ++i) EXPECT_EQ(output[i], calculateLine(input[i])) << i;
}

// Takes so many bytes, then fails every write.
class FullDisk : public std::streambuf {
 public:
  explicit FullDisk(std::streamsize room) : room_(room) {}

 protected:
  std::streamsize xsputn(const char*, std::streamsize count) override {
    const std::streamsize taken = std::min(count, room_);
    room_ -= taken;
    return taken;
  }
  int_type overflow(int_type c) override {
    if (room_ == 0) return traits_type::eof();
    --room_;
    return c;
  }

 private:
  std::streamsize room_;
};

// A read that fails ends the run with a message once the lines read before
// it are answered; a write that fails ends it before the rest is read.
TEST(RunBatchCalculation, FailedReadsAndWritesThrow) {
  const std::vector<std::string> input(100, cityJson(exampleCity()).dump());
  {
    std::ostringstream out;
    ChunkedInput failing(input, out, 2 * ChunkedInput::kChunk);
    std::istream in(&failing);
    try {
      runBatchCalculation(in, out);
      ADD_FAILURE() << "the failed read went unnoticed";
    } catch (const LedgerwickError& e) {
      EXPECT_EQ(std::string(e.what()).rfind("cannot read the input", 0), 0u) << e.what();
    }
    const std::size_t wholeLinesRead = 2 * ChunkedInput::kChunk / (input[0].size() + 1);
    EXPECT_EQ(linesOf(out.str()).size(), wholeLinesRead);
  }
  {
    std::ostringstream answers;
    ChunkedInput file(input, answers);
    std::istream in(&file);
    FullDisk disk(3000);
    std::ostream full(&disk);
    EXPECT_THROW(runBatchCalculation(in, full, 1), LedgerwickError);
    EXPECT_LT(file.position(), input.size() * (input[0].size() + 1));
  }
}

}  // namespace
}  // namespace ledgerwick
