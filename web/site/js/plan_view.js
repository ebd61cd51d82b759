// The caravan plan: every delivery the question allows (a home, a good, a
// destination, the best few per home and good), ranked best first over the
// whole empire by the core, with the best move as one line above it.  Any
// column sorts by a click on its header; the rows come 100 at a time, so a
// plan of thousands never holds the page up.  Who in the whole empire
// supplies and demands the good chosen is listed below.  The words for the
// travel are the window's.
import { compareBy, markSorted, nextDirection, sortHeader } from './sorting.js';
import { element, listText } from './text.js';

const kConnections = ['none', 'road', 'railroad'];
const kPageRows = 100;
const kLargestTop = 999;
const kUsualTop = 5;

function option(value, text) {
  const made = element('option', text);
  made.value = value;
  return made;
}

const byLabel = (a, b) => a.label.localeCompare(b.label, undefined, { sensitivity: 'base' });

const whereText = (delivery) =>
  `${delivery.otherContinent ? 'other' : 'same'} continent, ${delivery.ownCity ? 'own' : 'foreign'}`;

function demandedText(delivery) {
  if (delivery.demandMet) return '(yes): a route meets it';
  return delivery.demanded ? 'yes' : 'no';
}

function arrivesText(delivery) {
  if (delivery.arrivesBeforeRecompute === null) return '';
  return delivery.arrivesBeforeRecompute ? 'before the recompute' : 'after it (forecast)';
}

const goodText = (delivery) =>
  (delivery.onItsWay ? `${delivery.good} (${delivery.unit} on its way)` : delivery.good);

// The routes a city holding three already would drop for the new ones: the
// destination's for its route back, the home's for its new route.
function givenUpText(delivery) {
  const lines = [];
  if (delivery.replaces !== null) lines.push(`${delivery.toLabel}: its route to ${delivery.replacesLabel}`);
  if (delivery.homeReplaces !== null) lines.push(`home: its route to ${delivery.homeReplacesLabel}`);
  return lines.join('; ');
}

// Every column of the table: its value for sorting, and its cell.
const kColumns = [
  { key: 'rank', title: '#', numeric: true, firstDirection: 1, value: (d) => d.rank,
    tip: 'The place in the best-first order of the whole empire; click to go back to it' },
  { key: 'from', title: 'From', value: (d) => d.fromLabel },
  { key: 'good', title: 'Good', value: goodText },
  { key: 'to', title: 'To', value: (d) => d.toLabel },
  { key: 'payment', title: 'Payment', numeric: true, value: (d) => d.paymentOnArrival, fill: fillPayment,
    tip: 'Gold paid when the unit gets there, and as many beakers: the demand bonus counts only if the ' +
      'destination still demands the good then; ≈ marks an estimate. Point at a payment for what it would be ' +
      'were the unit there now' },
  { key: 'perTurn', title: 'Gold/turn', numeric: true, value: (d) => d.paymentPerTurn,
    tip: 'The payment on arrival for each turn of travel' },
  { key: 'turns', title: 'Turns', numeric: true, value: (d) => d.turns, fill: fillTurns,
    tip: 'The turn during which the unit surely gets there, turn 1 being this one; in parentheses the turn with ' +
      "every chance step won. Searched over the saved game's map; a sea leg, an airlift and every time from a " +
      'city list (no map: from the distance) are estimates, marked ≈' },
  { key: 'arrives', title: 'Arrives', value: arrivesText,
    tip: "Whether the unit gets there before the destination's lists are next recomputed; after it, the demand " +
      "on arrival is the game's rule's forecast" },
  { key: 'demanded', title: 'Demanded', value: demandedText,
    tip: 'Whether the destination demands the good now; in parentheses when a route already meets that demand' },
  { key: 'demandedOnArrival', title: 'Demanded on arrival', value: (d) => (d.demandedOnArrival ? 'yes' : 'no'),
    tip: 'Whether the destination demands the good when the unit gets there; only then does the payment get ' +
      'the demand bonus' },
  { key: 'distance', title: 'Distance', numeric: true, value: (d) => d.distance,
    tip: 'The distance as the game measures it' },
  { key: 'where', title: 'Where', value: whereText },
  { key: 'road', title: 'Road', value: (d) => kConnections[d.connection] ?? '',
    tip: 'The road or railroad the game would find between the two' },
  { key: 'route', title: 'Route', numeric: true, value: (d) => d.routeValue,
    tip: "Trade per turn of the home's new trade route" },
  { key: 'routeBack', title: 'Route back', numeric: true, value: (d) => d.reverseRouteValue,
    tip: "Trade per turn of the destination's route back" },
  { key: 'givesUp', title: 'Gives up', value: givenUpText,
    tip: 'A city that already holds three routes gives one up for the new one: the destination for its route ' +
      'back, or the home' },
];

