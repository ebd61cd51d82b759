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
//
// Every action that changes the list or a field can be undone; the form
// also knows the file the list belongs to and whether it has changed since
// that file was loaded or saved.
#pragma once

#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "form/form_controls.h"
#include "store/trade_store.h"

namespace ledgerwick {

struct PlanWorld;

class TradeForm {
 public:
  // Start-up: Romans, a Medium map, every field 0, one calculation; an
  // untitled, unmodified list with nothing to undo.
  TradeForm();

  const TradeStore& store() const { return store_; }
  const FormControls& controls() const { return controls_; }
  int calculationCount() const { return calculationCount_; }
  // A name was typed into the city list since a city was last shown.
  bool nameTyped() const { return nameTyped_; }

  // The name of the file the list was loaded from or last saved to, empty
  // for a list never saved.
  const std::string& fileName() const { return document_->fileName; }
  // The list differs from the file it was loaded from or last saved to.
  bool modified() const;
  // What the caravan plan reads of the saved game the list was imported
  // from; nothing for a city list.
  const std::shared_ptr<const PlanWorld>& savedWorld() const { return document_->savedWorld; }
  // Why a saved game shown has no plan (a layout or a size the plan does
  // not take); empty otherwise.
  const std::string& planProblem() const { return document_->planProblem; }
  // The list has just been written to the file of that name.
  void markSaved(std::string_view fileName);

  // Undo brings back the list and every field as they were before the last
  // action that changed them (a run of edits of one field counts as one),
  // with the results of a fresh calculation over them.
  bool canUndo() const { return !undoSteps_.empty(); }
  bool canRedo() const { return !redoSteps_.empty(); }
  void undo();
  void redo();
  // The user is done with the field being edited: its next edit starts a
  // new undo step.
  void endEditRun() { lastMergeKey_ = kNoMerge; }

  // Numeric fields.  editField takes the field's whole text after a
  // keystroke or paste; text other than digits is refused (returns false)
  // and changes nothing.
  bool editField(NumericField field, std::string_view text);
  void stepSpinner(NumericField field, int steps);  // the upper arrow +1, the lower -1
  void moveSpinner(NumericField field, int value);  // the thumb released, or a click in the track

  void tickTech(TechFlag tech, bool checked);
  void tickImprovement(ImprovementFlag improvement, bool checked);
  void chooseCiv(int position);
  void chooseMapSize(int position);
  void calculate();  // the hidden "Calculate Supply and Demand" button

  // The city list.
  void chooseCity(int position);
  // The box's whole text after a keystroke or paste.  A name the city-list
  // file could not hold is refused and changes nothing; the result says
  // why (empty when the text was taken).
  std::string typeCityName(std::string_view text);
  void pressEnterInCityName();  // adds a city named by the text
  void leaveCityName();         // the same as Enter when a name was typed
  // The hidden "Add City" button, after its prompt; refuses a name as
  // typeCityName does.
  std::string addCity(std::string_view name);
  void removeCity();

  // A list read from the city-list file named fileName (without folder):
  // the city named like the file (its name without the extension, ignoring
  // case) is shown, or the first city when none is.
  void adoptCityListFile(TradeStore loaded, std::string_view fileName);
  // The cities of the saved game named fileName, with what the plan reads
  // of it, or why the plan cannot read it; the city at shownCity (a
  // position in the list) is shown.
  void adoptSavedGame(TradeStore imported, std::string_view fileName,
                      std::shared_ptr<const PlanWorld> savedWorld = nullptr, std::string planProblem = {},
                      int shownCity = 0);

 private:
  struct Document {
    std::string fileName;
    TradeStore savedList;  // the list as the file holds it
    std::shared_ptr<const PlanWorld> savedWorld;
    std::string planProblem;
  };
  // What an undo brings back.
  struct Snapshot {
    TradeStore store;
    FormControls controls;
    bool nameTyped = false;
    std::shared_ptr<Document> document;
  };
  static constexpr int kNoMerge = -1;

  // Runs one user action; the outermost ends with the calculation asked for
  // and becomes an undo step when it changed anything.  Actions with the
  // same merge key in a row make one step.
  template <typename Body>
  void userAction(Body&& body, int mergeKey = kNoMerge) {
    if (actionDepth_ == 0) actionStart_ = snapshot();
    ++actionDepth_;
    body();
    if (--actionDepth_ == 0) endAction(mergeKey);
  }
  void endAction(int mergeKey);
  Snapshot snapshot() const;
  void restore(Snapshot state);
  void stepThroughHistory(std::deque<Snapshot>& from, std::deque<Snapshot>& to);
  void requestCalculation();
  void fillBlankFields();
  void runCalculation();
  void showResults();
  void adoptFile(TradeStore loaded, std::string_view fileName, int shownCity,
                 std::shared_ptr<const PlanWorld> savedWorld, std::string planProblem);

  // Setting a control from code; each runs the control's handling when the
  // value changes.
  void setFieldText(NumericField field, std::string text);
  void setSpinner(NumericField field, int value);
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
  void applyCivilization();
  void applyMapSize();
  void onCitySelected();

  // Operations.
  void clearCityFields();
  void showCity();
  void showCivAdvances();
  void resetInputs();
  void appendCity(std::string name);
  void adoptStore(TradeStore loaded);

  City& shownCity() { return store_.shownCity(); }

  TradeStore store_;
  FormControls controls_;
  bool loadingCity_ = false;
  bool nameTyped_ = false;
  int actionDepth_ = 0;
  bool calculationPending_ = false;
  int calculationCount_ = 0;

  // Shared by the undo steps that belong to the same file, so that saving
  // marks all of them saved under the new name.
  std::shared_ptr<Document> document_ = std::make_shared<Document>();
  std::optional<Snapshot> actionStart_;
  std::deque<Snapshot> undoSteps_;
  std::deque<Snapshot> redoSteps_;
  int lastMergeKey_ = kNoMerge;
};

}  // namespace ledgerwick
