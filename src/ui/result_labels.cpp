#include "ui/result_labels.h"

#include <QFontMetrics>
#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "ui/control_names.h"
#include "ui/look.h"

namespace ledgerwick::ui {
namespace {

QLabel* resultLabel(QWidget* parent, const QString& name, const QString& caption, const QString& widest) {
  auto* label = new QLabel(caption, parent);
  label->setObjectName(name);
  // Wide enough for any text the calculation writes, so that a new result
  // never reflows the window.
  label->setMinimumWidth(QFontMetrics(label->font()).horizontalAdvance(widest) + 4);
  return label;
}

void setIfChanged(QLabel* label, std::string& shown, const std::string& text, bool drawn) {
  if (drawn && shown == text) return;
  shown = text;
  label->setText(QString::fromStdString(text));
}

}  // namespace

ResultLabelWidgets::ResultLabelWidgets(QWidget* parent) {
  const QString threeGoods = QStringLiteral("Uranium, Uranium, Uranium");
  struct SideNames {
    Side& side;
    const char* final;
    const char* top3;
    const char* wildcard;
    const char* scores;
  };
  for (const SideNames& n : {SideNames{supply_, "lblFinalSup", "lblTop3Sup", "lblSupWc", "lblSupCom(%1)"},
                             SideNames{demand_, "lblFinalDem", "lblTop3Dem", "lblDemWC", "lblDemCom(%1)"}}) {
    n.side.final = resultLabel(parent, n.final, "Final:", "Final: " + threeGoods);
    setTextColour(*n.side.final, kFinalText);
    n.side.top3 = resultLabel(parent, n.top3, "Top 3:", "Top 3: " + threeGoods);
    n.side.wildcard = resultLabel(parent, n.wildcard, "WildCard:", "WildCard: Uranium");
    for (int c = 0; c < kCommodityCount; ++c) {
      const QString name = QString::fromUtf8(CommodityNames[c].data(), CommodityNames[c].size());
      n.side.scores[c] = resultLabel(parent, QString(n.scores).arg(c), name + ':', "Uranium: -99999");
    }
  }
}

void ResultLabelWidgets::addSupplyTo(QVBoxLayout& column) const { addSideTo(supply_, column); }
void ResultLabelWidgets::addDemandTo(QVBoxLayout& column) const { addSideTo(demand_, column); }

void ResultLabelWidgets::addSideTo(const Side& side, QVBoxLayout& column) {
  column.addWidget(side.final);
  column.addWidget(side.top3);
  column.addWidget(side.wildcard);
  auto* grid = new QGridLayout;
  grid->setHorizontalSpacing(12);
  grid->setVerticalSpacing(1);
  constexpr int rows = kCommodityCount / 2;
  for (int i = 0; i < kCommodityCount; ++i) {
    grid->addWidget(side.scores[index(kCommoditiesOnScreen[i])], i % rows, i / rows);
  }
  column.addLayout(grid);
}

void ResultLabelWidgets::show(const ResultLabels& labels) {
  for (int c = 0; c < kCommodityCount; ++c) {
    setIfChanged(supply_.scores[c], shown_.lblSupCom[c], labels.lblSupCom[c], drawn_);
    setIfChanged(demand_.scores[c], shown_.lblDemCom[c], labels.lblDemCom[c], drawn_);
  }
  setIfChanged(supply_.final, shown_.lblFinalSup, labels.lblFinalSup, drawn_);
  setIfChanged(demand_.final, shown_.lblFinalDem, labels.lblFinalDem, drawn_);
  setIfChanged(supply_.top3, shown_.lblTop3Sup, labels.lblTop3Sup, drawn_);
  setIfChanged(demand_.top3, shown_.lblTop3Dem, labels.lblTop3Dem, drawn_);
  setIfChanged(supply_.wildcard, shown_.lblSupWc, labels.lblSupWc, drawn_);
  setIfChanged(demand_.wildcard, shown_.lblDemWC, labels.lblDemWC, drawn_);
  drawn_ = true;
}

}  // namespace ledgerwick::ui
