// The window's menus and what a desktop program does besides its form:
// the recent files, undo and redo, About, dropped files, and the question
// about unsaved changes before the window closes.
#include <QCloseEvent>
#include <QDialog>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QDir>
#include <QFileInfo>
#include <QMenuBar>
#include <QMessageBox>
#include <QMimeData>
#include <QSettings>
#include <QTimer>
#include <QUrl>

#include "ui/empire/empire_planner.h"
#include "ui/empire/empire_window.h"
#include "ui/file_commands.h"
#include "ui/help_page.h"
#include "ui/main_window.h"
#include "ui/recent_files.h"

namespace ledgerwick::ui {
namespace {

// Edits come in bursts: the Empire window catches up once they pause.
constexpr int kEmpireRefreshDelayMs = 300;

// The first local file of a drag, or nothing.
QString droppedFile(const QMimeData* data) {
  // Null data or a drag without URLs gives an empty string. Otherwise the first URL that is a
  // local path naming an existing regular file wins, so a folder dragged along with a saved game
  // is passed over.
  if (!data || !data->hasUrls()) return {};
  for (const QUrl& url : data->urls()) {
    if (url.isLocalFile() && QFileInfo(url.toLocalFile()).isFile()) return url.toLocalFile();
  }
  return {};
}

// An empty shortcut list leaves the entry without a key.
QAction* menuEntry(QMenu* menu, const char* name, const QString& caption, QList<QKeySequence> shortcuts) {
  QAction* action = menu->addAction(caption);
  action->setObjectName(QString::fromLatin1(name));
  action->setShortcuts(shortcuts);
  return action;
}

}  // namespace

// Load and Save use files_ as the connection's context, so they stop firing once files_ is
// destroyed. Follow toggles: following() picks between stopping and choosing a folder. The recent
// menu is rebuilt each time it is about to show, so it reflects files opened since.
void MainWindow::buildMenus() {
  QMenu* file = menuBar()->addMenu(QStringLiteral("&File"));
  file->setObjectName(QStringLiteral("mnuFile"));
  QAction* load = menuEntry(file, "mnuLoad", QStringLiteral("&Load"),
                            {QKeySequence(Qt::CTRL | Qt::Key_L), QKeySequence(Qt::CTRL | Qt::Key_O)});
  recentMenu_ = file->addMenu(QStringLiteral("Open &Recent"));
  recentMenu_->setObjectName(QStringLiteral("mnuRecent"));
  follow_ = menuEntry(file, "mnuFollow", QStringLiteral("&Follow Saved Games..."), {});
  QAction* save = menuEntry(file, "mnuSave", QStringLiteral("&Save"), {QKeySequence(Qt::CTRL | Qt::Key_S)});
  file->addSeparator();
  QAction* quit = menuEntry(file, "mnuQuit", QStringLiteral("&Quit"), {QKeySequence(Qt::CTRL | Qt::Key_Q)});
  connect(load, &QAction::triggered, files_, [this] { files_->load(); });
  connect(save, &QAction::triggered, files_, [this] { files_->save(); });
  connect(quit, &QAction::triggered, this, &QWidget::close);
  connect(follow_, &QAction::triggered, this, [this] { following() ? stopFollowing() : chooseFolderToFollow(); });
  connect(recentMenu_, &QMenu::aboutToShow, this, [this] { fillRecentMenu(); });
  fillRecentMenu();  // so that its shortcuts work before it was first opened

  QMenu* edit = menuBar()->addMenu(QStringLiteral("&Edit"));
  edit->setObjectName(QStringLiteral("mnuEdit"));
  undo_ = menuEntry(edit, "mnuUndo", QStringLiteral("&Undo"), {QKeySequence(Qt::CTRL | Qt::Key_Z)});
  redo_ = menuEntry(edit, "mnuRedo", QStringLiteral("&Redo"),
                    {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)});
  // Undo and redo run inside act, as choosing a city from the Empire window does.
  connect(undo_, &QAction::triggered, this, [this] { act([&] { form_.undo(); }); });
  connect(redo_, &QAction::triggered, this, [this] { act([&] { form_.redo(); }); });

  QMenu* view = menuBar()->addMenu(QStringLiteral("&View"));
  view->setObjectName(QStringLiteral("mnuView"));
  QAction* empire = menuEntry(view, "mnuEmpire", QStringLiteral("&Empire"), {QKeySequence(Qt::CTRL | Qt::Key_E)});
  // From the Empire window too, which has no menu of its own.
  empire->setShortcutContext(Qt::ApplicationShortcut);
  connect(empire, &QAction::triggered, this, [this] { showEmpire(); });

  QMenu* help = menuBar()->addMenu(QStringLiteral("&Help"));
  help->setObjectName(QStringLiteral("mnuHelp"));
  QAction* lists =
      menuEntry(help, "mnuListsHelp", QStringLiteral("The &Lists and the Plan"), {QKeySequence::HelpContents});
  // A new help page is made for each use. WA_DeleteOnClose frees it when closed, so repeated use
  // does not pile up hidden dialogs.
  connect(lists, &QAction::triggered, this, [this] {
    QDialog* page = makeListsHelp(this);
    page->setAttribute(Qt::WA_DeleteOnClose);
    page->show();
  });
  QAction* about = menuEntry(help, "mnuAbout", QStringLiteral("&About Ledgerwick"), {});
  connect(about, &QAction::triggered, this, [this] { showAbout(); });
}