const valueOf = (column, delivery) => column.value(delivery);
const byRank = (a, b) => a.rank - b.rank;

export class PlanView {
  // askPlan(question) answers with the session's plan; say(text) tells the
  // player something where the plan's controls are; onShown(deliveries,
  // chosen) hears which rows are on the page (for the map).
  constructor(root, { askPlan, say, onShown }) {
    this.askPlan = askPlan;
    this.say = say;
    this.onShown = onShown;
    this.from = root.querySelector('#plan-from');
    this.good = root.querySelector('#plan-good');
    this.to = root.querySelector('#plan-to');
    this.top = root.querySelector('#plan-top');
    this.topUsed = root.querySelector('#plan-top-used');
    this.rank = root.querySelector('#plan-rank');
    this.bestNow = root.querySelector('#best-now');
    this.summary = root.querySelector('#plan-summary');
    this.table = root.querySelector('#plan-table');
    this.rows = this.table.tBodies[0];
    this.more = root.querySelector('#plan-more');
    this.goodLists = root.querySelector('#good-lists');
    this.suppliers = root.querySelector('#suppliers');
    this.demanders = root.querySelector('#demanders');
    this.deliveries = [];
    this.sort = null;
    this.shown = 0;
    this.chosen = null;  // the delivery picked out in the table
    this.table.tHead.replaceChildren(sortHeader(kColumns, (column) => this.sortBy(column)));
    for (const control of [this.from, this.good, this.to, this.rank]) {
      control.addEventListener('change', () => this.update());
    }
    this.top.addEventListener('change', () => this.update());
    root.querySelector('#plan-form').addEventListener('submit', (event) => {
      event.preventDefault();
      this.update();
    });
    this.more.addEventListener('click', () => this.showMore());
    this.rows.addEventListener('click', (event) => {
      const row = event.target.closest('tr');
      if (row) this.choose(Number(row.dataset.rank));
    });
    this.rows.addEventListener('keydown', (event) => {
      const row = event.target.closest('tr');
      if (row && (event.key === 'Enter' || event.key === ' ')) {
        this.choose(Number(row.dataset.rank));
        event.preventDefault();
      }
    });
  }

  show(empire) {
    this.goods = empire.goods;
    const own = empire.cities.filter((city) => city.own).sort(byLabel);
    const everyCity = [...empire.cities].sort(byLabel);
    this.ownCities = new Set(own.map((city) => city.cityNumber));
    this.labels = new Map(empire.cities.map((city) => [city.cityNumber, city.label]));
    this.from.replaceChildren(option('-1', 'Every own city'),
      ...own.map((city) => option(city.cityNumber, city.label)));
    this.good.replaceChildren(option('-1', 'Every good'), ...empire.goods.map((good, k) => option(k, good)));
    this.to.replaceChildren(option('-1', 'Every destination'),
      ...everyCity.map((city) => option(city.cityNumber, city.label)));
    this.sort = null;
    markSorted(this.table.tHead.rows[0], null);
    this.say('');
    return this.update();
  }

