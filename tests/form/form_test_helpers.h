// Shared helpers for the form tests.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "calc/calculate_trade.h"
#include "form/trade_form.h"

namespace ledgerwick::testing {

inline const std::string& shown(const TradeForm& form, NumericField field) { return form.controls().text(field); }

inline const City& currentCity(const TradeForm& form) { return form.store().shownCity(); }

// Types a whole text into a field, as select-all and typing would.
inline void type(TradeForm& form, NumericField field, const std::string& text) {
  ASSERT_TRUE(form.editField(field, text)) << text;
}

inline void addCity(TradeForm& form, const std::string& name) {
  form.typeCityName(name);
  form.pressEnterInCityName();
}

// What every action must leave: each spinner where its text puts it, and
// the labels of one calculation over the texts shown.
inline void expectConsistent(const TradeForm& form) {
  const FormControls& controls = form.controls();
  for (int i = 0; i < kNumericFieldCount; ++i) {
    const auto field = static_cast<NumericField>(i);
    const std::string& text = controls.text(field);
    if (text.empty()) continue;
    EXPECT_EQ(controls.spinnerValues[i], std::stoi(text)) << fieldInfo(field).description << " shows " << text;
  }
  EXPECT_EQ(controls.labels, calculateTrade(controls.inputs).labels);
}

}  // namespace ledgerwick::testing
