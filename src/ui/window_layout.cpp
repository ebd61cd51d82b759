/*
 * Creates every control of the main window and places it. buildWindowContents first makes all
 * numeric spin fields into WindowControls::fields. Then four column builders put headings, lists,
 * spin rows and check boxes into outlined columns side by side, and a button row goes beneath
 * them. The column builders and setFocusOrder read the spin fields through field(), so the fields
 * must exist before any of them runs. Every widget is parented to contents; only the results and
 * game blocks are held by unique_ptr.
 */
#include "ui/window_layout.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QVBoxLayout>
#include <vector>

#include "ui/city_name_box.h"
#include "ui/control_names.h"
#include "ui/game_answer_block.h"
#include "ui/window_style.h"
#include "ui/numeric_edit.h"
#include "ui/result_labels.h"

namespace ledgerwick::ui {
namespace {

// The length is passed explicitly, so a view need not end in a null character, and a view into
// part of a longer string yields only its own characters.
QString qs(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

// The section headings; headingBox(i) is the outline around heading i.
enum class Section { CityStats, Civilization, Techs, Terrain, MapSize, Continent, Supply, Demand, Game };
struct Heading {
  const char* name;
  const char* caption;
};
// Indexed by index(section), so the rows must stay in the order of Section's enumerators; a new
// section needs its row at the same place.
constexpr Heading kHeadings[] = {
    {"lblCont(2)", "City Stats"}, {"lbCiv(1)", "Civilization"}, {"lblCont(4)", "Techs"},
    {"lblTerrain", "Terrain"},    {"lblMapSize", "Map Size"},   {"lblCont(0)", "Continent"},
    {"lblSupply", "Supply"},      {"lblDemand", "Demand"},      {"lblGame", "In the game"},
};

// The outline box is named headingBox(i) from the section's index, so Section::Techs gives
// headingBox(2). The label inside takes its name from kHeadings. The small margins keep the
// outline close to the enlarged caption.
QWidget* heading(QWidget& parent, Section section) {
  const Heading& h = kHeadings[index(section)];
  auto* box = new OutlineBox(&parent);
  box->setObjectName(QStringLiteral("headingBox(%1)").arg(index(section)));
  auto* label = new QLabel(QString::fromLatin1(h.caption), box);
  label->setObjectName(QString::fromLatin1(h.name));
  label->setAlignment(Qt::AlignCenter);
  useHeadingFont(*label);
  auto* layout = new QHBoxLayout(box);
  layout->setContentsMargins(4, 1, 4, 1);
  layout->addWidget(label);
  return box;
}

// One outlined column of the window.
QVBoxLayout* column(QWidget& parent, QHBoxLayout& columns, const char* name) {
  auto* box = new OutlineBox(&parent);
  box->setObjectName(QString::fromLatin1(name));
  auto* layout = new QVBoxLayout(box);
  layout->setContentsMargins(6, 6, 6, 6);
  layout->setSpacing(3);
  columns.addWidget(box);
  return layout;
}

QCheckBox* checkBox(QWidget& parent, const QString& name, std::string_view caption) {
  auto* box = new QCheckBox(qs(caption), &parent);
  box->setObjectName(name);
  return box;
}

// A few rows of check boxes set closer together than the other rows.
QVBoxLayout* checkList(const std::vector<QCheckBox*>& boxes) {
  auto* list = new QVBoxLayout;
  list->setSpacing(1);
  for (QCheckBox* box : boxes) list->addWidget(box);
  return list;
}

QComboBox* choiceList(QWidget& parent, const char* name, const QStringList& entries) {
  auto* list = new QComboBox(&parent);
  list->setObjectName(QString::fromLatin1(name));
  list->setEditable(false);
  list->addItems(entries);
  return list;
}

// The four city spin rows come from the fields buildWindowContents made. The improvement boxes are
// named chkImp(0) upward and stored in c.improvementBoxes, where setFocusOrder later finds them.
void buildCityColumn(QWidget& parent, QHBoxLayout& columns, WindowControls& c) {
  QVBoxLayout* col = column(parent, columns, "columnCity");
  col->addWidget(heading(parent, Section::CityStats));
  c.cityList = new CityNameBox(&parent);
  col->addWidget(c.cityList);
  for (const NumericField f :
       {NumericField::CityNumber, NumericField::CitySize, NumericField::CityX, NumericField::CityY}) {
    col->addLayout(spinFieldRow(c.field(f)));
  }
  col->addSpacing(4);
  std::vector<QCheckBox*> boxes;
  for (int i = 0; i < kImprovementFlagCount; ++i) {
    c.improvementBoxes[i] = checkBox(parent, QStringLiteral("chkImp(%1)").arg(i), kImprovementCaptions[i]);
    boxes.push_back(c.improvementBoxes[i]);
  }
  // Only the weight changes: the font is copied from the box itself, so the window's face and size
  // stay. Each entry of kBoldImprovements must index a box the loop above filled.
  for (const ImprovementFlag bold : kBoldImprovements) {
    QFont font = c.improvementBoxes[index(bold)]->font();
    font.setBold(true);
    c.improvementBoxes[index(bold)]->setFont(font);
  }
  col->addLayout(checkList(boxes));
  col->addStretch(1);
}

void buildCivColumn(QWidget& parent, QHBoxLayout& columns, WindowControls& c) {
  QVBoxLayout* col = column(parent, columns, "columnCiv");
  col->addWidget(heading(parent, Section::Civilization));
  QStringList civs;
  for (const std::string_view name : kCivNames) civs << qs(name);
  c.civilizationList = choiceList(parent, "cboCiv", civs);
  col->addWidget(c.civilizationList);
  col->addSpacing(4);
  col->addWidget(heading(parent, Section::Techs));
  col->addLayout(spinFieldRow(c.field(NumericField::Techs)));
  col->addSpacing(4);
  std::vector<QCheckBox*> boxes;
  for (int i = 0; i < kTechFlagCount; ++i) {
    c.techBoxes[i] = checkBox(parent, QStringLiteral("chkTech(%1)").arg(i), kTechCaptions[i]);
    boxes.push_back(c.techBoxes[i]);
  }
  col->addLayout(checkList(boxes));
  col->addStretch(1);
}

void buildTerrainColumn(QWidget& parent, QHBoxLayout& columns, WindowControls& c) {
  QVBoxLayout* col = column(parent, columns, "columnTerrain");
  col->addWidget(heading(parent, Section::Terrain));
  auto* terrain = new QGridLayout;
  terrain->setHorizontalSpacing(10);
  terrain->setVerticalSpacing(3);
  // The first kTerrainInFirstColumn entries of kTerrainOnScreen go down grid column 0, and the
  // rest go down column 1 from row 0. If kTerrainInFirstColumn were 6, entry 7 would land at row
  // 1, column 1.
  for (int i = 0; i < kTerrainCount; ++i) {
    const bool first = i < kTerrainInFirstColumn;
    const int row = first ? i : i - kTerrainInFirstColumn;
    terrain->addLayout(spinFieldRow(c.field(tileField(kTerrainOnScreen[i]))), row, first ? 0 : 1);
  }
  // This is the number of entries in the second grid column, so Roads and River share the first
  // row below them.
  const int roadsRow = kTerrainCount - kTerrainInFirstColumn;
  terrain->addLayout(spinFieldRow(c.field(NumericField::Roads)), roadsRow, 0);
  terrain->addLayout(spinFieldRow(c.field(NumericField::River)), roadsRow, 1);
  col->addLayout(terrain);

  col->addSpacing(4);
  col->addWidget(heading(parent, Section::MapSize));
  QStringList sizes;
  for (const MapDimensions& size : kMapSizes) sizes << qs(size.caption);
  c.mapSizeList = choiceList(parent, "cboMapSize", sizes);
  col->addWidget(c.mapSizeList);
  for (const NumericField f : {NumericField::MapWidth, NumericField::MapHeight}) {
    const SpinFieldWidgets& w = c.field(f);
    // Hidden for a fixed map size without moving what lies below.
    for (QWidget* part :
         {static_cast<QWidget*>(w.edit), static_cast<QWidget*>(w.spinner), static_cast<QWidget*>(w.caption)}) {
      // Each of the three parts gets the policy, since each may be hidden on its own; a hidden
      // part still holds its size in the row.
      QSizePolicy policy = part->sizePolicy();
      policy.setRetainSizeWhenHidden(true);
      part->setSizePolicy(policy);
    }
    col->addLayout(spinFieldRow(w));
  }

  col->addSpacing(4);
  col->addWidget(heading(parent, Section::Continent));
  col->addLayout(spinFieldRow(c.field(NumericField::Continent)));
  col->addLayout(spinFieldRow(c.field(NumericField::ContinentSize)));
  col->addStretch(1);
}

void buildResultColumn(QWidget& parent, QHBoxLayout& columns, WindowControls& c) {
  QVBoxLayout* col = column(parent, columns, "columnResults");
  c.results = std::make_unique<ResultLabelWidgets>(&parent);
  col->addWidget(heading(parent, Section::Supply));
  c.results->addSideTo(Side::Supply, *col);
  col->addSpacing(6);
  col->addWidget(heading(parent, Section::Demand));
  c.results->addSideTo(Side::Demand, *col);
  col->addSpacing(6);
  col->addWidget(heading(parent, Section::Game));
  c.game = std::make_unique<GameAnswerBlockWidgets>(&parent);
  c.game->addTo(*col);
  col->addStretch(1);
}

QPushButton* button(QWidget& parent, const char* name, const char* caption, bool shown) {
  auto* b = new QPushButton(QString::fromLatin1(caption), &parent);
  b->setObjectName(QString::fromLatin1(name));
  b->setAutoDefault(false);
  if (!shown) b->hide();  // nothing ever shows it
  return b;
}

}  // namespace

WindowControls::WindowControls() = default;
WindowControls::~WindowControls() = default;

// Palette and font are set on contents before any child exists, so every control made below
// inherits them. The loop turns each index into a NumericField, so the enumerators must run from 0
// to kNumericFieldCount - 1.
void buildWindowContents(QWidget& contents, WindowControls& c) {
  applyWindowColours(contents);
  QFont font = contents.font();
  font.setStyleStrategy(QFont::PreferNoShaping);
  contents.setFont(font);
  for (int i = 0; i < kNumericFieldCount; ++i) c.fields[i] = makeSpinField(static_cast<NumericField>(i), &contents);

  auto* columns = new QHBoxLayout;
  columns->setSpacing(6);
  buildCityColumn(contents, *columns, c);
  buildCivColumn(contents, *columns, c);
  buildTerrainColumn(contents, *columns, c);
  buildResultColumn(contents, *columns, c);

  // Add City and Calculate are made hidden. The error label sits between two stretches, in the
  // middle of the row between Remove City and Calculate.
  c.removeCityButton = button(contents, "cmdRemove", "Remove City", true);
  c.addCityButton = button(contents, "cmdAdd", "Add City", false);
  c.calculateButton = button(contents, "cmdCalc", "Calculate Supply and Demand", false);
  c.calculationErrorLabel = new QLabel(&contents);
  c.calculationErrorLabel->setObjectName(QStringLiteral("lblCalcError"));
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(c.removeCityButton);
  buttons->addStretch(1);
  buttons->addWidget(c.addCityButton);
  buttons->addWidget(c.calculationErrorLabel);
  buttons->addStretch(1);
  buttons->addWidget(c.calculateButton);

  // Stretch 1 gives the columns all spare height; the button row keeps its natural height at the
  // bottom.
  auto* window = new QVBoxLayout(&contents);
  window->setContentsMargins(6, 6, 6, 6);
  window->setSpacing(6);
  window->addLayout(columns, 1);
  window->addLayout(buttons);
}

// Tab runs through the city list and fields, civilization, techs, terrain in on-screen order,
// roads, river, map size and dimensions, and continent. Then come all tech boxes, all improvement
// boxes and the three buttons, hidden ones included.
void setFocusOrder(const WindowControls& c) {
  std::vector<QWidget*> order{c.cityList};
  const auto addFields = [&](std::initializer_list<NumericField> fields) {
    for (const NumericField f : fields) order.push_back(c.field(f).edit);
  };
  addFields({NumericField::CityNumber, NumericField::CitySize, NumericField::CityX, NumericField::CityY});
  order.push_back(c.civilizationList);
  addFields({NumericField::Techs});
  for (const TerrainType t : kTerrainOnScreen) order.push_back(c.field(tileField(t)).edit);
  addFields({NumericField::Roads, NumericField::River});
  order.push_back(c.mapSizeList);
  addFields({NumericField::MapWidth, NumericField::MapHeight, NumericField::Continent, NumericField::ContinentSize});
  order.insert(order.end(), c.techBoxes.begin(), c.techBoxes.end());
  order.insert(order.end(), c.improvementBoxes.begin(), c.improvementBoxes.end());
  order.insert(order.end(), {c.removeCityButton, c.addCityButton, c.calculateButton});
  // Each neighbouring pair is chained once: n widgets give n - 1 setTabOrder calls, and a list of
  // one makes none.
  for (std::size_t i = 1; i < order.size(); ++i) QWidget::setTabOrder(order[i - 1], order[i]);
}

}  // namespace ledgerwick::ui
