// The caravan plan: every delivery the question allows (a home, a good, a
// destination, the best few per home and good), ranked best first over the
// whole empire by the core, with the best move as one line above it.  Any
// column sorts by a click on its header; the rows come 100 at a time, so a
// plan of thousands never holds the page up.  Who in the whole empire
// supplies and demands the good chosen is listed below.  The columns, their
// cells and sort keys are the core's (the window's table too): the page
// only draws them.
import { compareBy, markSorted, nextDirection, sortHeader } from './sorting.js';
import { element, listText } from './text.js';

const kPageRows = 100;
const kLargestTop = 999;
const kUsualTop = 5;

function option(value, text) {
  const made = element('option', text);
  made.value = value;
  return made;
}

const byLabel = (a, b) => a.label.localeCompare(b.label, undefined, { sensitivity: 'base' });

// A column's sort key of a delivery: null where it sorts last.
const valueOf = (column, delivery) => delivery.cells[column.index][1];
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
    this.columns = null;  // the core's, from its first answer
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
    if (this.columns) markSorted(this.table.tHead.rows[0], null);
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
    this.showColumns(plan.columns);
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

  // The header, once: every answer has the same columns.
  showColumns(columns) {
    if (this.columns) return;
    this.columns = columns.map((column, index) => ({ ...column, index }));
    this.table.tHead.replaceChildren(sortHeader(this.columns, (column) => this.sortBy(column)));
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
    delivery.cells.forEach(([text, , tip, estimate], k) => {
      const cell = row.cells[k];
      cell.textContent = text;
      if (tip) cell.title = tip;
      if (estimate) cell.append(estimateMark());
    });
    return row;
  }

  makeBlankRow() {
    const row = element('tr');
    row.tabIndex = 0;
    for (const column of this.columns) {
      const cell = element('td');
      cell.dataset.column = column.key;
      cell.dataset.label = column.title;
      if (column.card) cell.dataset.card = '';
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

// A mark for a figure resting on an estimate (the cell's title says on what).
function estimateMark() {
  const mark = element('span', ' ≈', 'estimate-mark');
  mark.append(element('span', ' (estimate)', 'visually-hidden'));
  return mark;
}
