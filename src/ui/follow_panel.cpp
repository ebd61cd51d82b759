/*
 * Shows a dock that lists, newest first, what changed between followed saves and notes about saves
 * that were not shown, with a label naming the followed folder and a button to stop following.
 * addSave and addNote each build a block of lines and pass it to addEntry, which puts the block at
 * the top of the list with its first line bold and the rest indented. setFolder keeps the label
 * text and the stop button's enabled state in step with whether a folder is followed. lines()
 * reads the list back with the indent trimmed off.
 */
#include "ui/follow_panel.h"

#include <QFont>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTime>
#include <QVBoxLayout>

#include "compare/comparison_formats.h"
#include "core/utf8_text.h"

namespace ledgerwick::ui {
namespace {

// Both city names and event texts pass through withControlCharactersShown before they become Qt
// strings.
QString shown(const std::string& text) { return QString::fromStdString(withControlCharactersShown(text)); }

// The viewer's own cities first: they are what the player acts on.
QStringList cityLines(const SavedGameComparison& comparison, int viewer) {
  QStringList own;
  QStringList others;
  // Each event of each city becomes one "name: event" line, so a city with three events gives
  // three lines; within each group the comparison's order is kept.
  for (const CityChanges& city : comparison.cities) {
    for (const CityEvent& event : city.events) {
      (city.owner == viewer ? own : others) << QStringLiteral("%1: %2").arg(shown(city.name), shown(eventText(event)));
    }
  }
  // With no events at all this is empty, and addSave then shows "No city changed." instead.
  return own + others;
}

}  // namespace

FollowPanel::FollowPanel(QWidget* parent) : QDockWidget(QStringLiteral("Since the last save"), parent) {
  setObjectName(QStringLiteral("followPanel"));
  auto* body = new QWidget(this);
  auto* layout = new QVBoxLayout(body);
  folder_ = new QLabel(body);
  folder_->setObjectName(QStringLiteral("lblFollowing"));
  folder_->setWordWrap(true);
  stop_ = new QPushButton(QStringLiteral("Stop Following"), body);
  stop_->setObjectName(QStringLiteral("cmdStopFollowing"));
  entries_ = new QListWidget(body);
  entries_->setObjectName(QStringLiteral("lstSinceLastSave"));
  entries_->setWordWrap(true);
  layout->addWidget(folder_);
  layout->addWidget(entries_, 1);
  layout->addWidget(stop_);
  // Wide enough for a recomputed city's lists on two lines.
  body->setMinimumWidth(380);
  setWidget(body);
  // The panel starts in the not-following state, with the stop button disabled.
  setFolder({});
}

void FollowPanel::setFolder(const QString& folder) {
  // An empty folder means not following; the tooltip gets the folder as it is, so it is empty in
  // that case.
  folder_->setText(folder.isEmpty() ? QStringLiteral("Not following.") : QStringLiteral("Following %1").arg(folder));
  folder_->setToolTip(folder);
  stop_->setEnabled(!folder.isEmpty());
}

void FollowPanel::addEntry(const QStringList& lines) {
  // The newest on top, its heading first.
  for (qsizetype i = lines.size() - 1; i >= 0; --i) {
    auto* item = new QListWidgetItem(lines[i]);
    if (i == 0) {
      QFont bold = item->font();
      bold.setBold(true);
      item->setFont(bold);
    } else {
      // Lines after the heading get a four-space indent, which lines() strips again with
      // trimmed().
      item->setText(QStringLiteral("    ") + lines[i]);
    }
    // Each line goes in at row 0 while the loop walks backwards, so the block keeps its order
    // above older entries: for A, B, C, first C goes in, then B above it, then A above both.
    entries_->insertItem(0, item);
  }
}

void FollowPanel::addSave(const QString& file, const SavedGameComparison* sinceLast, int viewer,
                          const QString& bestNow) {
  QStringList lines;
  // This is the time the entry is added, not a time taken from the save file.
  const QString time = QTime::currentTime().toString(QStringLiteral("HH:mm:ss"));
  if (!sinceLast) {
    lines << QStringLiteral("%1 %2: following from here").arg(time, file);
    if (!bestNow.isEmpty()) lines << bestNow;  // the answer first, then what it rests on
  } else {
    // The first arg fills %1 and %2, and each later arg fills the lowest number left; for example,
    // a file x.sav with turns 40 to 41 gives "... x.sav: turn 40 -> 41 (1 turn)".
    lines << QStringLiteral("%1 %2: turn %3 -> %4 (%5 %6)")
                 .arg(time, file)
                 .arg(sinceLast->turnBefore)
                 .arg(sinceLast->turnAfter)
                 .arg(sinceLast->turns)
                 .arg(sinceLast->turns == 1 ? QStringLiteral("turn") : QStringLiteral("turns"));
    if (!bestNow.isEmpty()) lines << bestNow;
    const QStringList cities = cityLines(*sinceLast, viewer);
    lines << (cities.isEmpty() ? QStringList{QStringLiteral("No city changed.")} : cities);
    // Only the viewer's own player changes are listed; changes for every other player are left
    // out.
    for (const PlayerChanges& player : sinceLast->players) {
      if (player.player == viewer) lines << QString::fromStdString(playerText(player, sinceLast->standardAdvances));
    }
  }
  addEntry(lines);
}

void FollowPanel::addNote(const QString& note) {
  // A note is a one-line entry, so it shows as a bold heading with no indented lines.
  addEntry({QStringLiteral("%1 %2").arg(QTime::currentTime().toString(QStringLiteral("HH:mm:ss")), note)});
}

QStringList FollowPanel::lines() const {
  QStringList lines;
  // Row 0 is the heading of the newest entry.
  for (int i = 0; i < entries_->count(); ++i) lines << entries_->item(i)->text().trimmed();
  return lines;
}

}  // namespace ledgerwick::ui
