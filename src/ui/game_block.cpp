/*
 * Builds the eight labels of the "In the game" block and fills them from a GameAnswer. Each label
 * gets a fixed size wide enough for its longest possible text, so a new text repaints that label
 * alone without laying out the window again; only the note label may grow in height and wrap.
 * addTo places the labels in a column in a fixed order. show sets every label's text and hides any
 * label whose text is empty, so the parts an answer lacks leave no blank rows.
 */
#include "ui/game_block.h"

#include <QFontMetrics>
#include <QLabel>
#include <QVBoxLayout>
#include <algorithm>
#include <string_view>

namespace ledgerwick::ui {
namespace {

// The widest text a line can show: its longest caption and the widest good
// three times, or the longest schedule.
int widestLine(const QFontMetrics& metrics) {
  // widestGood starts empty, with a width of zero, so the first good with any width replaces it; a
  // good only as wide as the current one does not, so the earlier good wins a tie.
  QString widestGood;
  for (const std::string_view name : kCommodityNames) {
    const QString good = QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size()));
    if (metrics.horizontalAdvance(good) > metrics.horizontalAdvance(widestGood)) widestGood = good;
  }
  // The demand caption serves as the longest caption, and three copies of the widest good stand
  // for a full list, the third in parentheses as a carried or delivered good is shown.
  const QString lists = "Estimated demand: " + widestGood + ", " + widestGood + ", (" + widestGood + ")";
  const QString schedule = QStringLiteral("Recomputed 16 turns ago, next in 16 turns");
  // Four pixels of slack are added to the wider of the two candidate texts.
  return std::max(metrics.horizontalAdvance(lists), metrics.horizontalAdvance(schedule)) + 4;
}

// Lines of a fixed size, like the results above: a new text then repaints
// the line alone instead of laying out the whole window again.
QLabel* line(QWidget* parent, const char* name, const char* tip) {
  auto* label = new QLabel(parent);
  label->setObjectName(QString::fromLatin1(name));
  label->setTextFormat(Qt::PlainText);
  label->setToolTip(QString::fromLatin1(tip));
  // The width depends only on the font, so every label of the block ends up the same width; the
  // height is one line of text plus two pixels.
  label->setFixedSize(widestLine(label->fontMetrics()), label->fontMetrics().height() + 2);
  return label;
}

void showLine(QLabel* label, const QString& text) {
  const bool shown = !text.isEmpty();
  // Setting the text only when it differs spares a repaint when nothing changed.
  if (label->text() != text) label->setText(text);
  // If isHidden() equals the wanted visibility, the label is in the wrong state, so the visibility
  // is changed only then.
  if (label->isHidden() == shown) label->setVisible(shown);
}

QString listLine(const char* caption, const std::array<std::int8_t, 3>& entries) {
  // For example, "Stored supply: " followed by the three entries as gameListText formats them.
  return QString::fromLatin1(caption) + QString::fromStdString(gameListText(entries));
}

// The note says what the lines cannot: that a city was never seen, or why
// no estimate could be made.
QString noteFor(const GameAnswer& answer) {
  // Several notes can apply at once and are joined with single spaces; when none applies, the
  // empty result hides the note label.
  QStringList notes;
  if (answer.unseen) notes << QStringLiteral("Not seen: the player knows no tile around this city.");
  // This note is given only for an answer from a saved game that holds no stored lists.
  if (answer.fromSavedGame && !answer.stored) notes << QStringLiteral("This saved game stores no lists.");
  if (!answer.fieldsProblem.empty()) {
    notes << QStringLiteral("No estimate: %1").arg(QString::fromStdString(answer.fieldsProblem));
  }
  return notes.join(u' ');
}

}  // namespace

// The members are built in declaration order, each with its own object name and tooltip; the
// note's tooltip is empty.
GameBlockWidgets::GameBlockWidgets(QWidget* parent)
    : storedSupply_(line(parent, "lblGameStoredSup",
                         "The three goods the game itself lists for this city in the saved game; a good in "
                         "parentheses is already carried by a route or a caravan.")),
      storedDemand_(line(parent, "lblGameStoredDem",
                         "The three goods the game itself lists as demanded in the saved game; one in "
                         "parentheses is already delivered by a route.")),
      schedule_(line(parent, "lblGameSchedule",
                     "The game recomputes a city's lists once every 16 turns, in a turn that depends on "
                     "the city's place in its list of cities.")),
      nextSupply_(line(parent, "lblGameNextSup",
                       "What the game will list at its next recompute, from the saved game as it stands "
                       "(shown when it differs from the stored lists).")),
      nextDemand_(line(parent, "lblGameNextDem",
                       "What the game will list as demanded at its next recompute, from the saved game as "
                       "it stands.")),
      estimatedSupply_(line(parent, "lblGameEstSup",
                            "The game's own rule worked out from the fields above: an estimate, since the "
                            "fields hold only the tiles the player has seen and know no routes.")),
      estimatedDemand_(line(parent, "lblGameEstDem",
                            "The goods the game's own rule would list as demanded, worked out from the "
                            "fields above: an estimate.")),
      note_(line(parent, "lblGameNote", "")) {
  // The note may run longer; it changes only with the city shown.
  note_->setMinimumHeight(0);
  // This undoes the fixed height that line() set, so a wrapped note can take several lines while
  // its width stays fixed.
  note_->setMaximumHeight(QWIDGETSIZE_MAX);
  note_->setWordWrap(true);
}

void GameBlockWidgets::addTo(QVBoxLayout& column) const {
  // This order is the order of the rows on screen.
  for (QLabel* label : {storedSupply_, storedDemand_, schedule_, nextSupply_, nextDemand_, estimatedSupply_,
                        estimatedDemand_, note_}) {
    column.addWidget(label);
  }
}

void GameBlockWidgets::show(const GameAnswer& answer) {
  const auto& stored = answer.stored;
  // Without stored lists, both stored rows hide.
  showLine(storedSupply_, stored ? listLine("Stored supply: ", stored->supply) : QString());
  showLine(storedDemand_, stored ? listLine("Stored demand: ", stored->demand) : QString());
  QString schedule;
  if (answer.schedule) {
    schedule = QString::fromStdString(scheduleText(*answer.schedule));
    // The first character is upper-cased because the schedule text starts its own row.
    schedule[0] = schedule[0].toUpper();
  }
  showLine(schedule_, schedule);
  const auto& next = answer.atNextRecompute;
  // The next lists show only when they exist and either nothing is stored or they differ from the
  // stored lists; equal lists would only repeat the stored rows.
  const bool nextDiffers = next && (!stored || next->lists != *stored);
  showLine(nextSupply_, nextDiffers ? listLine("Next supply: ", next->lists.supply) : QString());
  showLine(nextDemand_, nextDiffers ? listLine("Next demand: ", next->lists.demand) : QString());
  const auto& estimate = answer.fromFields;
  // The estimated rows show whenever fromFields holds a value, whatever the stored and next lists
  // are.
  showLine(estimatedSupply_, estimate ? listLine("Estimated supply: ", estimate->lists.supply) : QString());
  showLine(estimatedDemand_, estimate ? listLine("Estimated demand: ", estimate->lists.demand) : QString());
  showLine(note_, noteFor(answer));
}

}  // namespace ledgerwick::ui
