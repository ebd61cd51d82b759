// The empire table: every city of the file side by side, own cities first,
// sortable by any column and filtered as the player types.  Choosing a row
// (a click, or Enter) shows that city.
import { listText } from './text.js';

const kColumns = [
  { key: 'cityNumber', title: 'No.', numeric: true,
    tip: "The city's number: its slot in the saved game, its place in a city list" },
  { key: 'name', title: 'City' },
  { key: 'civName', title: 'Civilization' },
  { key: 'size', title: 'Size', numeric: true },
  { key: 'continent', title: 'Continent', numeric: true, tip: 'The continent (landmass) the city stands on' },
  { key: 'baseTrade', title: 'Trade', numeric: true,
    tip: "The city's base trade in the saved game: the trade of its tiles less corruption, routes not counted" },
  { key: 'finalSupply', title: 'Final supply', tip: "The program's own Final supply list" },
  { key: 'finalDemand', title: 'Final demand', tip: "The program's own Final demand list" },
  { key: 'storedSupply', title: 'Game supply', list: (city) => city.stored?.supply,
    tip: 'The supplied goods the saved game stores; a good in parentheses is already carried' },
  { key: 'storedDemand', title: 'Game demand', list: (city) => city.stored?.demand,
    tip: 'The demanded goods the saved game stores; a good in parentheses is already delivered' },
  { key: 'ruleSupply', title: 'Rule supply', list: (city) => city.rule?.supply, estimated: true,
    tip: "What the game's own rule lists as supplied: from the saved game, or ≈ estimated from the city's fields" },
  { key: 'ruleDemand', title: 'Rule demand', list: (city) => city.rule?.demand, estimated: true,
    tip: "What the game's own rule lists as demanded: from the saved game, or ≈ estimated from the city's fields" },
  { key: 'nextRecomputeIn', title: 'Recompute', numeric: true,
    tip: "Turns until the game recomputes the city's lists" },
];

const valueOf = (column, city) => (column.list ? listText(column.list(city)) : city[column.key]);

// The window's order: own cities first, then by number.
const byOwnThenNumber = (a, b) => Number(b.own) - Number(a.own) || a.cityNumber - b.cityNumber;

function compareBy(column, direction) {
  return (a, b) => {
    const x = valueOf(column, a);
    const y = valueOf(column, b);
    const xMissing = x === null || x === undefined || x === '';
    const yMissing = y === null || y === undefined || y === '';
    // Empty cells stay last whichever way the column is sorted.
    if (xMissing || yMissing) return Number(xMissing) - Number(yMissing) || byOwnThenNumber(a, b);
    const order = column.numeric ? x - y : String(x).localeCompare(String(y), undefined, { sensitivity: 'base' });
    return direction * order || byOwnThenNumber(a, b);
  };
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
    this.writeHeader();
    filter.addEventListener('input', () => this.render());
    ownOnly.addEventListener('change', () => this.render());
    this.body.addEventListener('click', (event) => {
      const row = event.target.closest('tr');
      if (row) this.choose(Number(row.dataset.position));
    });
    this.body.addEventListener('keydown', (event) => this.onKey(event));
  }

  writeHeader() {
    const row = document.createElement('tr');
    for (const column of kColumns) {
      const cell = document.createElement('th');
      cell.scope = 'col';
      cell.dataset.column = column.key;
      const button = document.createElement('button');
      button.type = 'button';
      button.className = 'sort';
      button.textContent = column.title;
      if (column.tip) button.title = column.tip;
      button.addEventListener('click', () => this.sortBy(column));
      cell.append(button);
      row.append(cell);
    }
    this.table.tHead.replaceChildren(row);
  }

  show(empire) {
    this.cities = empire.cities;
    this.chosen = null;
    this.render();
  }

  sortBy(column) {
    const direction = this.sort?.column === column ? -this.sort.direction : 1;
    this.sort = { column, direction };
    for (const cell of this.table.tHead.rows[0].cells) {
      if (cell.dataset.column === column.key) cell.setAttribute('aria-sort', direction > 0 ? 'ascending' : 'descending');
      else cell.removeAttribute('aria-sort');
    }
    this.render();
  }

  visibleCities() {
    const words = this.filter.value.trim().toLowerCase();
    const shown = this.cities.filter((city) => {
      if (this.ownOnly.checked && !city.own) return false;
      if (!words) return true;
      return kColumns.some((column) => String(valueOf(column, city) ?? '').toLowerCase().includes(words));
    });
    return shown.sort(this.sort ? compareBy(this.sort.column, this.sort.direction) : byOwnThenNumber);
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
    for (const column of kColumns) {
      const cell = document.createElement('td');
      cell.dataset.column = column.key;
      if (column.numeric) cell.classList.add('number');
      if (column.key === 'name') cell.classList.add('name');
      const value = valueOf(column, city);
      if (column.list) {
        const list = document.createElement('span');
        list.className = 'list';
        list.textContent = value;
        cell.append(list);
        if (column.estimated && city.rule?.estimate) cell.append(estimateMark());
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