  // Plans from this home (a city number), when it is one of the player's.
  planFrom(cityNumber) {
    if (!this.ownCities.has(cityNumber)) return false;
    this.from.value = String(cityNumber);
    this.to.value = '-1';
    this.update();
    return true;
  }

  // Who should send what to this city.
  planTo(cityNumber) {
    this.to.value = String(cityNumber);
    this.from.value = '-1';
    this.update();
  }

  // The count of best destinations per home and good, kept to what the plan
  // takes; the box shows the count used.
  topCount() {
    const asked = Number(this.top.value);
    const used = Number.isFinite(asked) && this.top.value.trim() !== ''
      ? Math.max(1, Math.min(kLargestTop, Math.round(asked))) : kUsualTop;
    if (String(used) !== this.top.value) {
      this.say(`Best takes 1 to ${kLargestTop} per home and good: ${used} used.`);
      this.top.value = String(used);
    }
    this.topUsed.textContent = `${used} per home and good`;
    return used;
  }

  question() {
    return {
      from: Number(this.from.value), good: Number(this.good.value), to: Number(this.to.value),
      top: this.topCount(), rank: Number(this.rank.value),
    };
  }

  update() {
    const question = this.question();
    // "Who should send what there" ranks every sender; the best few per home do not apply.
    this.top.disabled = question.to >= 0;
    this.rank.disabled = question.to >= 0;
    const plan = this.askPlan(question);
    this.deliveries = plan.deliveries;
    this.deliveries.forEach((delivery, k) => { delivery.rank = k + 1; });
    this.chosen = null;
    this.bestNow.textContent = plan.bestNow;
    const units = new Set(plan.deliveries.map((delivery) => delivery.unit));
    this.summary.textContent = plan.deliveries.length
      ? `${plan.deliveries.length} deliveries by ${[...units].join(' and ')}, best first; ` +
        'the payment is gold, and as many beakers.'
      : '';
    this.render();
    this.showGoodLists(plan, question.good);
    return plan;
  }

  sortBy(column) {
    this.sort = { column, direction: nextDirection(column, this.sort) };
    markSorted(this.table.tHead.rows[0], this.sort);
    this.render();
  }

  ordered() {
    if (!this.sort) return this.deliveries;
    return [...this.deliveries].sort(compareBy(this.sort.column, this.sort.direction, valueOf, byRank));
  }

  // The first page of rows in the order asked for.
  render() {
    this.order = this.ordered();
    this.shown = 0;
    this.rows.replaceChildren();
    this.showMore();
  }

  showMore() {
    const next = this.order.slice(this.shown, this.shown + kPageRows);
    this.rows.append(...next.map((delivery) => this.rowOf(delivery)));
    this.shown += next.length;
    const left = this.order.length - this.shown;
    this.more.hidden = left <= 0;
    this.more.textContent = `Show ${Math.min(left, kPageRows)} more (${this.shown} of ${this.order.length} shown)`;
    this.tellShown();
  }

  tellShown() {
    this.onShown?.(this.order.slice(0, this.shown), this.chosen);
  }

  // A row: a copy of one made once, its cells filled in (thousands of
  // rows are made this way many times faster than cell by cell).
  rowOf(delivery) {
    this.blankRow ??= this.makeBlankRow();
    const row = this.blankRow.cloneNode(true);
    row.dataset.from = delivery.from;
    row.dataset.to = delivery.to;
    row.dataset.good = delivery.good;
    row.dataset.rank = delivery.rank;
    row.setAttribute('aria-selected', String(delivery === this.chosen));
    kColumns.forEach((column, k) => {
      const cell = row.cells[k];
      if (column.fill) column.fill(cell, delivery);
      else cell.textContent = valueOf(column, delivery) ?? '';
    });
    return row;
  }