// Rebuilds the whole menu from the recent list: the path at index 0, /games/ROME.SAV, becomes "&1
// ROME.SAV", with 1 as its accelerator while the menu is open. Each entry captures its path by
// value, so it opens that path even after the list changes. Clear is disabled on an empty list,
// and a cleared list shows when the menu next opens.
void MainWindow::fillRecentMenu() {
  recentMenu_->clear();
  const QStringList& paths = files_->recentFiles().paths();
  for (int i = 0; i < paths.size(); ++i) {
    const QString& path = paths[i];
    QAction* entry = recentMenu_->addAction(QStringLiteral("&%1 %2").arg(i + 1).arg(QFileInfo(path).fileName()));
    // C:\Games\ROME.SAV on Windows, as Explorer writes it.
    entry->setToolTip(QDir::toNativeSeparators(path));
    entry->setStatusTip(QDir::toNativeSeparators(path));
    connect(entry, &QAction::triggered, this, [this, path] { openFile(path); });
  }
  if (!paths.isEmpty()) recentMenu_->addSeparator();
  QAction* clear = recentMenu_->addAction(QStringLiteral("&Clear Menu"));
  clear->setEnabled(!paths.isEmpty());
  connect(clear, &QAction::triggered, this, [this] { files_->recentFiles().clear(); });
}

void MainWindow::showAbout() {
  QMessageBox::about(this, QStringLiteral("About Ledgerwick"),
                     QStringLiteral("<h3>Ledgerwick %1</h3>"
                                    "<p>Scores how much a city of Civilization II supplies and demands of each of the "
                                    "game's sixteen trade goods, keeps lists of cities, and imports every city of a "
                                    "saved game.</p>"
                                    "<p>Free software under the GNU General Public License, version 3 or (at your "
                                    "option) any later version. It comes with no warranty.</p>")
                         .arg(QStringLiteral(LEDGERWICK_VERSION)));
}

void MainWindow::openFile(const QString& path) { files_->open(path); }

// Makes the Empire window, its planner and the refresh timer once, on first need; later calls do
// nothing. The window is parented to this one. Its callback chooses the city in the form, then
// brings this window to the front. The single-shot timer's timeout runs refreshEmpire.
void MainWindow::makeEmpire() {
  if (!empire_) {
    // Double-clicking a city there shows it here.
    empire_ = new EmpireWindow(
        [this](int position) {
          act([&] { form_.chooseCity(position); });
          raise();
          activateWindow();
        },
        this);
    planner_ = std::make_unique<EmpirePlanner>(*empire_);
    planner_->setShownListener([this](const Empire* empire, const QString& problem) { planShown(empire, problem); });
    empireRefresh_ = new QTimer(this);
    empireRefresh_->setSingleShot(true);
    empireRefresh_->setInterval(kEmpireRefreshDelayMs);
    connect(empireRefresh_, &QTimer::timeout, this, [this] { refreshEmpire(); });
  }
}

// Refreshes at once instead of waiting for the timer, so the window opens on the form as it is
// now.
EmpireWindow& MainWindow::showEmpire() {
  makeEmpire();
  refreshEmpire();
  empire_->show();
  empire_->raise();
  empire_->activateWindow();
  return *empire_;
}

// The store and world are copied into members, and the planner is handed those members rather than
// the form's own. A plan problem shows the problem instead of a plan, though the copies are still
// taken.
void MainWindow::refreshEmpire() {
  empireRefresh_->stop();  // this refresh serves the edits it waited for
  empireStore_ = form_.store();
  empireWorld_ = form_.savedWorld();
  if (!form_.planProblem().empty()) return planner_->showNoPlan(form_.planProblem());
  planner_->plan(empireStore_, empireWorld_);
}

// True before the Empire window was ever made, since there is no timer yet. Afterwards it is true
// only when no refresh is pending and the planner reports ready.
bool MainWindow::empireReady() const { return !empireRefresh_ || (!empireRefresh_->isActive() && planner_->ready()); }

// allowReplacingList settles unsaved changes; when it refuses, the ignored event keeps the window
// open. Geometry is written only on a close that goes ahead, and only when settings exist.
void MainWindow::closeEvent(QCloseEvent* event) {
  if (!files_->allowReplacingList()) {
    event->ignore();
    return;
  }
  if (settings_) settings_->setValue(kGeometryKey, saveGeometry());
  event->accept();
}

// Without a local file the event is left unaccepted, so the drag is refused.
void MainWindow::dragEnterEvent(QDragEnterEvent* event) {
  if (!droppedFile(event->mimeData()).isEmpty()) event->acceptProposedAction();
}

void MainWindow::dropEvent(QDropEvent* event) {
  const QString path = droppedFile(event->mimeData());
  if (path.isEmpty()) return;
  event->acceptProposedAction();
  // Opened once the drop is over: the file may ask questions of its own.
  QMetaObject::invokeMethod(
      this, [this, path] { openFile(path); }, Qt::QueuedConnection);
}

}  // namespace ledgerwick::ui
