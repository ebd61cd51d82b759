/*
 * Builds the help window that explains the city lists and the caravan plan. The text is a fixed
 * HTML page held in one raw string and shown in a QTextBrowser, with a Close button below it.
 * makeListsHelp builds the dialog but does not show it, so the caller decides when to show it.
 * With a parent, Qt deletes the dialog along with that parent. Closing only hides the dialog,
 * since delete-on-close is not set, so the same dialog can be shown again.
 */
#include "ui/help_page.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace ledgerwick::ui {
namespace {

// A raw string lets the HTML keep its quotes and line breaks unescaped; it is read as UTF-8 below,
// and entities such as &mdash; are resolved by the text browser.
constexpr auto kPage = R"(<h3>The lists</h3>
<p>Each city supplies three goods and demands three. A caravan pays most when it brings a good its destination
demands.</p>
<dl>
<dt><b>Stored</b></dt><dd>The lists the saved game keeps for the city now: what the game itself uses. A good in
parentheses is already carried by a route (supply) or already delivered (demand).</dd>
<dt><b>Next</b></dt><dd>What the game's rule will list when the game next recomputes the city's lists (every few
turns; "Recompute in" says when), worked out from the city as saved. It is a forecast: the city may grow or change
before.</dd>
<dt><b>Estimated</b></dt><dd>The game's rule worked out from the city's fields in this program. The fields hold
only the tiles you have seen and no routes, so it is an estimate. The plan of a city list uses it.</dd>
<dt><b>Final</b></dt><dd>The program's own scores: the top three of each side and the WildCard. The game never
uses them; the plan does only for a city of a list whose fields hold what the game's rule cannot work from.</dd>
</dl>
<p>The plan of a saved game uses the Stored lists for a delivery that arrives before the next recompute, and the
Next lists for one that arrives after it.</p>
<h3>The caravan plan</h3>
<dl>
<dt><b>Payment</b> (on arrival)</dt><dd>The gold paid when the unit gets there, and as many beakers. It counts the
demand as it will be then. "at least" where the game may pay up to 9 more; point at it for the payment were the
unit there now.</dd>
<dt><b>Gold/turn</b></dt><dd>The payment on arrival for each turn of travel: the better use of a unit's time.</dd>
<dt><b>Turns</b></dt><dd>The turn during which the unit surely gets there, this turn being 1; in parentheses the
turn it may get there with luck. "&mdash;" where it cannot get there at all.</dd>
<dt><b>Arrives</b></dt><dd>Whether the unit gets there before the destination's next recompute or after it; after
it, the figures rest on the Next lists.</dd>
<dt><b>Demanded on arrival</b></dt><dd>The good, when the destination still demands it as the unit gets there.
Only then does the payment get the demand bonus.</dd>
<dt><b>Estimate</b> and estimates</dt><dd>What a payment rests on that the file does not hold (a city list has
no base trade, routes or map); point at it to see what. A time by sea or by airlift is an estimate too, and so is
every time of a city list.</dd>
</dl>
<p>The line above the plan names its best delivery, the one to send now: the highest payment on arrival, of equal
ones the fewer turns (or the most gold per turn, when that is the ranking chosen).</p>)";

}  // namespace

QDialog* makeListsHelp(QWidget* parent) {
  auto* dialog = new QDialog(parent);
  dialog->setObjectName(QStringLiteral("listsHelp"));
  dialog->setWindowTitle(QStringLiteral("The Lists and the Plan - Ledgerwick"));
  auto* text = new QTextBrowser(dialog);
  // setHtml renders the page as rich text, with its headings and definition lists.
  text->setHtml(QString::fromUtf8(kPage));
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, dialog);
  // Close in a button box has the reject role, so its rejected signal is the one to connect.
  QObject::connect(buttons, &QDialogButtonBox::rejected, dialog, &QDialog::close);
  auto* layout = new QVBoxLayout(dialog);
  layout->addWidget(text);
  layout->addWidget(buttons);
  // This is only the starting size; the layout follows the window when the user resizes it.
  dialog->resize(560, 520);
  return dialog;
}

}  // namespace ledgerwick::ui
