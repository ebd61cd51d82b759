// Field texts as numbers: what counts as a number, how fractions round, and
// how blank fields become 0.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "calc/calculate_trade.h"
#include "core/number_text.h"
#include "city_builder.h"
#include "named_rows.h"

namespace ledgerwick {
namespace {

struct WholeCase {
  const char* text;
  std::optional<std::int32_t> value;
};

// Each text names its test, spelled out: "-2.5" is minus_2_point_5.
std::vector<WholeCase> wholeRows() {
  return {
      {"0", 0},
      {"42", 42},
      {" 3 ", 3},
      {"+7", 7},
      {"-7", -7},
      {"007", 7},
      {"0000000000000000042", 42},
      // Fractions round half to even, on the decimal digits as written.
      {"2.5", 2},
      {"3.5", 4},
      {"0.5", 0},
      {"1.5", 2},
      {"2.50", 2},
      {"2.51", 3},
      {"2.4999", 2},
      {"-2.5", -2},
      {"-3.5", -4},
      {".5", 0},
      {"5.", 5},
      {"2147483647", 2147483647},
      {"-2147483648", INT32_MIN},
      {"2147483646.5", 2147483646},
      {"-2147483648.5", INT32_MIN},
      // Outside 32 bits, also when only the rounding carries it out.
      {"2147483648", std::nullopt},
      {"-2147483649", std::nullopt},
      {"2147483647.5", std::nullopt},
      {"99999999999", std::nullopt},
      {"18446744073709551621", std::nullopt},  // 2^64 + 5: must not wrap to 5
      // Not numbers.  A blank text is not one either: blanks are made "0"
      // before anything reads them.
      {"", std::nullopt},
      {"   ", std::nullopt},
      {"abc", std::nullopt},
      {"3x", std::nullopt},
      {"x3", std::nullopt},
      {"1 2", std::nullopt},
      {"- 5", std::nullopt},
      {"-", std::nullopt},
      {".", std::nullopt},
      {"1.2.3", std::nullopt},
      {"1,5", std::nullopt},
  };
}

class TextToWhole : public test::TableTest<WholeCase> {};

TEST_P(TextToWhole, Reads) { EXPECT_EQ(textToWhole(row().text), row().value); }

INSTANTIATE_TEST_SUITE_P(, TextToWhole,
                         test::namedRows(wholeRows(), [](const WholeCase& c) { return test::spelledOut(c.text); }),
                         test::RowName{});

TEST(TextToDouble, Table) {
  struct Case {
    const char* text;
    std::optional<double> value;
  };
  const Case cases[] = {
      {"3.5", 3.5},          {" 3 ", 3.0},       {"-0.25", -0.25},        {"+2", 2.0},
      {"abc", std::nullopt}, {"", std::nullopt}, {"1.2.3", std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string("\"") + c.text + "\"");
    EXPECT_EQ(textToDouble(c.text), c.value);
  }
}

TEST(fillBlankNumbers, OnlyBlankTextsBecomeZero) {
  CityInputs inputs = makeInputs({});
  inputs[NumericField::River] = "";
  inputs[NumericField::Roads] = "   ";
  inputs[NumericField::CitySize] = " 3 ";
  inputs[NumericField::Techs] = "abc";

  EXPECT_TRUE(fillBlankNumbers(inputs));
  EXPECT_EQ(inputs[NumericField::River], "0");
  EXPECT_EQ(inputs[NumericField::Roads], "0");
  EXPECT_EQ(inputs[NumericField::CitySize], " 3 ");
  EXPECT_EQ(inputs[NumericField::Techs], "abc");

  EXPECT_FALSE(fillBlankNumbers(inputs)) << "nothing blank is left";
}

TEST(fillBlankNumbers, ReachesEveryNumericField) {
  CityInputs inputs;  // every text empty
  fillBlankNumbers(inputs);
  for (int i = 0; i < kNumericFieldCount; ++i) {
    SCOPED_TRACE(kNumericFields[i].description);
    EXPECT_EQ(inputs.text[i], "0");
  }
}

// The calculation itself treats blanks as 0 and spaces around a number as
// nothing, without needing the texts filled in first.
TEST(FieldTexts, BlanksCountAsZeroAndSpacesAreIgnored) {
  CityInputs spaced = makeInputs(exampleCity());
  spaced[NumericField::River] = " 3 ";
  EXPECT_EQ(calculateTrade(spaced), calculateTrade(makeInputs(exampleCity())));

  CityInputs blank = makeInputs(exampleCity());
  blank[NumericField::River] = "";
  blank[NumericField::Roads] = "  ";
  CityInputs filled = blank;
  fillBlankNumbers(filled);
  EXPECT_EQ(calculateTrade(blank), calculateTrade(filled));
  EXPECT_EQ(calculateTrade(blank), calculateTrade(makeInputs(example([](City& c) {
              c.river = 0;
              c.roads = 0;
            }))));
}

// A text that is no whole number stops the calculation with a message naming
// the field, as the user knows it.
TEST(FieldTexts, BadTextNamesTheField) {
  struct Case {
    NumericField field;
    const char* text;
    const char* named;
  };
  const Case cases[] = {
      {NumericField::CitySize, "abc", "City Size"},           {NumericField::River, "3x", "River"},
      {NumericField::Techs, "2147483648", "Techs"},           {tileField(TerrainType::Ocean), "-", "Ocean"},
      {NumericField::ContinentSize, "1,5", "Continent Size"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.named);
    CityInputs inputs = makeInputs(exampleCity());
    inputs[c.field] = c.text;
    try {
      calculateTrade(inputs);
      ADD_FAILURE() << "no error for \"" << c.text << "\"";
    } catch (const LedgerwickError& e) {
      EXPECT_NE(std::string(e.what()).find(c.named), std::string::npos) << e.what();
    }
  }
}

}  // namespace
}  // namespace ledgerwick
