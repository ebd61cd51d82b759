#include "ui/game_answer_block.h"

#include <QFontMetrics>
#include <QLabel>
#include <QString>
#include <QVBoxLayout>
#include <algorithm>
#include <string_view>
#include <vector>

namespace ledgerwick::ui {
namespace {

// The widest text a line can show: its longest caption and the widest good
// three times, or the longest schedule.
int widestLine(const QFontMetrics& metrics) {
  QString widestGood;
  for (const std::string_view name : kCommodityNames) {
    const QString good = QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size()));
    if (metrics.horizontalAdvance(good) > metrics.horizontalAdvance(widestGood)) widestGood = good;
  }
  const QString lists = "Estimated demand: " + widestGood + ", " + widestGood + ", (" + widestGood + ")";
  const QString schedule = QStringLiteral("Recomputed 16 turns ago, next in 16 turns");
  return std::max(metrics.horizontalAdvance(lists), metrics.horizontalAdvance(schedule)) + 4;
}

// Lines of a fixed size, like the results above: a new text then repaints
// the line alone instead of laying out the whole window again.
QLabel* line(QWidget* parent, const GameLineKind& kind) {
  auto* label = new QLabel(parent);
  label->setObjectName(QString::fromLatin1(kind.name.data(), static_cast<qsizetype>(kind.name.size())));
  label->setTextFormat(Qt::PlainText);
  label->setToolTip(QString::fromLatin1(kind.tip.data(), static_cast<qsizetype>(kind.tip.size())));
  label->setFixedSize(widestLine(label->fontMetrics()), label->fontMetrics().height() + 2);
  return label;
}

void showLine(QLabel* label, const QString& text) {
  const bool shown = !text.isEmpty();
  if (label->text() != text) label->setText(text);
  if (label->isHidden() == shown) label->setVisible(shown);
}

}  // namespace

GameAnswerBlockWidgets::GameAnswerBlockWidgets(QWidget* parent) {
  for (std::size_t k = 0; k < labels_.size(); ++k) labels_[k] = line(parent, kGameLineKinds[k]);
  // The note, last, may run longer; it changes only with the city shown.
  QLabel* note = labels_.back();
  note->setMinimumHeight(0);
  note->setMaximumHeight(QWIDGETSIZE_MAX);
  note->setWordWrap(true);
}

void GameAnswerBlockWidgets::addTo(QVBoxLayout& column) const {
  for (QLabel* label : labels_) column.addWidget(label);
}

void GameAnswerBlockWidgets::show(const GameAnswer& answer) {
  const std::vector<GameLine> lines = gameLines(answer);
  // The lines come in the labels' order, each kind at most once.
  auto next = lines.begin();
  for (std::size_t k = 0; k < labels_.size(); ++k) {
    const bool applies = next != lines.end() && next->name == kGameLineKinds[k].name;
    showLine(labels_[k], applies ? QString::fromStdString((next++)->text) : QString());
  }
}

}  // namespace ledgerwick::ui
