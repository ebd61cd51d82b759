// The caravan plan: for a home, a good or a destination, the best
// deliveries ranked by what the game would pay, with every figure that
// rests on an estimate marked, and who in the whole empire supplies and
// demands the good chosen.
import { element, listText } from './text.js';

const kConnections = ['none', 'road', 'railroad'];

function option(value, text) {
  const made = element('option', text);
  made.value = value;
  return made;
}

const byName = (a, b) => a.name.localeCompare(b.name, undefined, { sensitivity: 'base' });

export class PlanView {
  constructor(root, askPlan) {
    this.askPlan = askPlan;
    this.from = root.querySelector('#plan-from');
    this.good = root.querySelector('#plan-good');
    this.to = root.querySelector('#plan-to');
    this.top = root.querySelector('#plan-top');
    this.summary = root.querySelector('#plan-summary');
    this.rows = root.querySelector('#plan-table tbody');
    this.goodLists = root.querySelector('#good-lists');
    this.suppliers = root.querySelector('#suppliers');
    this.demanders = root.querySelector('#demanders');
    for (const control of [this.from, this.good, this.to, this.top]) {
      control.addEventListener('change', () => this.update());
    }
    root.querySelector('#plan-form').addEventListener('submit', (event) => event.preventDefault());
  }

  show(empire) {
    this.goods = empire.goods;
    const own = empire.cities.filter((city) => city.own).sort(byName);
    const everyCity = [...empire.cities].sort(byName);
    this.from.replaceChildren(option('-1', 'Every own city'),
      ...own.map((city) => option(city.cityNumber, city.name)));
    this.good.replaceChildren(option('-1', 'Every good'), ...empire.goods.map((good, k) => option(k, good)));
    this.to.replaceChildren(option('-1', 'Every destination'),
      ...everyCity.map((city) => option(city.cityNumber, `${city.name} (${city.civName})`)));
    this.update();
  }

  // Plans from this home (a city number), when it is one of the player's.
  planFrom(cityNumber) {
    if ([...this.from.options].some((choice) => Number(choice.value) === cityNumber)) {
      this.from.value = String(cityNumber);
      this.to.value = '-1';
      this.update();
      return true;
    }
    return false;
  }

  question() {
    const top = Math.max(1, Math.min(999, Number(this.top.value) || 5));
    return { from: Number(this.from.value), good: Number(this.good.value), to: Number(this.to.value), top };
  }

  update() {
    const question = this.question();
    // "Who should send what there" ranks every sender; the best few per home do not apply.
    this.top.disabled = question.to >= 0;
    const plan = this.askPlan(question);
    const names = new Map(plan.cities.map((city) => [city.cityNumber, city.name]));
    const nameOf = (number) => names.get(number) ?? `city ${number}`;
    this.rows.replaceChildren(...plan.deliveries.map((delivery) => this.rowOf(delivery, nameOf)));
    const units = new Set(plan.deliveries.map((delivery) => delivery.unit));
    this.summary.textContent = plan.deliveries.length
      ? `${plan.deliveries.length} deliveries by ${[...units].join(' and ')}; the payment is gold, and as many beakers.`
      : this.nothingToSay(question, nameOf);
    this.showGoodLists(plan, question.good);
  }

  rowOf(delivery, nameOf) {
    const row = element('tr');
    row.dataset.from = delivery.from;
    row.dataset.to = delivery.to;
    const good = delivery.onItsWay ? `${delivery.good} (${delivery.unit} on its way)` : delivery.good;
    const where = `${delivery.otherContinent ? 'other' : 'same'} continent, ${delivery.ownCity ? 'own' : 'foreign'}`;
    let demanded = delivery.demanded ? 'yes' : 'no';
    if (delivery.demandMet) demanded = '(yes): a route meets it';
    row.append(element('td', nameOf(delivery.from)), element('td', good), element('td', nameOf(delivery.to)),
      element('td', delivery.distance, 'number'), element('td', where),
      element('td', kConnections[delivery.connection] ?? ''), element('td', demanded),
      paymentCell(delivery), element('td', delivery.routeValue, 'number'),
      element('td', delivery.reverseRouteValue ?? '—', 'number'),
      givenUpCell(delivery, nameOf));
    return row;
  }

  nothingToSay({ from, good, to }, nameOf) {
    if (from >= 0 && good >= 0) return `${nameOf(from)} does not supply ${this.goods[good]}.`;
    if (to >= 0) return `No city of yours has a delivery for ${nameOf(to)}.`;
    return 'No delivery answers this question.';
  }

  showGoodLists(plan, good) {
    this.goodLists.hidden = good < 0;
    if (good < 0) return;
    const name = this.goods[good];
    const holding = (side) => plan.cities
      .filter((city) => city[side].some((entry) => entry === name || entry === `(${name})`))
      .map((city) => (city[side].includes(name) ? city.name : `(${city.name})`));
    this.goodLists.querySelector('#suppliers-title').textContent = `Who supplies ${name}`;
    this.goodLists.querySelector('#demanders-title').textContent = `Who demands ${name}`;
    this.suppliers.textContent = listText(holding('supply')) || 'No city.';
    this.demanders.textContent = listText(holding('demand')) || 'No city.';
  }
}

// The routes a city holding three already would drop for the new ones: the
// destination's for its route back, the home's for its new route.
function givenUpCell(delivery, nameOf) {
  const lines = [];
  if (delivery.replaces !== null) lines.push(`${nameOf(delivery.to)}: its route to ${nameOf(delivery.replaces)}`);
  if (delivery.homeReplaces !== null) lines.push(`home: its route to ${nameOf(delivery.homeReplaces)}`);
  const cell = element('td', lines.join('; '));
  cell.dataset.column = 'givesUp';
  return cell;
}

function paymentCell(delivery) {
  const cell = element('td', delivery.atLeast ? `at least ${delivery.payment}` : String(delivery.payment), 'number');
  cell.dataset.column = 'payment';
  if (delivery.atLeast) cell.title = 'The game may pay up to 9 more';
  if (delivery.estimate) {
    const mark = element('span', ' ≈', 'estimate-mark');
    mark.title = `An estimate: it rests on ${delivery.estimates.join(', ')}, which the file does not hold`;
    mark.append(element('span', ' (estimate)', 'visually-hidden'));
    cell.append(mark);
  }
  return cell;
}
