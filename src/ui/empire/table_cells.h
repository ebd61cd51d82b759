// The window's tables show the cells and headings of the columns described
// once for every face (empire/table_columns.h): these turn them into what
// a Qt model answers.
#pragma once

#include <QString>
#include <QVariant>
#include <string_view>

#include "empire/table_columns.h"

namespace ledgerwick::ui {

inline QString qs(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

// The cell's text, its sort key (kSortRole), whether it sorts last
// (kSortsLastRole) and its tip; nothing for another role.
QVariant cellData(const TableCell& cell, int role);
// The heading's title, its tip with what a click does, the first click's order.
QVariant headingData(const ColumnHeading& heading, int role);
// Numbers to the right.
QVariant alignment(const ColumnHeading& heading);

}  // namespace ledgerwick::ui
