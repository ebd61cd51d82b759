// Shared by the widget tests.
#pragma once

#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <functional>

namespace ledgerwick::ui::testing {

// Runs action on the modal dialog of type Dialog as soon as it is shown.
// The action must close the dialog; checks belong after the command that
// opened it, since a failed check inside would leave the dialog open.
template <typename Dialog>
void whenModalOpens(std::function<void(Dialog&)> action) {
  auto* poll = new QTimer;
  poll->setInterval(5);
  QObject::connect(poll, &QTimer::timeout, [poll, action] {
    auto* dialog = qobject_cast<Dialog*>(QApplication::activeModalWidget());
    if (!dialog || !dialog->isVisible()) return;
    poll->stop();
    poll->deleteLater();
    action(*dialog);
  });
  poll->start();
}

}  // namespace ledgerwick::ui::testing
