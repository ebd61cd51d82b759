// The numeric fields: what they accept, how they clamp, where they store,
// and that every action ends in exactly one calculation.
#include "form_test_helpers.h"

namespace ledgerwick::testing {
namespace {

// A form straight from construction has already run one calculation; every field shows "0" except
// the map width and height, which show 100 by 80, and only the Romans' advances are marked in use
// while the Greeks' are not.
TEST(SpinFields, StartUpShowsZerosAndAMediumMapAfterOneCalculation) {
  const TradeForm form;
  for (int i = 0; i < kNumericFieldCount; ++i) {
    const auto field = static_cast<NumericField>(i);
    const char* expected = field == NumericField::MapWidth ? "100" : field == NumericField::MapHeight ? "80" : "0";
    EXPECT_EQ(shown(form, field), expected) << fieldInfo(field).description;
  }
  EXPECT_FALSE(form.controls().mapFieldsVisible);
  EXPECT_EQ(form.controls().inputs.civ, index(Civ::Romans));
  EXPECT_TRUE(form.store().civAdvances[index(Civ::Romans)].inUse);
  EXPECT_FALSE(form.store().civAdvances[index(Civ::Greeks)].inUse);
  // Construction counts as one calculation, so tests that count calculations take their baseline
  // after start-up instead of assuming zero.
  EXPECT_EQ(form.calculationCount(), 1);
  expectConsistent(form);
}

// Each case types text into one field and expects the field to show the clamped, canonical text;
// the stored number, read back by the case's accessor, must print the same text.
TEST(SpinFields, TypedValuesAreClampedShownCanonicallyAndStored) {
  struct Case {
    NumericField field;
    const char* typed;
    const char* shownAfter;
    // The accessor reads the field's stored home: the current city for most fields, and the
    // advances of the first civilization entry for Techs.
    int (*stored)(const TradeForm&);
  };
  // Worked values: "300" in City Size becomes 255, "22" in River becomes 21, "34" in Tile3 becomes
  // 33, "32768" in City X becomes 32767, "400" in Techs becomes 361, and "007" is rewritten as
  // "7"; a twenty-digit number still clamps to 255.
  const Case cases[] = {
      {NumericField::CitySize, "300", "255", [](const TradeForm& f) { return int{currentCity(f).size}; }},
      {NumericField::CityNumber, "99999", "255", [](const TradeForm& f) { return int{currentCity(f).cityNumber}; }},
      {NumericField::CityNumber, "99999999999999999999", "255",
       [](const TradeForm& f) { return int{currentCity(f).cityNumber}; }},
      {NumericField::Roads, "007", "7", [](const TradeForm& f) { return int{currentCity(f).roads}; }},
      {NumericField::River, "22", "21", [](const TradeForm& f) { return int{currentCity(f).river}; }},
      {NumericField::Tile3, "34", "33", [](const TradeForm& f) { return int{currentCity(f).terrain[3]}; }},
      {NumericField::CityX, "32768", "32767", [](const TradeForm& f) { return int{currentCity(f).x}; }},
      {NumericField::Techs, "400", "361", [](const TradeForm& f) { return int{f.store().civAdvances[0].techCount}; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(fieldInfo(c.field).description) + " <- " + c.typed);
    TradeForm form;
    type(form, c.field, c.typed);
    EXPECT_EQ(shown(form, c.field), c.shownAfter);
    // Going through to_string checks that the stored number and the shown text agree digit for
    // digit.
    EXPECT_EQ(std::to_string(c.stored(form)), c.shownAfter);
    expectConsistent(form);
  }
}

// Typing "255" first puts the spinner at its top, so typing "300" leaves the spinner value
// unchanged; the text must still be rewritten to "255".
TEST(SpinFields, AValueAboveTheMaximumShowsTheMaximumEvenWhenTheSpinnerIsThere) {
  TradeForm form;
  type(form, NumericField::CitySize, "255");
  type(form, NumericField::CitySize, "300");
  EXPECT_EQ(shown(form, NumericField::CitySize), "255");
  EXPECT_EQ(currentCity(form).size, 255);
  expectConsistent(form);
}

// The pasted texts cover a sign, a decimal point, letters, a leading space and a trailing letter;
// editField returns false, and the calculation count taken just before must stay the same.
TEST(SpinFields, TextThatIsNotDigitsIsRefusedAndChangesNothing) {
  for (const char* pasted : {"-5", "1.5", "abc", " 3", "12x"}) {
    SCOPED_TRACE(pasted);
    TradeForm form;
    type(form, NumericField::Roads, "4");
    const int calculations = form.calculationCount();
    EXPECT_FALSE(form.editField(NumericField::Roads, pasted));
    EXPECT_EQ(shown(form, NumericField::Roads), "4");
    EXPECT_EQ(currentCity(form).roads, 4);
    EXPECT_EQ(form.calculationCount(), calculations);
  }
}

// Roads runs from 0 to 21: -1 at 0 stays at 0, +1 at 21 stays at 21, and -1 from 21 stores 20.
TEST(SpinFields, SpinnerArrowsStepWithinTheRange) {
  TradeForm form;
  form.stepSpinner(NumericField::Roads, -1);
  EXPECT_EQ(shown(form, NumericField::Roads), "0");
  type(form, NumericField::Roads, "21");
  form.stepSpinner(NumericField::Roads, +1);
  EXPECT_EQ(shown(form, NumericField::Roads), "21");
  form.stepSpinner(NumericField::Roads, -1);
  EXPECT_EQ(shown(form, NumericField::Roads), "20");
  EXPECT_EQ(currentCity(form).roads, 20);
  form.moveSpinner(NumericField::Roads, 21);  // the thumb let go at the top end
  EXPECT_EQ(shown(form, NumericField::Roads), "21");
  expectConsistent(form);
}

// The blank stays shown and the stored river stays 5 with no calculation; only the next action's
// calculation turns the blank into 0, both shown and stored.
TEST(SpinFields, AnEmptiedFieldWaitsForTheNextCalculationToBecomeZero) {
  TradeForm form;
  type(form, NumericField::River, "5");
  const int calculations = form.calculationCount();
  type(form, NumericField::River, "");
  EXPECT_EQ(form.calculationCount(), calculations);  // nothing to calculate yet
  EXPECT_EQ(shown(form, NumericField::River), "");
  EXPECT_EQ(currentCity(form).river, 5);
  form.tickImprovement(ImprovementFlag::Bank, true);
  EXPECT_EQ(shown(form, NumericField::River), "0");
  EXPECT_EQ(currentCity(form).river, 0);
  EXPECT_EQ(form.calculationCount(), calculations + 1);
  expectConsistent(form);
}

// The size field reads and writes continentSizes at the index in the Continent field, so switching
// from 3 to 4 and back shows 0 and then 120 again.
TEST(SpinFields, ContinentSizeBelongsToTheContinentShown) {
  TradeForm form;
  type(form, NumericField::Continent, "3");
  type(form, NumericField::ContinentSize, "120");
  EXPECT_EQ(form.store().continentSizes[3], 120);
  type(form, NumericField::Continent, "4");
  EXPECT_EQ(shown(form, NumericField::ContinentSize), "0");
  type(form, NumericField::Continent, "3");
  EXPECT_EQ(shown(form, NumericField::ContinentSize), "120");
  // With no continent number shown, a size has no continent to go to.
  type(form, NumericField::Continent, "");
  type(form, NumericField::ContinentSize, "77");
  // The size typed while the continent number is blank is stored nowhere, so continent 3 keeps
  // 120.
  EXPECT_EQ(form.store().continentSizes[3], 120);
  // Rewriting "05" as 5 fills the blank number with 0, which shows the size
  // of continent 0: that size is what stays, shown and stored.
  type(form, NumericField::Continent, "");
  type(form, NumericField::ContinentSize, "05");
  EXPECT_EQ(shown(form, NumericField::Continent), "0");
  EXPECT_EQ(shown(form, NumericField::ContinentSize), "0");
  EXPECT_EQ(form.store().continentSizes[0], 0);
  EXPECT_EQ(form.store().continentSizes[3], 120);
  expectConsistent(form);
}

// The map width goes to the store's own map dimensions, and the current city compares equal before
// and after.
TEST(SpinFields, MapFieldsStoreNoCity) {
  TradeForm form;
  form.chooseMapSize(index(MapSize::Custom));
  const City before = currentCity(form);
  type(form, NumericField::MapWidth, "70");
  EXPECT_EQ(currentCity(form), before);
  EXPECT_EQ(form.store().mapWidth, 70);
}

// Each outermost action ends in exactly one calculation, whose labels are
// those of a calculation over what the fields show.
TEST(SpinFields, EveryActionEndsInExactlyOneCalculation) {
  struct Step {
    const char* what;
    void (*act)(TradeForm&);
  };
  const Step steps[] = {
      {"typing a digit", [](TradeForm& f) { f.editField(NumericField::CitySize, "8"); }},
      {"typing beyond the maximum", [](TradeForm& f) { f.editField(NumericField::CitySize, "999"); }},
      {"a spinner arrow", [](TradeForm& f) { f.stepSpinner(NumericField::Techs, 1); }},
      {"a continent number", [](TradeForm& f) { f.editField(NumericField::Continent, "2"); }},
      {"a tick", [](TradeForm& f) { f.tickTech(TechFlag::Industrialization, true); }},
      {"another civilization", [](TradeForm& f) { f.chooseCiv(index(Civ::Persians)); }},
      {"a map size", [](TradeForm& f) { f.chooseMapSize(index(MapSize::Small)); }},
      {"adding a city", [](TradeForm& f) { addCity(f, "Rome"); }},
      {"the calculate button", [](TradeForm& f) { f.calculate(); }},
  };
  // A single form runs every step in turn, so each step acts on what the earlier steps left, and
  // its baseline count is taken just before it acts.
  TradeForm form;
  for (const Step& step : steps) {
    SCOPED_TRACE(step.what);
    const int before = form.calculationCount();
    step.act(form);
    // Even an action that changes several things at once, such as adding a city or choosing a
    // civilization, must raise the count by exactly one.
    EXPECT_EQ(form.calculationCount(), before + 1);
    expectConsistent(form);
  }
}

}  // namespace
}  // namespace ledgerwick::testing
