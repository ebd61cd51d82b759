// The window's logic without the window: every user action on the inputs,
// the city list and the file commands, applied to the store and to what the
// controls show.  The Qt widgets forward user actions here and draw
// controls() afterwards; tests drive it directly.
//
// Setting a control from code runs that control's handling at once, as a
// user action would, and setting it to what it already shows runs nothing.
// Every handling that would recalculate only asks for a calculation: each
// outermost action ends in exactly one, over the final field texts, whose
// labels are those a calculation after every nested change would leave.
// Blank fields are set to 0 as soon as a calculation is asked for, as that
// calculation would have done then: a later step of the same action may
// read them (Continent Size is stored under the continent shown then).
#pragma once

#include <string>
#include <string_view>

#include "form/form_controls.h"
#include "store/trade_store.h"

namespace ledgerwick {

class TradeForm {
 public:
  // Start-up: Romans, a Medium map, every field 0, one calculation.
  TradeForm();

  const TradeStore& store() const { return store_; }
  const FormControls& controls() const { return controls_; }
  int calculationCount() const { return calculationCount_; }
  // A name was typed into the city list since a city was last shown.
  bool nameTyped() const { return nameTyped_; }

  // Numeric fields.  editField takes the field's whole text after a
  // keystroke or paste; text other than digits is refused (returns false)
  // and changes nothing.
  bool editField(NumericField field, std::string_view text);
  void stepSpinner(NumericField field, int valueChange);  // arrows: +1 upper, -1 lower
  void moveSpinner(NumericField field, int position);     // the thumb released, or a click in the track

  void tickTech(TechFlag tech, bool checked);
  void tickImprovement(ImprovementFlag improvement, bool checked);
  void chooseCiv(int position);
  void chooseMapSize(int position);
  void calculate();  // the hidden "Calculate Supply and Demand" button

  // The city list.
  void chooseCity(int position);
  void typeCityName(std::string_view text);
  void pressEnterInCityName();  // adds a city named by the text
  void leaveCityName();         // the same as Enter when a name was typed
  void addCity(std::string_view name);  // the hidden "Add City" button, after its prompt
  void removeCity();

  // A list read from a city-list file titled fileTitle: the city named like
  // the file (its title without the extension, ignoring case) is shown, or
  // the first city when none is.
  void adoptCityListFile(TradeStore loaded, std::string_view fileTitle);
  // The cities of a saved game; the first of them is shown.
  void adoptSavedGame(TradeStore imported);

 private:
  // Runs one user action; the outermost ends with the calculation asked for.
  template <typename Body>
  void userAction(Body&& body) {
    ++actionDepth_;
    body();
    if (--actionDepth_ == 0 && calculationPending_) runCalculation();
  }
  void requestCalculation();
  void fillBlankFields();
  void runCalculation();

  // Setting a control from code; each runs the control's handling when the
  // value changes.
  void setFieldText(NumericField field, std::string text);
  void setSpinner(NumericField field, int position);
  void setTechTick(int tech, bool checked);
  void setImprovementTick(int improvement, bool checked);
  void selectCiv(int position);
  void selectMapSize(int position);
  void selectCity(int position);

  // Handlers.
  void onFieldTextChanged(NumericField field);
  void onSpinnerChanged(NumericField field);
  void storeFieldValue(NumericField field, int value);
  void showContinentSize();
  void SelectCivilization();
  void SelectMapSize();
  void onCitySelected();

  // Operations.
  void ClearCityInputs();
  void ShowCity();
  void ShowCivAdvances();
  void ResetInputs();
  void ResetCityStore();
  void AddCity(std::string name);
  void adoptStore(TradeStore loaded);

  CityRecord& currentRecord() { return store_.cityStore[store_.currentCity]; }

  TradeStore store_ = emptyTradeStore();
  FormControls controls_;
  bool loadingCity_ = false;
  bool nameTyped_ = false;
  int actionDepth_ = 0;
  bool calculationPending_ = false;
  int calculationCount_ = 0;
};

}  // namespace ledgerwick
