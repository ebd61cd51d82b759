// The empire table: every city of the file side by side, own cities first,
// sortable by any column and filtered as the player types.  Choosing a row
// (a click, or Enter) shows that city.
import { listText } from './text.js';
import { compareBy, markSorted, nextDirection, sortHeader } from './sorting.js';

// The game's lists come before the program's own Final lists: they are what
// the game pays by.  Each list says where it comes from (`lists`, as the
// session's listsFrom names it), so the header can say which the plan uses.
const kColumns = [
  { key: 'cityNumber', title: 'No.', numeric: true, firstDirection: 1,
    tip: "The city's number: its slot in the saved game, its place in a city list" },
  { key: 'name', title: 'City', value: (city) => city.label,
    tip: 'The city, with its civilization and number where that tells it apart' },
  { key: 'civName', title: 'Civilization' },
  { key: 'size', title: 'Size', numeric: true, unseen: true },
  { key: 'continent', title: 'Continent', numeric: true, unseen: true,
    tip: 'The continent (landmass) the city stands on' },
  { key: 'baseTrade', title: 'Trade', numeric: true,
    tip: "The city's base trade in the saved game: the trade of its tiles less corruption, routes not counted" },
  { key: 'storedSupply', title: "Game's supply", list: (city) => city.stored?.supply, lists: 'game',
    tip: 'The supplied goods the saved game stores; a good in parentheses is already carried' },
  { key: 'storedDemand', title: "Game's demand", list: (city) => city.stored?.demand, lists: 'game',
    tip: 'The demanded goods the saved game stores; a good in parentheses is already delivered' },
  { key: 'ruleSupply', title: "Rule's supply", list: (city) => city.rule?.supply, estimated: true, lists: 'rule',
    tip: "What the game's own rule lists as supplied: from the saved game, or ≈ estimated from the city's fields" },
  { key: 'ruleDemand', title: "Rule's demand", list: (city) => city.rule?.demand, estimated: true, lists: 'rule',
    tip: "What the game's own rule lists as demanded: from the saved game, or ≈ estimated from the city's fields" },
  { key: 'finalSupply', title: 'Final supply (this program)', lists: 'calculation',
    tip: "This program's own Final supply list, from its scores" },
  { key: 'finalDemand', title: 'Final demand (this program)', lists: 'calculation',
    tip: "This program's own Final demand list, from its scores" },
  { key: 'nextRecomputeIn', title: 'Recompute', numeric: true,
    tip: "Turns until the game recomputes the city's lists" },
];

const valueOf = (column, city) => {
  if (column.unseen && !city.seen) return null;
  if (column.list) return listText(column.list(city));
  return column.value ? column.value(city) : city[column.key];
};

// The window's order: own cities first, then by number.
const byOwnThenNumber = (a, b) => Number(b.own) - Number(a.own) || a.cityNumber - b.cityNumber;

// Where the plan takes most cities' lists from: "game", "rule" or "calculation".
function listsOfThePlan(cities) {
  const counts = new Map();
  for (const city of cities) counts.set(city.listsFrom, (counts.get(city.listsFrom) ?? 0) + 1);
  return [...counts].sort((a, b) => b[1] - a[1])[0]?.[0] ?? null;
}

export class EmpireTable {
  constructor(table, { filter, ownOnly, count, onChoose }) {
    this.table = table;
    this.body = table.tBodies[0];
    this.filter = filter;
    this.ownOnly = ownOnly;
    this.count = count;
    this.onChoose = onChoose;
    this.cities = [];
    this.sort = null;  // {column, direction}
    this.chosen = null;  // a position in the list
    this.columns = kColumns;
    filter.addEventListener('input', () => this.render());
    ownOnly.addEventListener('change', () => this.render());
    this.body.addEventListener('click', (event) => {
      const row = event.target.closest('tr');
      if (row) this.choose(Number(row.dataset.position));
    });
    this.body.addEventListener('keydown', (event) => this.onKey(event));
  }

