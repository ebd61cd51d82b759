// "Since the last save": what changed between the saves the window follows,
// the newest first, with the best delivery for the new turn, and the one
// click that stops following.
#pragma once

#include <QDockWidget>
#include <QString>
#include <QStringList>

#include "compare/saved_game_comparison.h"

class QLabel;
class QListWidget;
class QPushButton;

namespace ledgerwick::ui {

class FollowPanel : public QDockWidget {
 public:
  explicit FollowPanel(QWidget* parent);

  // What is being followed: the folder, or nothing once following stopped.
  void setFolder(const QString& folder);
  // A save shown: its name, what changed since the one before (nothing for
  // the first) and the best delivery now.
  void addSave(const QString& file, const SavedGameComparison* sinceLast, int viewer, const QString& bestNow);
  // A save not shown, and why.
  void addNote(const QString& note);

  QPushButton& stopButton() { return *stop_; }
  // The entries as shown, the newest first: for the tests.
  QStringList lines() const;

 private:
  void addEntry(const QStringList& lines);

  QLabel* folder_;
  QPushButton* stop_;
  QListWidget* entries_;
};

}  // namespace ledgerwick::ui