  makeBlankRow() {
    const row = element('tr');
    row.tabIndex = 0;
    for (const column of kColumns) {
      const cell = element('td');
      cell.dataset.column = column.key;
      cell.dataset.label = column.title;
      if (column.numeric) cell.classList.add('number');
      row.append(cell);
    }
    return row;
  }

  // A row picked out: the map draws its line over the others.
  choose(rank) {
    this.chosen = this.deliveries.find((delivery) => delivery.rank === rank) ?? null;
    for (const row of this.rows.rows) row.setAttribute('aria-selected', String(Number(row.dataset.rank) === rank));
    this.tellShown();
  }

  showGoodLists(plan, good) {
    this.goodLists.hidden = good < 0;
    if (good < 0) return;
    const name = this.goods[good];
    const holding = (side) => plan.cities
      .filter((city) => city[side].some((entry) => entry === name || entry === `(${name})`))
      .map((city) => (city[side].includes(name) ? city.label : `(${city.label})`));
    this.goodLists.querySelector('#suppliers-title').textContent = `Who supplies ${name}`;
    this.goodLists.querySelector('#demanders-title').textContent = `Who demands ${name}`;
    this.suppliers.textContent = listText(holding('supply')) || 'No city.';
    this.demanders.textContent = listText(holding('demand')) || 'No city.';
  }
}

// A mark for a figure resting on an estimate, its reason in its title.
function estimateMark(reason) {
  const mark = element('span', ' ≈', 'estimate-mark');
  mark.title = reason;
  mark.append(element('span', ' (estimate)', 'visually-hidden'));
  return mark;
}

// The payment on arrival; the payment were the unit there now in the title where it differs.
function fillPayment(cell, delivery) {
  const amount = (atLeast, payment) => (atLeast ? `at least ${payment}` : String(payment));
  cell.textContent = amount(delivery.atLeastOnArrival, delivery.paymentOnArrival);
  const notes = [];
  if (delivery.atLeastOnArrival) notes.push('The game may pay up to 9 more');
  if (delivery.paymentOnArrival !== delivery.payment || delivery.atLeastOnArrival !== delivery.atLeast) {
    notes.push(`${amount(delivery.atLeast, delivery.payment)} were it there now`);
  }
  if (notes.length) cell.title = notes.join('. ');
  if (delivery.estimate) {
    cell.append(estimateMark(`An estimate: it rests on ${delivery.estimates.join(', ')}, which the file does not hold`));
  }
}

// "7", "7 (5 with luck)", "16 by sea"; a dash where the unit cannot get there.
function turnsText(delivery) {
  if (delivery.turns === null) return '—';
  let text = String(delivery.turns);
  if (delivery.turnsAtBest !== delivery.turns) text += ` (${delivery.turnsAtBest} with luck)`;
  if (delivery.travel !== 'land') text += ` by ${delivery.travel}`;
  return text;
}

// What the turns rest on, in the window's words.
function travelNotes(delivery) {
  if (delivery.turns === null) {
    return ['Cannot get there: no way by land, no ship to sail and no airlift between Airports.'];
  }
  const notes = [`There during turn ${delivery.turns} at the latest, turn 1 being this one` +
    (delivery.turnsAtBest !== delivery.turns
      ? `; during turn ${delivery.turnsAtBest} with every chance step won.` : '.')];
  const estimates = {
    land: 'No map: the turns are estimated from the distance.',
    sea: 'The sea leg is an estimate: your fastest ship, one move per Ocean tile.',
    air: 'The airlift is an estimate.',
  };
  if (delivery.travelEstimate) notes.push(estimates[delivery.travel]);
  if (delivery.unexplored) {
    notes.push("The way crosses tiles you have never seen: the turns read them from the saved game's map.");
  }
  return notes;
}

function fillTurns(cell, delivery) {
  cell.textContent = turnsText(delivery);
  const notes = travelNotes(delivery);
  cell.title = notes.join('\n');
  if (delivery.travelEstimate) cell.append(estimateMark(notes.slice(1).join(' ')));
}