  // The header names the lists the plan works from in this file.
  writeHeader(planLists) {
    const columns = kColumns.map((column) => (column.lists && column.lists === planLists
      ? { ...column, title: `${column.title} · the plan's`,
          tip: `${column.tip}.  The caravan plan works from these lists.` }
      : column));
    this.table.tHead.replaceChildren(sortHeader(columns, (column) => this.sortBy(column)));
    this.columns = columns;
  }

  show(empire) {
    this.cities = empire.cities;
    this.chosen = null;
    this.sort = null;
    this.writeHeader(listsOfThePlan(empire.cities));
    this.render();
  }

  sortBy(column) {
    this.sort = { column, direction: nextDirection(column, this.sort) };
    markSorted(this.table.tHead.rows[0], this.sort);
    this.render();
  }

  visibleCities() {
    const words = this.filter.value.trim().toLowerCase();
    const shown = this.cities.filter((city) => {
      if (this.ownOnly.checked && !city.own) return false;
      if (!words) return true;
      return kColumns.some((column) => String(valueOf(column, city) ?? '').toLowerCase().includes(words));
    });
    return shown.sort(this.sort ? compareBy(this.sort.column, this.sort.direction, valueOf, byOwnThenNumber)
      : byOwnThenNumber);
  }

  render() {
    const rows = this.visibleCities().map((city) => this.rowOf(city));
    this.body.replaceChildren(...rows);
    this.count.textContent = `${rows.length} of ${this.cities.length} cities`;
    this.markChosen();
  }

  rowOf(city) {
    const row = document.createElement('tr');
    row.dataset.cityNumber = city.cityNumber;
    row.dataset.position = city.position;
    row.tabIndex = -1;
    if (city.own) row.classList.add('own');
    for (const column of this.columns) {
      const cell = document.createElement('td');
      cell.dataset.column = column.key;
      cell.dataset.label = column.title;
      if (column.numeric) cell.classList.add('number');
      if (column.key === 'name') cell.classList.add('name');
      const value = valueOf(column, city);
      if (column.list) {
        const list = document.createElement('span');
        list.className = 'list';
        list.textContent = value;
        cell.append(list);
        if (column.estimated && city.rule?.estimate) cell.append(estimateMark());
      } else if (column.unseen && !city.seen) {
        cell.textContent = 'not seen';
        cell.classList.add('unseen');
        cell.title = 'A foreign city you have never seen: its size and continent are unknown';
      } else {
        cell.textContent = value ?? '';
      }
      row.append(cell);
    }
    return row;
  }

  choose(position) {
    this.chosen = position;
    this.markChosen();
    this.onChoose(position);
  }

  markChosen() {
    const rows = [...this.body.rows];
    for (const row of rows) row.setAttribute('aria-selected', String(Number(row.dataset.position) === this.chosen));
    // One row takes part in the Tab order; arrows move between rows.
    const current = rows.find((row) => Number(row.dataset.position) === this.chosen) ?? rows[0];
    if (current) current.tabIndex = 0;
  }

  onKey(event) {
    const row = event.target.closest('tr');
    if (!row) return;
    const moves = { ArrowDown: row.nextElementSibling, ArrowUp: row.previousElementSibling,
                    Home: this.body.rows[0], End: this.body.rows[this.body.rows.length - 1] };
    if (event.key in moves) {
      const next = moves[event.key];
      if (next) {
        row.tabIndex = -1;
        next.tabIndex = 0;
        next.focus();
      }
      event.preventDefault();
    } else if (event.key === 'Enter' || event.key === ' ') {
      this.choose(Number(row.dataset.position));
      event.preventDefault();
    }
  }
}

function estimateMark() {
  const mark = document.createElement('span');
  mark.className = 'estimate-mark';
  mark.title = "Estimated from the city's fields, which hold only the tiles the player has seen and no routes";
  mark.textContent = ' ≈';
  const words = document.createElement('span');
  words.className = 'visually-hidden';
  words.textContent = ' (estimate)';
  mark.append(words);
  return mark;
}
