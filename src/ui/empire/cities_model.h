// The "Cities" table of the Empire window: every city of the list with its
// size, trade, the program's Final lists and the game's own lists.  The
// player's own cities come first; a proxy sorts and filters.
#pragma once

#include <QAbstractTableModel>
#include <QSortFilterProxyModel>
#include <vector>

#include "empire/empire.h"

namespace ledgerwick::ui {

class CitiesModel : public QAbstractTableModel {
 public:
  enum Column { Name, Civilization, Size, Continent, Trade, FinalSupply, FinalDemand, GameSupply, GameDemand,
                NextRecompute, kColumnCount };
  static constexpr int kOwnRole = Qt::UserRole;       // bool: the planning player's city
  static constexpr int kPositionRole = Qt::UserRole + 1;  // int: its position in the window's list

  explicit CitiesModel(QObject* parent = nullptr) : QAbstractTableModel(parent) {}

  void setEmpire(const Empire& empire);

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

 private:
  std::vector<EmpireCity> cities_;  // own cities first, then by city number
  bool savedGame_ = false;
};

// Sorts by the column clicked (numbers as numbers) and keeps the rows
// whose text holds the filter; optionally only the player's own cities.
class CitiesFilter : public QSortFilterProxyModel {
 public:
  explicit CitiesFilter(QObject* parent = nullptr);
  void setOwnOnly(bool ownOnly);

 protected:
  bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;

 private:
  bool ownOnly_ = false;
};

}  // namespace ledgerwick::ui
