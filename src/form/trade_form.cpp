// Start-up, the civilization and map-size choices, the check boxes and the
// calculation itself.
#include "form/trade_form.h"

#include "answer/city_answer.h"
#include "core/number_text.h"

namespace ledgerwick {

TradeForm::TradeForm() {
  // The fields start blank; choosing the Romans and a Medium map fills them.
  userAction([&] {
    selectCiv(index(Civ::Romans));
    selectMapSize(index(MapSize::Medium));
  });
  undoSteps_.clear();
  document_->savedList = store_;
}

void TradeForm::requestCalculation() {
  calculationPending_ = true;
  // While a city is being shown no handling calculates, so nothing is filled.
  if (!loadingCity_) fillBlankFields();
}

// Blank fields become 0 through their own handling; whatever that handling
// asks for is part of the calculation asked for.
void TradeForm::fillBlankFields() {
  for (int i = 0; i < kNumericFieldCount; ++i) {
    const auto field = static_cast<NumericField>(i);
    if (trimSpaces(controls_.text(field)).empty()) setFieldText(field, "0");
  }
}

void TradeForm::runCalculation() {
  ++actionDepth_;
  fillBlankFields();
  --actionDepth_;
  calculationPending_ = false;
  showResults();
}

void TradeForm::showResults() {
  ++calculationCount_;
  CityResults results = cityResults(store_.shownCity(), controls_.inputs);
  if (results.trade) {
    controls_.labels = std::move(results.trade->labels);
    controls_.calculationError.clear();
  } else {
    // The labels keep the last full result; the view says why this one failed.
    controls_.calculationError = std::move(results.calculationError);
  }
  controls_.game = std::move(results.game);
}

void TradeForm::calculate() {
  userAction([&] { requestCalculation(); });
}

void TradeForm::tickTech(TechFlag tech, bool checked) {
  userAction([&] { setTechTick(index(tech), checked); });
}

void TradeForm::tickImprovement(ImprovementFlag improvement, bool checked) {
  userAction([&] { setImprovementTick(index(improvement), checked); });
}

void TradeForm::chooseCiv(int position) {
  userAction([&] { selectCiv(position); });
}

void TradeForm::chooseMapSize(int position) {
  userAction([&] { selectMapSize(position); });
}

void TradeForm::setTechTick(int tech, bool checked) {
  if ((controls_.inputs.techs[tech] != 0) == checked) return;
  controls_.inputs.techs[tech] = checked ? 1 : 0;
  if (loadingCity_) return;
  store_.civAdvances[store_.currentCiv].techs[tech] = checked;
  requestCalculation();
}

void TradeForm::setImprovementTick(int improvement, bool checked) {
  if ((controls_.inputs.improvements[improvement] != 0) == checked) return;
  controls_.inputs.improvements[improvement] = checked ? 1 : 0;
  if (loadingCity_) return;
  shownCity().improvements[improvement] = checked;
  requestCalculation();
}

void TradeForm::selectCiv(int position) {
  if (position < 0 || position >= kCivCount || controls_.inputs.civ == position) return;
  controls_.inputs.civ = position;
  applyCivilization();
}

// The shown city now belongs to the chosen civilization, whose advances
// are shown and edited from now on, and its own values start again from 0.
void TradeForm::applyCivilization() {
  const int civ = controls_.inputs.civ;
  store_.currentCiv = civ;
  shownCity().civ = static_cast<std::int16_t>(civ);
  store_.civAdvances[civ].inUse = true;
  clearCityFields();
  // The results must rest on what this civilization has, not on what the
  // boxes showed for the last one.  Showing stores nothing.  While a city
  // is being shown, the city's own showing does this.
  if (!loadingCity_) {
    loadingCity_ = true;
    showCivAdvances();
    loadingCity_ = false;
  }
  requestCalculation();  // the civilization itself weighs in some rules
}

void TradeForm::selectMapSize(int position) {
  if (position < 0 || position >= kMapSizeCount || controls_.mapSizePosition == position) return;
  controls_.mapSizePosition = position;
  applyMapSize();
}

void TradeForm::applyMapSize() {
  const int position = controls_.mapSizePosition;
  store_.mapSizePosition = position;
  const MapDimensions& size = kMapSizes[position];
  const bool custom = position == index(MapSize::Custom);
  if (!custom) {
    setFieldText(NumericField::MapWidth, std::to_string(size.width));
    setFieldText(NumericField::MapHeight, std::to_string(size.height));
  }
  controls_.mapFieldsVisible = custom;
  requestCalculation();
}

}  // namespace ledgerwick
