// Help > The Lists and the Plan: what the lists a city shows are and what
// the caravan plan's columns mean, in a player's words.
#pragma once

class QDialog;
class QWidget;

namespace ledgerwick::ui {

// The page as a window of its own, not modal, so the player can read it
// beside the tables it explains.
QDialog* makeListsHelp(QWidget* parent);

}  // namespace ledgerwick::ui
