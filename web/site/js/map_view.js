// The known world as the window's map draws it: the tiles the player has
// seen, land or ocean, every city in its owner's colour (own cities ringed
// white), and the lines of the deliveries on the page (each home's first),
// the one picked out in the table drawn over the others.  A click on a city hands its number on
// (onCity(cityNumber, event)); pointing at one names it.
const kOcean = [40, 70, 130];
const kLand = [90, 130, 70];
const kUnknown = [20, 20, 30];
const kMarkRadius = 4;
const kPointingReach = 10;

// The game's player colours, by player, as the window has them.
const kPlayerColours = ['rgb(220 40 40)', 'rgb(240 240 240)', 'rgb(40 200 60)', 'rgb(40 60 200)',
  'rgb(240 220 40)', 'rgb(100 200 240)', 'rgb(240 140 30)', 'rgb(170 60 200)'];

// A city list knows civilizations, not players: each gets a hue of its own.
const colourOf = (city) => (city.owner !== null ? kPlayerColours[city.owner % kPlayerColours.length]
  : `hsl(${(city.civ * 47) % 360} 70% 55%)`);

export class MapView {
  constructor(canvas, { onCity }) {
    this.canvas = canvas;
    this.onCity = onCity;
    this.map = null;
    this.lines = [];
    this.chosen = null;
    canvas.addEventListener('click', (event) => {
      const city = this.cityAt(event);
      if (city) this.onCity(city.cityNumber, event);
    });
    canvas.addEventListener('mousemove', (event) => {
      const city = this.cityAt(event);
      canvas.title = city ? `${city.label}${city.own ? '' : ' (foreign)'}` : '';
      canvas.style.cursor = city ? 'pointer' : '';
    });
    new ResizeObserver(() => this.paint()).observe(canvas);
  }

  // {width, height, flat, terrain: [rows], cities}: the session's map.
  show(map) {
    this.map = map;
    this.width = Math.max(map.width, 2);
    this.height = Math.max(map.height, 1);
    this.canvas.style.aspectRatio = `${this.width} / ${this.height}`;
    this.byNumber = new Map(map.cities.map((city) => [city.cityNumber, city]));
    this.terrain = this.terrainImage(map);
    this.lines = [];
    this.chosen = null;
    this.draw();
  }

  // The deliveries on the page, and the one picked out (or null).
  showDeliveries(deliveries, chosen) {
    this.lines = deliveries;
    this.chosen = chosen;
    this.draw();
  }

  // One pixel per doubled column and row; a tile covers two doubled
  // columns, odd rows shifted by one, as the game lays them.
  terrainImage(map) {
    const image = new ImageData(this.width, this.height);
    const paint = (x, y, [r, g, b]) => {
      const at = 4 * (y * this.width + (x % this.width));
      image.data.set([r, g, b, 255], at);
    };
    for (let y = 0; y < this.height; y += 1) {
      const row = map.terrain[y] ?? '';
      for (let x = 0; x < this.width; x += 1) paint(x, y, kUnknown);
      for (let column = 0; column < row.length; column += 1) {
        const tile = row[column];
        if (tile === ' ') continue;
        const colour = tile === '#' ? kLand : kOcean;
        const x = 2 * column + (y % 2);
        paint(x, y, colour);
        paint(x + 1, y, colour);
      }
    }
    const picture = document.createElement('canvas');
    picture.width = this.width;
    picture.height = this.height;
    picture.getContext('2d').putImageData(image, 0, 0);
    return picture;
  }

  // Where a city's tile is on the canvas, in CSS pixels.
  placeOf(city, box) {
    return [(city.x + 1) * box.width / this.width, (city.y + 0.5) * box.height / this.height];
  }

  cityAt(event) {
    if (!this.map) return null;
    const box = this.canvas.getBoundingClientRect();
    const x = event.clientX - box.left;
    const y = event.clientY - box.top;
    let best = null;
    let bestDistance = kPointingReach;
    for (const city of this.map.cities) {
      const [cx, cy] = this.placeOf(city, box);
      const distance = Math.hypot(cx - x, cy - y);
      if (distance <= bestDistance) {
        best = city;
        bestDistance = distance;
      }
    }
    return best;
  }

  // Drawn once at the next frame however often asked: the page's layout
  // is then settled, and a change of the plan never waits for the map.
  draw() {
    if (this.pending) return;
    this.pending = requestAnimationFrame(() => {
      this.pending = null;
      this.paint();
    });
  }

  paint() {
    if (!this.map) return;
    const box = this.canvas.getBoundingClientRect();
    if (box.width === 0) return;  // hidden: drawn when shown
    const scale = window.devicePixelRatio || 1;
    this.canvas.width = Math.round(box.width * scale);
    this.canvas.height = Math.round(box.height * scale);
    const context = this.canvas.getContext('2d');
    context.setTransform(scale, 0, 0, scale, 0, 0);
    context.imageSmoothingEnabled = false;
    context.drawImage(this.terrain, 0, 0, box.width, box.height);
    context.lineCap = 'round';
    // The deliveries on the page, then the one picked out on a dark edge.
    context.strokeStyle = 'rgb(255 230 120 / 0.7)';
    context.lineWidth = 1.5;
    for (const delivery of this.drawnLines()) this.strokeLine(context, delivery, box);
    if (this.chosen) {
      context.strokeStyle = 'rgb(0 0 0 / 0.6)';
      context.lineWidth = 5;
      this.strokeLine(context, this.chosen, box);
      context.strokeStyle = 'rgb(255 255 255)';
      context.lineWidth = 2.5;
      this.strokeLine(context, this.chosen, box);
    }
    for (const city of this.map.cities) {
      const [x, y] = this.placeOf(city, box);
      context.beginPath();
      context.arc(x, y, city.own ? kMarkRadius + 1 : kMarkRadius, 0, 2 * Math.PI);
      context.fillStyle = colourOf(city);
      context.fill();
      context.lineWidth = city.own ? 1.5 : 1;
      context.strokeStyle = city.own ? 'white' : 'black';
      context.stroke();
    }
  }

  // One line per home, its first in the table's order, unless the page
  // holds one home only: a thicket of lines would say nothing.
  drawnLines() {
    const homes = new Set(this.lines.map((delivery) => delivery.from));
    if (homes.size <= 1) return this.lines;
    const first = new Map();
    for (const delivery of this.lines) if (!first.has(delivery.from)) first.set(delivery.from, delivery);
    return [...first.values()];
  }

  // From home to destination, the short way round on a round map.
  strokeLine(context, delivery, box) {
    const span = box.width;
    const from = this.byNumber.get(delivery.from);
    const to = this.byNumber.get(delivery.to);
    if (!from || !to) return;
    const [ax, ay] = this.placeOf(from, box);
    const [bx, by] = this.placeOf(to, box);
    context.beginPath();
    context.moveTo(ax, ay);
    if (!this.map.flat && Math.abs(bx - ax) > span / 2) {
      const shift = bx > ax ? -span : span;
      context.lineTo(bx + shift, by);
      context.moveTo(ax - shift, ay);
    }
    context.lineTo(bx, by);
    context.stroke();
  }
}
