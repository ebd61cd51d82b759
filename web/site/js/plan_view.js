// The caravan plan: for a home, a good or a destination, the best
// deliveries ranked by what the game would pay on arrival (or by the gold
// per turn of travel), with how long each takes, every figure that rests
// on an estimate marked, and who in the whole empire supplies and demands
// the good chosen.  The words for the travel are the window's.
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
    this.rank = root.querySelector('#plan-rank');
    this.summary = root.querySelector('#plan-summary');
    this.rows = root.querySelector('#plan-table tbody');
    this.goodLists = root.querySelector('#good-lists');
    this.suppliers = root.querySelector('#suppliers');
    this.demanders = root.querySelector('#demanders');
    for (const control of [this.from, this.good, this.to, this.top, this.rank]) {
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
    return {
      from: Number(this.from.value), good: Number(this.good.value), to: Number(this.to.value), top,
      rank: Number(this.rank.value),
    };
  }

  update() {
    const question = this.question();
    // "Who should send what there" ranks every sender by the payment; the best few per home do not apply.
    this.top.disabled = question.to >= 0;
    this.rank.disabled = question.to >= 0;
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
      paymentCell(delivery), element('td', delivery.paymentPerTurn ?? '', 'number'), turnsCell(delivery),
      element('td', arrivesText(delivery)), element('td', demanded),
      element('td', delivery.demandedOnArrival ? 'yes' : 'no'),
      element('td', delivery.distance, 'number'), element('td', where),
      element('td', kConnections[delivery.connection] ?? ''), element('td', delivery.routeValue, 'number'),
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

// A mark for a figure resting on an estimate, its reason in its title.
function estimateMark(reason) {
  const mark = element('span', ' ≈', 'estimate-mark');
  mark.title = reason;
  mark.append(element('span', ' (estimate)', 'visually-hidden'));
  return mark;
}

// The payment on arrival; the payment were the unit there now in the title where it differs.
function paymentCell(delivery) {
  const amount = (atLeast, payment) => (atLeast ? `at least ${payment}` : String(payment));
  const cell = element('td', amount(delivery.atLeastOnArrival, delivery.paymentOnArrival), 'number');
  cell.dataset.column = 'payment';
  const notes = [];
  if (delivery.atLeastOnArrival) notes.push('The game may pay up to 9 more');
  if (delivery.paymentOnArrival !== delivery.payment || delivery.atLeastOnArrival !== delivery.atLeast) {
    notes.push(`${amount(delivery.atLeast, delivery.payment)} were it there now`);
  }
  if (notes.length) cell.title = notes.join('. ');
  if (delivery.estimate) {
    cell.append(estimateMark(`An estimate: it rests on ${delivery.estimates.join(', ')}, which the file does not hold`));
  }
  return cell;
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

function turnsCell(delivery) {
  const cell = element('td', turnsText(delivery), 'number');
  cell.dataset.column = 'turns';
  const notes = travelNotes(delivery);
  cell.title = notes.join('\n');
  if (delivery.travelEstimate) cell.append(estimateMark(notes.slice(1).join(' ')));
  return cell;
}

function arrivesText(delivery) {
  if (delivery.arrivesBeforeRecompute === null) return '';
  return delivery.arrivesBeforeRecompute ? 'before the recompute' : 'after it (forecast)';
}
