/*
 * Builds and updates the fixed-size labels of the result column for both sides. The constructor
 * measures the parent's font once, sizes each result-line and score label for its usual text and
 * sets their tooltips. addSideTo places one side's labels in a column. show is called with each
 * new set of texts and rewrites only the labels whose text changed, widening a label only when a
 * longer text no longer fits.
 */
#include "ui/result_labels.h"

#include <QFontMetrics>
#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>
#include <algorithm>
#include <limits>

#include "ui/control_names.h"
#include "ui/window_style.h"

namespace ledgerwick::ui {
namespace {

constexpr int kSlack = 4;            // kerning and rounding
constexpr int kUsualScoreChars = 7;  // "-999999": wider scores widen their label

// How each line of results looks, as kResultLines lists them: how many
// goods it names, whether it stands out, and what it means for the player
// who points at it (%1 the side, "supply" or "demand", %2 the other).
struct LineLook {
  int goods;
  bool highlighted;
  // %1 and %2 are filled by plain text replacement in the constructor, so each may appear any
  // number of times.
  const char* tip;
};
constexpr LineLook kLineLooks[] = {
    {1, false,
     "WildCard: a good picked by the city's position on the map, and by whether its civilization "
     "knows 32 advances or more. It takes second place in the final %1 list unless a top-three list "
     "holds it already."},
    {3, false,
     "Top 3: the three highest scores among the goods the city would rather %1 than %2 (a good whose "
     "two scores are equal counts as supplied)."},
    {3, true,
     "Final: the three goods the city is expected to %1. They are the top three, with the wildcard in "
     "second place when no top-three list holds it already; Oil (after Industrialization) or Uranium "
     "(after Nuclear Fission) may stand in for a wildcard that is dropped."},
};
// One look per result line, in the same order: the constructor reads both arrays with the same
// index.
static_assert(std::size(kLineLooks) == std::size(kResultLines));
constexpr const char* kScoreTip =
    "How strongly the city would %1 %2. -999 means it cannot trade this good at all: Oil needs "
    "Industrialization, Uranium needs Nuclear Fission, and Gems and Gold occur only in some places "
    "of the map.";
// Indexed by side; the constructor takes 1 - side as the other verb, so this assumes exactly two
// sides.
constexpr std::array<const char*, kSideCount> kSideVerbs = {"supply", "demand"};

QString qs(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

// The widest single character, used as the width of every digit so that a score label fits any
// digits.
int widestCharacter(const QFontMetrics& metrics, QStringView characters) {
  int widest = 0;
  for (const QChar c : characters) widest = std::max(widest, metrics.horizontalAdvance(c));
  return widest;
}

// Starts empty, so the first name always wins; on a tie the earlier name is kept.
QString widestCommodityName(const QFontMetrics& metrics) {
  QString widest;
  for (int c = 0; c < kCommodityCount; ++c) {
    const QString name = qs(kCommodityNames[c]);
    if (metrics.horizontalAdvance(name) > metrics.horizontalAdvance(widest)) widest = name;
  }
  return widest;
}

QLabel* resultLabel(QWidget* parent, const QString& name, const QString& caption, int width) {
  auto* label = new QLabel(caption, parent);
  label->setObjectName(name);
  label->setTextFormat(Qt::PlainText);
  label->setAutoFillBackground(true);  // opaque: a new text repaints the label alone, not the column under it
  label->setFixedSize(width + kSlack, label->sizeHint().height());
  return label;
}

}  // namespace

ResultLabelWidgets::ResultLabelWidgets(QWidget* parent) {
  const QFontMetrics metrics(parent->font());
  const QString widest = widestCommodityName(metrics);
  const int digit = widestCharacter(metrics, u"-0123456789");
  // Result lines are sized for their widest possible text, so any length counts as fitting and
  // setIfChanged never measures them.
  constexpr qsizetype kAnyText = std::numeric_limits<qsizetype>::max();
  for (int side = 0; side < kSideCount; ++side) {
    const QString verb = QLatin1String(kSideVerbs[side]);
    const QString otherVerb = QLatin1String(kSideVerbs[1 - side]);
    SideWidgets& widgets = sides_[side];
    for (std::size_t i = 0; i < std::size(kResultLines); ++i) {
      const ResultLine& line = kResultLines[i];
      const LineLook& look = kLineLooks[i];
      const QString caption = qs(line.caption) + ':';
      // A line is never wider than the widest name as many times as it names goods.
      QString widestText = caption + ' ' + widest;
      // For a three-good line: caption, space, widest name, then ", " and the widest name twice
      // more.
      for (int more = 1; more < look.goods; ++more) widestText += ", " + widest;
      widgets.lines[i] = Label{resultLabel(parent, qs(kResultLineLabelNames[i][static_cast<std::size_t>(side)]),
                                           caption, metrics.horizontalAdvance(widestText)),
                               kAnyText,
                               {}};
      if (look.highlighted) setTextColour(*widgets.lines[i].label, kFinalText);
      widgets.lines[i].label->setToolTip(
          QString::fromLatin1(look.tip).replace(QStringLiteral("%1"), verb).replace(QStringLiteral("%2"), otherVerb));
    }
    for (int c = 0; c < kCommodityCount; ++c) {
      const QString caption = qs(kCommodityNames[c]) + ':';
      // Caption, a space and seven widest digits. fitsUpTo counts the same characters, so only an
      // eight-character score gets measured and may widen the label.
      const int width = metrics.horizontalAdvance(caption + ' ') + kUsualScoreChars * digit;
      const QString name = qs(kScoreLabelNames[side]) + QStringLiteral("(%1)").arg(c);
      widgets.scores[c] = Label{resultLabel(parent, name, caption, width), caption.size() + 1 + kUsualScoreChars, {}};
      widgets.scores[c].label->setToolTip(QString::fromLatin1(kScoreTip).arg(verb, qs(kCommodityNames[c])));
    }
  }
}

// The final list first, the wildcard last; the scores in two columns.
void ResultLabelWidgets::addSideTo(Side side, QVBoxLayout& column) const {
  const SideWidgets& widgets = sides_[index(side)];
  for (auto line = widgets.lines.rbegin(); line != widgets.lines.rend(); ++line) column.addWidget(line->label);
  auto* grid = new QGridLayout;
  grid->setHorizontalSpacing(12);
  grid->setVerticalSpacing(1);
  constexpr int rows = kCommodityCount / 2;
  for (int i = 0; i < kCommodityCount; ++i) {
    // Screen positions 0 to rows-1 fill the first column and the rest the second. With 16
    // commodities rows is 8, so position 9 lands at row 1, column 1.
    grid->addWidget(widgets.scores[index(kCommoditiesOnScreen[i])].label, i % rows, i / rows, Qt::AlignLeft);
  }
  // Column 2 holds nothing and takes the spare width, keeping both score columns packed to the
  // left.
  grid->setColumnStretch(2, 1);
  column.addLayout(grid);
}

void ResultLabelWidgets::setIfChanged(Label& label, const std::string& text) const {
  // Until the first show has finished, drawn_ is false, so every label is written even when its
  // text equals what shown already holds. This replaces the design captions.
  if (drawn_ && label.shown == text) return;
  label.shown = text;
  const QString newText = QString::fromStdString(text);
  // Only a text longer than fitsUpTo is measured; a label grows to fit but never shrinks back.
  if (newText.size() > label.fitsUpTo) {
    const int needed = label.label->fontMetrics().horizontalAdvance(newText) + kSlack;
    if (needed > label.label->width()) label.label->setFixedWidth(needed);
  }
  label.label->setText(newText);
}

void ResultLabelWidgets::show(const ResultLabels& labels) {
  for (int side = 0; side < kSideCount; ++side) {
    SideWidgets& widgets = sides_[side];
    const SideLabels& texts = labels.sides[side];
    for (int c = 0; c < kCommodityCount; ++c) setIfChanged(widgets.scores[c], texts.scores[c]);
    for (std::size_t i = 0; i < std::size(kResultLines); ++i) {
      setIfChanged(widgets.lines[i], texts.*kResultLines[i].text);
    }
  }
  // Set only after both sides are written, so from the next call on, unchanged texts are skipped.
  drawn_ = true;
}

}  // namespace ledgerwick::ui
