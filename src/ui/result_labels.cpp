#include "ui/result_labels.h"

#include <QFontMetrics>
#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>
#include <algorithm>
#include <limits>

#include "ui/control_names.h"
#include "ui/look.h"

namespace ledgerwick::ui {
namespace {

constexpr int kSlack = 4;           // kerning and rounding
constexpr int kUsualScoreChars = 7;  // "-999999": wider scores widen their label

// What each line of results means, for the player who points at it.
const QString kFinalTip = QStringLiteral(
    "Final: the three goods the city is expected to %1. They are the top three, with the wildcard in "
    "second place when no top-three list holds it already; Oil (after Industrialization) or Uranium "
    "(after Nuclear Fission) may stand in for a wildcard that is dropped.");
const QString kTop3Tip = QStringLiteral(
    "Top 3: the three highest scores among the goods the city would rather %1 than %2 (a good whose "
    "two scores are equal counts as supplied).");
const QString kWildcardTip = QStringLiteral(
    "WildCard: a good picked by the city's position on the map, and by whether its civilization "
    "knows 32 advances or more. It takes second place in the final %1 list unless a top-three list "
    "holds it already.");
const QString kScoreTip = QStringLiteral(
    "How strongly the city would %1 %2. -999 means it cannot trade this good at all: Oil needs "
    "Industrialization, Uranium needs Nuclear Fission, and Gems and Gold occur only in some places "
    "of the map.");

QString qs(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

int widestCharacter(const QFontMetrics& metrics, QStringView characters) {
  int widest = 0;
  for (const QChar c : characters) widest = std::max(widest, metrics.horizontalAdvance(c));
  return widest;
}

QString widestCommodityName(const QFontMetrics& metrics) {
  QString widest;
  for (int c = 0; c < kCommodityCount; ++c) {
    const QString name = qs(CommodityNames[c]);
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
  constexpr qsizetype kAnyText = std::numeric_limits<qsizetype>::max();
  // Lists of three goods and wildcards are never wider than the widest name
  // three times, or once.
  const auto listLabel = [&](const char* name, const QString& prefix) {
    return Label{resultLabel(parent, name, prefix, metrics.horizontalAdvance(prefix + ' ' + widest + ", " + widest + ", " + widest)),
                 kAnyText, {}};
  };
  struct SideNames {
    Side& side;
    const char* final;
    const char* top3;
    const char* wildcard;
    const char* scores;
    const char* verb;   // "supply" or "demand"
    const char* other;  // the other side's
  };
  for (const SideNames& n :
       {SideNames{supply_, "lblFinalSup", "lblTop3Sup", "lblSupWc", "lblSupCom(%1)", "supply", "demand"},
        SideNames{demand_, "lblFinalDem", "lblTop3Dem", "lblDemWC", "lblDemCom(%1)", "demand", "supply"}}) {
    n.side.final = listLabel(n.final, "Final:");
    setTextColour(*n.side.final.label, kFinalText);
    n.side.final.label->setToolTip(kFinalTip.arg(QLatin1String(n.verb)));
    n.side.top3 = listLabel(n.top3, "Top 3:");
    n.side.top3.label->setToolTip(kTop3Tip.arg(QLatin1String(n.verb), QLatin1String(n.other)));
    const QString wildcard = QStringLiteral("WildCard:");
    n.side.wildcard = Label{
        resultLabel(parent, n.wildcard, wildcard, metrics.horizontalAdvance(wildcard + ' ' + widest)), kAnyText, {}};
    n.side.wildcard.label->setToolTip(kWildcardTip.arg(QLatin1String(n.verb)));
    for (int c = 0; c < kCommodityCount; ++c) {
      const QString caption = qs(CommodityNames[c]) + ':';
      const int width = metrics.horizontalAdvance(caption + ' ') + kUsualScoreChars * digit;
      n.side.scores[c] = Label{resultLabel(parent, QString(n.scores).arg(c), caption, width),
                               caption.size() + 1 + kUsualScoreChars, {}};
      n.side.scores[c].label->setToolTip(kScoreTip.arg(QLatin1String(n.verb), qs(CommodityNames[c])));
    }
  }
}

void ResultLabelWidgets::addSupplyTo(QVBoxLayout& column) const { addSideTo(supply_, column); }
void ResultLabelWidgets::addDemandTo(QVBoxLayout& column) const { addSideTo(demand_, column); }

void ResultLabelWidgets::addSideTo(const Side& side, QVBoxLayout& column) {
  column.addWidget(side.final.label);
  column.addWidget(side.top3.label);
  column.addWidget(side.wildcard.label);
  auto* grid = new QGridLayout;
  grid->setHorizontalSpacing(12);
  grid->setVerticalSpacing(1);
  constexpr int rows = kCommodityCount / 2;
  for (int i = 0; i < kCommodityCount; ++i) {
    grid->addWidget(side.scores[index(kCommoditiesOnScreen[i])].label, i % rows, i / rows, Qt::AlignLeft);
  }
  grid->setColumnStretch(2, 1);
  column.addLayout(grid);
}

void ResultLabelWidgets::setIfChanged(Label& label, const std::string& text) const {
  if (drawn_ && label.shown == text) return;
  label.shown = text;
  const QString newText = QString::fromStdString(text);
  if (newText.size() > label.fitsUpTo) {
    const int needed = label.label->fontMetrics().horizontalAdvance(newText) + kSlack;
    if (needed > label.label->width()) label.label->setFixedWidth(needed);
  }
  label.label->setText(newText);
}

void ResultLabelWidgets::show(const ResultLabels& labels) {
  for (int c = 0; c < kCommodityCount; ++c) {
    setIfChanged(supply_.scores[c], labels.lblSupCom[c]);
    setIfChanged(demand_.scores[c], labels.lblDemCom[c]);
  }
  setIfChanged(supply_.final, labels.lblFinalSup);
  setIfChanged(demand_.final, labels.lblFinalDem);
  setIfChanged(supply_.top3, labels.lblTop3Sup);
  setIfChanged(demand_.top3, labels.lblTop3Dem);
  setIfChanged(supply_.wildcard, labels.lblSupWc);
  setIfChanged(demand_.wildcard, labels.lblDemWC);
  drawn_ = true;
}

}  // namespace ledgerwick::ui
