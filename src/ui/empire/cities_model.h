// The "Cities" table of the Empire window: every city of the list with its
// size, trade, the game's own lists (stored, next, estimated) and then the
// program's Final lists.  The player's own cities come first; a proxy sorts
// and filters.
#pragma once

#include <QAbstractTableModel>
#include <vector>

#include "empire/empire.h"
#include "ui/empire/table_sorter.h"

namespace ledgerwick::ui {

class CitiesModel : public QAbstractTableModel {
 public:
  enum Column { Name, Civilization, Size, Continent, Trade, StoredSupply, StoredDemand, NextRecompute, NextSupply,
                NextDemand, EstimatedSupply, EstimatedDemand, FinalSupply, FinalDemand, kColumnCount };
  static constexpr int kOwnRole = Qt::UserRole;       // bool: the planning player's city
  static constexpr int kPositionRole = Qt::UserRole + 1;  // int: its position in the window's list

  explicit CitiesModel(QObject* parent = nullptr) : QAbstractTableModel(parent) {}

  void setEmpire(const Empire& empire);
  // Whether a column holds anything for this empire (a city list has no
  // stored lists, no schedule and no forecast).
  bool columnUsed(int column) const;

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

 private:
  struct Row {
    EmpireCity city;
    std::optional<GameLists> next;  // the rule's forecast for the next recompute
  };
  QVariant text(const Row& row, int column) const;

  std::vector<Row> rows_;  // own cities first, then by city number
  bool savedGame_ = false;
};

// Keeps the rows whose text holds the filter; optionally only the player's
// own cities.
class CitiesFilter : public TableSorter {
 public:
  explicit CitiesFilter(QObject* parent = nullptr);
  void setOwnOnly(bool ownOnly);

 protected:
  bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;

 private:
  bool ownOnly_ = false;
};

}  // namespace ledgerwick::ui
