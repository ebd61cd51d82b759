// Sorting a table by a click on a column's header: each header holds a
// button, the sorted one says which way through aria-sort.  A numeric
// column sorts highest first on the first click (the biggest payment, the
// largest city are what a player looks for), a text column A to Z; a
// second click turns the order round.  Empty cells stay last either way.

// The direction a click on this column gives: 1 upwards, -1 downwards.
export function nextDirection(column, sort) {
  if (sort?.column === column) return -sort.direction;
  return column.firstDirection ?? (column.numeric ? -1 : 1);
}

const missing = (value) => value === null || value === undefined || value === '';

// Rows in the column's order, `tieBreak` deciding between equal cells.
export function compareBy(column, direction, valueOf, tieBreak) {
  return (a, b) => {
    const x = valueOf(column, a);
    const y = valueOf(column, b);
    if (missing(x) || missing(y)) return Number(missing(x)) - Number(missing(y)) || tieBreak(a, b);
    const order = column.numeric ? x - y : String(x).localeCompare(String(y), undefined, { sensitivity: 'base' });
    return direction * order || tieBreak(a, b);
  };
}

// A header row of sort buttons, one per column; onSort(column) on a click.
export function sortHeader(columns, onSort) {
  const row = document.createElement('tr');
  for (const column of columns) {
    const cell = document.createElement('th');
    cell.scope = 'col';
    cell.dataset.column = column.key;
    if (column.card) cell.dataset.card = '';
    const button = document.createElement('button');
    button.type = 'button';
    button.className = 'sort';
    button.textContent = column.title;
    if (column.tip) button.title = column.tip;
    button.addEventListener('click', () => onSort(column));
    cell.append(button);
    row.append(cell);
  }
  return row;
}

// aria-sort on the sorted column's header, none on the others.
export function markSorted(headerRow, sort) {
  for (const cell of headerRow.cells) {
    if (sort && cell.dataset.column === sort.column.key) {
      cell.setAttribute('aria-sort', sort.direction > 0 ? 'ascending' : 'descending');
    } else {
      cell.removeAttribute('aria-sort');
    }
  }
}
