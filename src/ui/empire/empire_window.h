// The Empire window (View > Empire): every city side by side ("Cities"),
// the caravan plan with its reverse question and who supplies and demands a
// good ("Caravans"), and the known world with the best routes ("Map").
#pragma once

#include <QWidget>
#include <functional>
#include <memory>

#include "empire/empire.h"

class QComboBox;
class QLabel;
class QProgressBar;
class QSpinBox;
class QStackedWidget;
class QStringListModel;
class QTabWidget;
class QTableView;

namespace ledgerwick::ui {

class CitiesFilter;
class CitiesModel;
class EmpireMap;
class PlanModel;
class DeliveryWays;
class TableSorter;

class EmpireWindow : public QWidget {
 public:
  // showCity shows the city at a position of the window's list in the main window.
  explicit EmpireWindow(std::function<void(int position)> showCity, QWidget* parent = nullptr);
  ~EmpireWindow() override;

  void setEmpire(std::shared_ptr<const Empire> empire);
  // Why there is no empire to show (an empty text clears it).
  void setProblem(const QString& problem);
  // Whether a newer plan than the one shown is being made.
  void setPlanning(bool planning);

  QTabWidget& tabs() { return *tabs_; }

  // The size the window opens at: what its tables want, its frame within
  // 90% of the screen's room.
  static QSize openingSize(const QRect& available);

 private:
  QWidget* buildCitiesTab();
  QWidget* buildCaravansTab();
  void fillChoices();
  void showPlan();
  // Fits the columns to their content, none wider than a long name.
  static void fitColumns(QTableView& view);
  void showTradersOf(int good);
  // Draws the delivery of the Caravans table's current row on the map.
  void showChosenWay(const QModelIndex& current);
  // A city clicked on the map: the Caravans tab plans from it, or to it.
  void chooseCity(int cityNumber, bool asDestination);

  std::function<void(int)> showCity_;
  std::shared_ptr<const Empire> empire_;
  std::unique_ptr<DeliveryWays> ways_;  // before the plan's model, which reads it
  QTabWidget* tabs_;
  QLabel* summary_;
  QProgressBar* planning_;
  CitiesModel* cities_;
  CitiesFilter* citiesFilter_;
  QTableView* citiesView_;
  QComboBox* from_;
  QComboBox* good_;
  QComboBox* to_;
  QSpinBox* top_;
  QComboBox* rank_;
  QLabel* bestNow_;
  PlanModel* plan_;
  TableSorter* planSorter_;
  QStackedWidget* planPlace_;  // the table, or why it is empty
  QTableView* planView_;
  QLabel* emptyPlan_;
  QLabel* tradersCaption_;
  QWidget* traders_;
  QStringListModel* suppliers_;
  QStringListModel* demanders_;
  EmpireMap* map_;
};

}  // namespace ledgerwick::ui
