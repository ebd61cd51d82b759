// One numeric spin field on screen: the digits field, the spinner at its
// right (a vertical scroll bar whose top end shows the maximum) and the
// caption after it.
#pragma once

#include <string>

#include "calc/city_inputs.h"

class QHBoxLayout;
class QLabel;
class QScrollBar;
class QWidget;

namespace ledgerwick::ui {

class NumericEdit;

struct SpinFieldWidgets {
  NumericEdit* edit = nullptr;
  QScrollBar* spinner = nullptr;
  QLabel* caption = nullptr;
};

// The three controls of a field, named and captioned; the terrain fields
// take the caption of their place on screen.
SpinFieldWidgets makeSpinField(NumericField field, QWidget* parent);
// The field, its spinner and its caption in a row.
QHBoxLayout* spinFieldRow(const SpinFieldWidgets& widgets);

// The spinner stands upside down: its top end, position 0, shows the
// field's maximum, so that the upper arrow raises the value.
int spinnerPositionOf(const SpinFieldWidgets& widgets, int value);
int valueAtSpinnerPosition(const SpinFieldWidgets& widgets, int position);

// Shows what the form says, touching only what differs so that the cursor
// of a field being typed into stays where it is.  Signals stay blocked.
void showSpinField(const SpinFieldWidgets& widgets, const std::string& text, int value);

}  // namespace ledgerwick::ui
