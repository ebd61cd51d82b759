// The empire table: every city of the file side by side, own cities first,
// sortable by any column and filtered as the player types.  Choosing a row
// (a click, or Enter) shows that city.  The columns, their cells and sort
// keys are the core's (the window's table too): the page only draws them.
import { compareBy, markSorted, nextDirection, sortHeader } from './sorting.js';

// A column's sort key of a city: null where it sorts last.
const valueOf = (column, city) => city.cells[column.index][1];

// The window's order: own cities first, then by number.
const byOwnThenNumber = (a, b) => Number(b.own) - Number(a.own) || a.cityNumber - b.cityNumber;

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
    this.columns = [];
    filter.addEventListener('input', () => this.render());
    ownOnly.addEventListener('change', () => this.render());
    this.body.addEventListener('click', (event) => {
      const row = event.target.closest('tr');
      if (row) this.choose(Number(row.dataset.position));
    });
    this.body.addEventListener('keydown', (event) => this.onKey(event));
  }

  // A city list has fewer columns than a saved game: the header follows the file.
  show(empire) {
    this.cities = empire.cities;
    this.chosen = null;
    this.sort = null;
    this.columns = empire.columns.map((column, index) => ({ ...column, index }));
    this.table.tHead.replaceChildren(sortHeader(this.columns, (column) => this.sortBy(column)));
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
      return !words || city.cells.some(([text]) => text.toLowerCase().includes(words));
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
    this.columns.forEach((column, k) => {
      const [text, key, tip] = city.cells[k];
      const cell = document.createElement('td');
      cell.dataset.column = column.key;
      cell.dataset.label = column.title;
      if (column.numeric) cell.classList.add('number');
      if (column.key === 'name') cell.classList.add('name');
      // A text where a number belongs: "not seen".
      if (column.numeric && key === null && text) cell.classList.add('unseen');
      cell.textContent = text;
      if (tip) cell.title = tip;
      row.append(cell);
    });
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
