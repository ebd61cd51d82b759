// One city as the window shows it: the sixteen supply and demand scores,
// each side's WildCard, Top 3 and Final, and what the game itself keeps
// for the city ("In the game").
import { element } from './text.js';

const kResultNames = {
  supply: ['lblSupWc', 'lblTop3Sup', 'lblFinalSup'],
  demand: ['lblDemWC', 'lblTop3Dem', 'lblFinalDem'],
};

export class CityView {
  constructor(root, goods) {
    this.title = root.querySelector('#city-title');
    this.facts = root.querySelector('#city-facts');
    this.scores = root.querySelector('#city-scores tbody');
    this.supply = root.querySelector('#supply-results');
    this.demand = root.querySelector('#demand-results');
    this.game = root.querySelector('#game-lines');
    this.goods = goods;
  }

  // city: the report's; shown: the empire's (its label, whether it was seen).
  show(city, shown) {
    const seen = shown?.seen ?? true;
    this.title.textContent = shown?.label.includes(city.civName) ? shown.label : `${shown?.label ?? city.name} (${city.civName})`;
    this.facts.textContent = seen
      ? `City number ${city.cityNumber}; size ${city.citySize}; at ${city.x}, ${city.y}; ` +
        `continent ${city.continent} of ${city.continentSize} tiles; ${city.techs} advances.`
      : `City number ${city.cityNumber}; at ${city.x}, ${city.y}; not seen: a foreign city you have never seen, ` +
        'its size and continent unknown.';
    const { labels } = city;
    // The score table has a column per side: the scores themselves, not
    // their labels ("Hides: 12").
    this.scores.replaceChildren(...this.goods.map((good, k) => {
      const row = element('tr');
      const name = element('th', good);
      name.scope = 'row';
      row.append(name, scoreCell(String(city.supply[k]), 'lblSupCom', k),
        scoreCell(String(city.demand[k]), 'lblDemCom', k));
      return row;
    }));
    this.supply.replaceChildren(...kResultNames.supply.map((name) => line(name, labels[name])));
    this.demand.replaceChildren(...kResultNames.demand.map((name) => line(name, labels[name])));
    this.game.replaceChildren(...city.inTheGame.map((gameLine) => line(gameLine.name, gameLine.text, gameLine.tip)));
  }

  clear() {
    this.title.textContent = 'No city chosen';
    this.facts.textContent = '';
    for (const list of [this.scores, this.supply, this.demand, this.game]) list.replaceChildren();
  }
}

function scoreCell(text, name, k) {
  const cell = element('td', text, 'number');
  cell.dataset.name = `${name}(${k})`;
  return cell;
}

function line(name, text, tip = '') {
  const item = element('li', text);
  item.dataset.name = name;
  if (tip) item.title = tip;
  return item;
}
