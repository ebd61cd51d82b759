// The browser edition in Debian's headless Chromium, held to what
// ledgerwick-cli says of the same files: the empire table of every real
// saved game, the colour question, a failed open, one city, the caravan
// plan, sorting, and opening again offline.
//
// LEDGERWICK_SITE (build-web/site), LEDGERWICK_CLI (build/cli/ledgerwick-cli)
// and LEDGERWICK_SAVEGAME_DIR (../shared/fixtures/savegames) say where
// things are; LEDGERWICK_SCREENSHOT names a PNG to draw of the page;
// LEDGERWICK_REQUIRE_SAVEGAMES=ON fails the run without the saved games.
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { after, before, describe, test } from 'node:test';
import { fileURLToPath } from 'node:url';
import puppeteer from 'puppeteer-core';
import { serveFolder } from './static_server.mjs';

const root = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../..');
const site = process.env.LEDGERWICK_SITE ?? path.join(root, 'build-web/site');
const cli = process.env.LEDGERWICK_CLI ?? path.join(root, 'build/cli/ledgerwick-cli');
const savegames = process.env.LEDGERWICK_SAVEGAME_DIR ?? path.join(root, '../shared/fixtures/savegames');
const chromium = process.env.LEDGERWICK_CHROMIUM ?? '/usr/bin/chromium';

const games = fs.existsSync(savegames)
  ? fs.readdirSync(savegames).filter((name) => /\.(sav|net|hot)$/i.test(name)).sort()
  : [];
const noGames = games.length ? false : `no saved games in ${savegames}`;
// The games opened by name below.  LEDGERWICK_REQUIRE_SAVEGAMES=ON (as
// .ci/run sets it) turns their absence from a skip into a failure.
const kNamedGames = ['20251012_stubear.sav', 'Lu_Auto2.SAV', 'Si_Auto2.SAV'];
const gamesRequired = process.env.LEDGERWICK_REQUIRE_SAVEGAMES === 'ON';

// Two cities of the program's own list format.
const kCityList = [
  'Ver:1.0', 'MapSize:Custom;', 'XSize:70;YSize:50;Civ:Romans;', 'Tech#:12;', 'Techs:Pottery;',
  'CityName:Rome;', 'Civ#:0', 'City#:0;', 'CitySize:5;', 'X:20;', 'Y:30;', 'Cont:1;', 'ContSize:120;',
  'Desert:2;', 'Hills:3;', 'River:4;', 'Impr:Aqueduct,MarketPlace;',
  'CityName:Antium;', 'Civ#:0', 'City#:1;', 'CitySize:9;', 'X:24;', 'Y:34;', 'Cont:1;', 'ContSize:120;',
  'Grass:6;', 'Ocean:4;', 'River:2;', 'Impr:Harbour;',
].join('\r\n') + '\r\n';

let folder;
let server;
let browser;

const cliText = (...args) => execFileSync(cli, args, { encoding: 'utf8', maxBuffer: 1 << 28 });
const ledgerwickCli = (...args) => JSON.parse(cliText(...args));
const report = (file, ...more) => ledgerwickCli('report', path.join(folder, file), '--format', 'json', ...more);
const plan = (file, ...more) => ledgerwickCli('plan', path.join(folder, file), '--format', 'json', ...more);

before(async () => {
  // The page and the files it opens are served from a folder of the
  // test's own: the real games are copied there, never into the project.
  folder = fs.mkdtempSync(path.join(os.tmpdir(), 'ledgerwick-web-'));
  fs.cpSync(site, folder, { recursive: true });
  for (const game of games) fs.copyFileSync(path.join(savegames, game), path.join(folder, game));
  if (games.includes('20251012_stubear.sav')) {
    // Players 4 and 5: the game no longer says which one is human.
    const bytes = fs.readFileSync(path.join(savegames, '20251012_stubear.sav'));
    bytes[47] = 0x30;
    fs.writeFileSync(path.join(folder, 'two_humans.sav'), bytes);
  }
  if (games.includes('Lu_Auto2.SAV')) {
    // "Lords live here" (city 6, the human's) and Cedar Creek (15) each
    // hold three routes, to Zimbabwe, Athens and Ulundi (0, 4, 9).
    const bytes = fs.readFileSync(path.join(savegames, 'Lu_Auto2.SAV'));
    const cityRecord = (number) => bytes.indexOf('Lords live here\0', 0, 'latin1') - 32 + (number - 6) * 88;
    for (const number of [6, 15]) {
      const record = cityRecord(number);
      bytes[record + 58] = 3;
      [0, 4, 9].forEach((partner, k) => {
        bytes[record + 65 + k] = 1;  // the good carried, which changes nothing here
        bytes.writeInt16LE(partner, record + 68 + 2 * k);
      });
    }
    fs.writeFileSync(path.join(folder, 'three_routes.sav'), bytes);
  }
  fs.writeFileSync(path.join(folder, 'rome.kvt'), kCityList, 'latin1');
  fs.writeFileSync(path.join(folder, 'noise.kvt'), Buffer.from([1, 2, 3, 255, 0, 10, 42]));
  // A picture whose bytes hold a city-list key by chance ("x" on a line of its own).
  fs.copyFileSync(path.join(root, 'docs/screenshot.png'), path.join(folder, 'picture.png'));
  server = await serveFolder(folder);
  browser = await puppeteer.launch({
    executablePath: chromium,
    headless: true,
    userDataDir: fs.mkdtempSync(path.join(os.tmpdir(), 'ledgerwick-chromium-')),
    args: ['--no-sandbox', '--disable-gpu', '--disable-background-networking', '--disable-component-update',
           '--disable-sync', '--no-first-run', '--disable-dev-shm-usage'],
  });
});

after(async () => {
  await browser?.close();
  await server?.close();
  if (folder) fs.rmSync(folder, { recursive: true, force: true });
});

// readsBlobs: the test itself may read what the page offers to save, which
// the page's own policy keeps even its scripts from fetching.
async function newPage({ readsBlobs = false } = {}) {
  const page = await browser.newPage();
  if (readsBlobs) await page.setBypassCSP(true);
  await page.setViewport({ width: 1280, height: 860 });
  const problems = [];
  page.on('pageerror', (error) => problems.push(error.message));
  page.on('console', (message) => {
    if (message.type() === 'error') problems.push(message.text());
  });
  page.problems = problems;
  return page;
}

async function openNamed(page, name) {
  await page.goto(`${server.url}index.html?open=${encodeURIComponent(name)}`);
  await page.waitForSelector('body[data-state="shown"], body[data-state="error"], body[data-state="choosing"]');
}

// The empire table as shown: one entry per row, each cell's text by its column.
const tableRows = (page) => page.$$eval('#empire-table tbody tr', (rows) => rows.map((row) => ({
  number: Number(row.dataset.cityNumber),
  position: Number(row.dataset.position),
  cells: Object.fromEntries([...row.cells].map((td) => [td.dataset.column, td.textContent])),
})));

// What the table should show of a city of the command line's report: the
// rule's lists are the next recompute's of a saved game, else estimated.
function expectedCells(city) {
  const list = (names) => (names ? names.join(', ') : '');
  const afterCaption = (label) => label.slice(label.indexOf(':') + 2);
  const cells = { finalSupply: afterCaption(city.labels.lblFinalSup), finalDemand: afterCaption(city.labels.lblFinalDem) };
  if (city.game.stored) Object.assign(cells, { storedSupply: list(city.game.stored.supply), storedDemand: list(city.game.stored.demand) });
  if (city.game.rule) {
    const from = city.game.rule.estimate ? 'estimated' : 'next';
    Object.assign(cells, { [`${from}Supply`]: list(city.game.rule.supply), [`${from}Demand`]: list(city.game.rule.demand) });
  }
  return cells;
}

function assertRowIsCity(row, city) {
  // The label tells cities apart: the name, then its civilization or number where needed.
  assert.ok(row.cells.name.startsWith(city.name), `city ${city.cityNumber}: ${row.cells.name}`);
  for (const [key, text] of Object.entries(expectedCells(city))) {
    assert.equal(row.cells[key], text, `city ${city.cityNumber}, ${key}`);
  }
}

// A saved game numbers its cities by their slots, which the report gives.
function assertTableIsReport(rows, reported) {
  assert.equal(rows.length, reported.cities.length);
  const byNumber = new Map(rows.map((row) => [row.number, row]));
  assert.equal(byNumber.size, rows.length, 'every row has a number of its own');
  for (const city of reported.cities) {
    const row = byNumber.get(city.cityNumber);
    assert.ok(row, `a row for city ${city.cityNumber} (${city.name})`);
    assertRowIsCity(row, city);
  }
}

test('the real saved games are there where they are required', { skip: !gamesRequired }, () => {
  assert.deepEqual(kNamedGames.filter((game) => !games.includes(game)), [], `absent from ${savegames}`);
});

describe('the empire table of each real saved game', { skip: noGames }, () => {
  for (const game of games) {
    test(`${game} shows what ledgerwick-cli reports`, async (t) => {
      const page = await newPage({ readsBlobs: true });
      await openNamed(page, game);
      assert.equal(await page.$eval('body', (body) => body.dataset.state), 'shown');
      assertTableIsReport(await tableRows(page), report(game, '--saved-game'));
      // The report the page saves is the command line's, byte for byte.
      const saved = await page.$eval('#report-download', async (link) => ({
        name: link.download,
        text: await (await fetch(link.href)).text(),
      }));
      assert.equal(saved.name, `${game}.json`);
      assert.equal(saved.text, cliText('report', path.join(folder, game), '--saved-game', '--format', 'json'));
      const shownAt = await page.evaluate(() => performance.getEntriesByName('ledgerwick-table-shown')[0].startTime);
      t.diagnostic(`${game}: from navigation to the table shown in ${shownAt.toFixed(0)} ms`);
      assert.deepEqual(page.problems, []);
      await page.close();
    });
  }
});

test('a city list shows its cities in order, the rule estimated', async () => {
  const page = await newPage();
  await openNamed(page, 'rome.kvt');
  const rows = await tableRows(page);
  const reported = report('rome.kvt');
  assert.deepEqual(rows.map((row) => row.number), [0, 1]);
  rows.forEach((row, k) => assertRowIsCity(row, reported.cities[k]));
  // A city list has no saved game: no stored lists, and the header says the plan uses the estimated ones.
  assert.equal(await page.$('#empire-table th[data-column="storedSupply"]'), null);
  assert.match(await page.$eval('#empire-table th[data-column="estimatedSupply"] button', (button) => button.title),
    /The plan of a city list uses these/);
  await page.close();
});

test('the colour of your civilization is asked when the game does not say', { skip: noGames }, async () => {
  const page = await newPage();
  await openNamed(page, 'two_humans.sav');
  assert.equal(await page.$eval('body', (body) => body.dataset.state), 'choosing');
  const colours = await page.$$eval('#player-colours label', (labels) => labels.map((label) => label.textContent));
  assert.deepEqual(colours, ['Yellow', 'Light Blue']);

  // Cancelled: nothing is opened.
  await page.click('#player-dialog button[value="cancel"]');
  await page.waitForSelector('body[data-state="ready"]');
  assert.equal(await page.$eval('#content', (content) => content.hidden), true);

  const input = await page.$('#file-input');
  await input.uploadFile(path.join(folder, 'two_humans.sav'));
  await page.waitForSelector('body[data-state="choosing"]');
  await page.click('#player-colours input[value="5"]');
  await page.click('#player-dialog button[value="open"]');
  await page.waitForSelector('body[data-state="shown"]');
  assertTableIsReport(await tableRows(page), report('two_humans.sav', '--player', '5'));
  assert.match(await page.$eval('#status', (status) => status.textContent), /you play Light Blue/);
  await page.close();
});

test('a file that cannot be opened leaves what was shown', { skip: noGames }, async () => {
  const page = await newPage();
  await openNamed(page, 'Lu_Auto2.SAV');
  const before = await tableRows(page);
  const input = await page.$('#file-input');
  await input.uploadFile(path.join(folder, 'noise.kvt'));
  await page.waitForSelector('body[data-state="error"]');
  const error = await page.$eval('#error', (shown) => (shown.hidden ? '' : shown.textContent));
  assert.match(error, /^Error'd! noise\.kvt: .+What was shown stays as it was\.$/);
  assert.deepEqual(await tableRows(page), before);
  assert.equal(await page.$eval('#file-name', (name) => name.textContent), 'Lu_Auto2.SAV');

  // A picture is no saved game or city list, and the page says so plainly.
  await input.uploadFile(path.join(folder, 'picture.png'));
  await page.waitForFunction(() => document.querySelector('#error').textContent.includes('picture.png'));
  assert.match(await page.$eval('#error', (shown) => shown.textContent),
    /^Error'd! picture\.png: not a saved game or a city list: /);
  assert.deepEqual(await tableRows(page), before);

  // A name the server does not have is refused the same way.
  await openNamed(page, 'missing.sav');
  assert.match(await page.$eval('#error', (shown) => shown.textContent), /^Error'd! missing\.sav: .*404/);
  await page.close();
});

test('a city shows its scores, results and the game\'s lines as the report has them', { skip: noGames }, async () => {
  const page = await newPage();
  await openNamed(page, 'Lu_Auto2.SAV');
  const reported = report('Lu_Auto2.SAV');
  for (const number of [46, 5]) {
    await page.click(`#empire-table tbody tr[data-city-number="${number}"]`);
    await page.waitForSelector('#panel-city:not([hidden])');
    const shown = await page.evaluate(() => ({
      title: document.querySelector('#city-title').textContent,
      supply: [...document.querySelectorAll('#city-scores td[data-name^="lblSupCom"]')].map((td) => Number(td.textContent)),
      demand: [...document.querySelectorAll('#city-scores td[data-name^="lblDemCom"]')].map((td) => Number(td.textContent)),
      lines: Object.fromEntries([...document.querySelectorAll('#panel-city li')].map((li) => [li.dataset.name, li.textContent])),
    }));
    const city = reported.cities.find((c) => c.cityNumber === number);
    assert.ok(shown.title.startsWith(city.name));
    assert.deepEqual(shown.supply, city.supply);
    assert.deepEqual(shown.demand, city.demand);
    for (const name of ['lblSupWc', 'lblTop3Sup', 'lblFinalSup', 'lblDemWC', 'lblTop3Dem', 'lblFinalDem']) {
      assert.equal(shown.lines[name], city.labels[name], name);
    }
    assert.equal(shown.lines.lblGameStoredSup, `Stored supply: ${city.game.stored.supply.join(', ')}`);
    assert.equal(shown.lines.lblGameStoredDem, `Stored demand: ${city.game.stored.demand.join(', ')}`);
    await page.click('#tab-cities');
  }
  await page.close();
});

// Every delivery of the plan on the page: "Show more" until none is left.
async function shownDeliveries(page) {
  while (await page.$eval('#plan-more', (more) => !more.hidden)) await page.click('#plan-more');
  return page.$$eval('#plan-table tbody tr', (rows) => rows.map((row) => ({
    from: Number(row.dataset.from),
    to: Number(row.dataset.to),
    good: row.dataset.good,
    payment: row.querySelector('td[data-column="payment"]').firstChild.textContent,
    turns: row.querySelector('td[data-column="turns"]').firstChild.textContent,
    givesUp: row.querySelector('td[data-column="givesUp"]').textContent,
  })));
}

const amountOf = (payment) => Number(payment.replace('at least ', ''));

async function choose(page, select, value) {
  await page.select(select, String(value));
  await page.waitForFunction((s, v) => document.querySelector(s).value === v, {}, select, String(value));
}

test('the caravan plan answers each question as ledgerwick-cli plan does, best first', { skip: noGames }, async () => {
  const page = await newPage();
  await openNamed(page, 'Lu_Auto2.SAV');
  await page.click('#tab-caravans');
  const everything = plan('Lu_Auto2.SAV');
  const home = everything.deliveries[0].from;
  // The command line's words for the turns.
  const turns = (d) => (d.turns === null ? 'cannot get there'
    : `${d.turns} turn${d.turns === 1 ? '' : 's'}${d.turnsAtBest === d.turns ? '' : `, ${d.turnsAtBest} with luck`}`
      + `${d.travel === 'land' ? '' : `, by ${d.travel}`}${d.travelEstimate ? ', estimate' : ''}`
      + `${d.unexplored ? ', unexplored' : ''}`);
  // The page ranks the command line's rows best first: the same rows, in
  // another order, so both are compared in one order of their own.
  const inOneOrder = (rows) => rows.map(({ givesUp, ...row }) => JSON.stringify(row)).sort();
  const expected = (answer) => answer.deliveries.map((d) => ({
    from: d.from,
    to: d.to,
    good: d.good,
    payment: d.atLeastOnArrival ? `at least ${d.paymentOnArrival}` : String(d.paymentOnArrival),
    turns: turns(d),
  }));
  const assertAnswers = (shown, answer, perTurn = false) => {
    assert.deepEqual(inOneOrder(shown), inOneOrder(expected(answer)));
    // Best first: the payment on arrival never rises down the table (by
    // the gold per turn, that gold).
    const byPayment = new Map(answer.deliveries.map((d) => [`${d.from}-${d.to}-${d.good}`, d]));
    const key = (row) => { const d = byPayment.get(`${row.from}-${row.to}-${row.good}`); return perTurn ? d.paymentPerTurn ?? -1 : d.paymentOnArrival; };
    shown.slice(1).forEach((row, k) => assert.ok(key(row) <= key(shown[k]), `row ${k + 2}`));
  };

  assertAnswers(await shownDeliveries(page), everything);
  await choose(page, '#plan-from', home);
  assertAnswers(await shownDeliveries(page), plan('Lu_Auto2.SAV', '--from', String(home)));
  await choose(page, '#plan-rank', 1);
  assertAnswers(await shownDeliveries(page), plan('Lu_Auto2.SAV', '--from', String(home), '--rank', 'per-turn'), true);
  await choose(page, '#plan-rank', 0);
  await choose(page, '#plan-good', 9);  // Silk
  assertAnswers(await shownDeliveries(page), plan('Lu_Auto2.SAV', '--from', String(home), '--good', 'Silk'));
  assert.equal(await (await page.$('#good-lists')).isVisible(), true);
  await choose(page, '#plan-from', -1);
  await choose(page, '#plan-good', -1);
  assert.equal(await (await page.$('#good-lists')).isVisible(), false, 'no good, no lists of who has it');
  await choose(page, '#plan-to', 5);
  assertAnswers(await shownDeliveries(page), plan('Lu_Auto2.SAV', '--to', '5'));
  assert.equal(await page.$eval('#plan-top', (top) => top.disabled), true);
  assert.equal(await page.$eval('#plan-rank', (rank) => rank.disabled), true);

  // Where home and destination hold three routes each, a delivery's row
  // names the route each would give up, by the cities' labels.
  await openNamed(page, 'three_routes.sav');
  await page.click('#tab-caravans');
  await choose(page, '#plan-from', 6);
  const threeRoutes = plan('three_routes.sav', '--from', '6');
  const shown = await shownDeliveries(page);
  assertAnswers(shown, threeRoutes);
  const name = (number) => threeRoutes.cities.find((city) => city.cityNumber === number).name;
  for (const d of threeRoutes.deliveries) {
    const row = shown.find((r) => r.from === d.from && r.to === d.to && r.good === d.good);
    if (d.replaces !== null) assert.ok(row.givesUp.includes(` drops its route to ${name(d.replaces)}`), row.givesUp);
    if (d.homeReplaces !== null) assert.ok(row.givesUp.includes(`home drops its route to ${name(d.homeReplaces)}`), row.givesUp);
  }
  assert.ok(shown.some((row) => row.givesUp.includes(' drops its route to') && row.givesUp.includes(', home drops ')));
  assert.ok(shown.some((row) => row.givesUp.startsWith('home drops ')));
  assert.deepEqual(page.problems, []);
  await page.close();
});

test('the plan opens on the best delivery, said in one line above it', { skip: noGames }, async () => {
  const page = await newPage();
  await openNamed(page, 'Lu_Auto2.SAV');
  await page.click('#tab-caravans');
  const everything = plan('Lu_Auto2.SAV');
  const best = Math.max(...everything.deliveries.map((d) => d.paymentOnArrival));
  const first = await page.$eval('#plan-table tbody tr', (row) => ({
    from: Number(row.dataset.from), to: Number(row.dataset.to), good: row.dataset.good,
    fromLabel: row.querySelector('td[data-column="from"]').textContent,
    toLabel: row.querySelector('td[data-column="to"]').textContent,
    payment: row.querySelector('td[data-column="payment"]').firstChild.textContent,
  }));
  assert.equal(amountOf(first.payment), best, 'no row pays more than the first');
  assert.ok(everything.deliveries.some((d) => d.from === first.from && d.to === first.to && d.good === first.good
    && d.paymentOnArrival === best));
  const summary = await page.$eval('#best-now', (line) => line.textContent);
  assert.ok(summary.startsWith(`Best now: ${first.fromLabel}, ${first.good} by `), summary);
  assert.ok(summary.includes(` to ${first.toLabel}: `) && summary.includes(`${best} gold`), summary);
  // The same line sits under the file's name whichever tab is open.
  await page.click('#tab-cities');
  assert.equal(await page.$eval('#best-overall', (line) => line.textContent.trim()), summary);
  assert.equal(await (await page.$('#best-overall')).isVisible(), true);

  // A home that supplies nothing of a good says why, in the same place.
  await page.click('#tab-caravans');
  await choose(page, '#plan-good', 13);  // Gold
  const own = everything.cities.filter((city) => city.owner === 5);
  const noGold = own.find((city) => !city.supply.includes('Gold'));
  await choose(page, '#plan-from', noGold.cityNumber);
  assert.equal(await page.$$eval('#plan-table tbody tr', (rows) => rows.length), 0);
  assert.match(await page.$eval('#best-now', (line) => line.textContent), /^No delivery: .* supplies no Gold$/);
  await page.close();
});

test('a click on a plan header sorts by it, numbers highest first', { skip: noGames }, async () => {
  const page = await newPage();
  await openNamed(page, 'Si_Auto2.SAV');
  await page.click('#tab-caravans');
  const column = (key) => page.$$eval(`#plan-table tbody td[data-column="${key}"]`, (cells) =>
    cells.map((cell) => cell.firstChild?.textContent ?? ''));
  const sortState = (key) => page.$eval(`#plan-table th[data-column="${key}"]`, (th) => th.getAttribute('aria-sort'));
  const bestFirst = await column('rank');
  for (const key of ['distance', 'route', 'perTurn']) {
    await page.click(`#plan-table th[data-column="${key}"] button`);
    const values = (await column(key)).filter((text) => text !== '').map(Number);
    assert.deepEqual(values, [...values].sort((a, b) => b - a), key);
    assert.equal(await sortState(key), 'descending');
    await page.click(`#plan-table th[data-column="${key}"] button`);
    const again = (await column(key)).filter((text) => text !== '').map(Number);
    assert.deepEqual(again, [...again].sort((a, b) => a - b), `${key} the other way`);
    assert.equal(await sortState(key), 'ascending');
  }
  // Text sorts A to Z; the rank column goes back to best first.
  await page.click('#plan-table th[data-column="to"] button');
  const destinations = await column('to');
  assert.deepEqual(destinations, [...destinations].sort((a, b) => a.localeCompare(b, undefined, { sensitivity: 'base' })));
  assert.equal(await sortState('distance'), null, 'one column sorted at a time');
  await page.click('#plan-table th[data-column="rank"] button');
  assert.deepEqual(await column('rank'), bestFirst);

  // A row chosen is selected for assistive technology too.
  await page.click('#plan-table tbody tr:nth-child(3)');
  assert.deepEqual(await page.$$eval('#plan-table tbody tr[aria-selected="true"]', (rows) => rows.map((r) => r.dataset.rank)),
    [bestFirst[2]]);
  await page.close();
});

test('a plan of hundreds of rows comes 100 at a time', { skip: noGames }, async () => {
  const page = await newPage();
  await openNamed(page, 'Si_Auto2.SAV');
  await page.click('#tab-caravans');
  const total = plan('Si_Auto2.SAV', '--top', '20').deliveries.length;
  assert.ok(total > 400, `${total} deliveries`);
  await page.$eval('#plan-top', (top) => { top.value = '20'; });
  await page.$eval('#plan-top', (top) => top.dispatchEvent(new Event('change')));
  const rows = () => page.$$eval('#plan-table tbody tr', (shown) => shown.length);
  assert.equal(await rows(), 100);
  assert.match(await page.$eval('#plan-more', (more) => more.textContent), new RegExp(`100 of ${total} shown`));
  await page.click('#plan-more');
  assert.equal(await rows(), 200);
  await page.close();
});

test('the Best box keeps to what the plan takes and shows the count used', { skip: noGames }, async () => {
  const page = await newPage();
  await openNamed(page, 'Lu_Auto2.SAV');
  await page.click('#tab-caravans');
  for (const [typed, used] of [['5000', 999], ['0', 1], ['-3', 1], ['2.6', 3], ['', 5]]) {
    await page.$eval('#plan-top', (top, value) => { top.value = value; top.dispatchEvent(new Event('change')); }, typed);
    assert.equal(await page.$eval('#plan-top', (top) => top.value), String(used), typed);
    assert.equal(await page.$eval('#plan-top-used', (out) => out.textContent), `${used} per home and good`);
    if (typed !== String(used)) {
      assert.match(await page.$eval('#plan-message', (m) => m.textContent), new RegExp(`: ${used} used\\.$`));
    }
  }
  // The message is said where the box is, in a live region.
  assert.equal(await page.$eval('#plan-message', (m) => m.getAttribute('role')), 'status');
  await page.close();
});

test('a click on a city of the map plans from it, with Shift to it', { skip: noGames }, async () => {
  const page = await newPage();
  await openNamed(page, 'Lu_Auto2.SAV');
  await page.click('#tab-caravans');
  const answer = plan('Lu_Auto2.SAV');
  const box = await (await page.$('#plan-map')).boundingBox();
  const at = (city) => ({ x: box.x + (city.x + 1) * box.width / answer.map.width,
                          y: box.y + (city.y + 0.5) * box.height / answer.map.height });
  // Cities far enough from any other for a click to find them alone.
  const alone = (city) => answer.cities.every((other) => other === city
    || Math.hypot(at(other).x - at(city).x, at(other).y - at(city).y) > 12);
  const home = answer.cities.find((city) => city.owner === 5 && alone(city));
  await page.mouse.click(at(home).x, at(home).y);
  assert.equal(await page.$eval('#plan-from', (from) => from.value), String(home.cityNumber));
  const froms = await page.$$eval('#plan-table tbody tr', (rows) => rows.map((row) => Number(row.dataset.from)));
  assert.ok(froms.length > 0 && froms.every((from) => from === home.cityNumber));

  const foreign = answer.cities.find((city) => city.owner !== 5 && alone(city));
  await page.mouse.click(at(foreign).x, at(foreign).y);
  assert.match(await page.$eval('#plan-message', (m) => m.textContent), /is not one of your cities/);
  await page.keyboard.down('Shift');
  await page.mouse.click(at(foreign).x, at(foreign).y);
  await page.keyboard.up('Shift');
  assert.equal(await page.$eval('#plan-to', (to) => to.value), String(foreign.cityNumber));
  const tos = await page.$$eval('#plan-table tbody tr', (rows) => rows.map((row) => Number(row.dataset.to)));
  assert.ok(tos.every((to) => to === foreign.cityNumber));
  assert.deepEqual(page.problems, []);
  await page.close();
});

test('on a phone each delivery is a card with From, To and Payment in view', { skip: noGames }, async () => {
  const page = await newPage();
  await page.setViewport({ width: 390, height: 844, isMobile: true, hasTouch: true });
  await openNamed(page, 'Si_Auto2.SAV');
  const noSideways = () => page.evaluate(() => document.documentElement.scrollWidth <= window.innerWidth);
  assert.ok(await noSideways(), 'the Cities view does not scroll sideways');
  const cityCells = await page.$$eval('#empire-table tbody tr:first-child td', (cells) =>
    cells.filter((cell) => cell.offsetParent !== null).map((cell) => cell.getBoundingClientRect().right));
  assert.ok(cityCells.every((right) => right <= 390), 'every field of a city within the screen');

  await page.tap('#tab-caravans');
  assert.ok(await noSideways(), 'the Caravans view does not scroll sideways');
  for (const key of ['from', 'to', 'payment']) {
    const cell = await page.$(`#plan-table tbody tr:first-child td[data-column="${key}"]`);
    assert.equal(await cell.isVisible(), true, key);
    const place = await cell.boundingBox();
    assert.ok(place.x >= 0 && place.x + place.width <= 390, `${key} within the screen`);
  }
  // Everything to tap is a thumb's size.
  const small = await page.$$eval(['#panel-caravans button', '#panel-caravans select',
    '#panel-caravans input:not([type="checkbox"])', '#panel-caravans label:has(> input[type="checkbox"])',
    '[role="tab"]'].join(', '),
    (targets) => targets.filter((t) => t.offsetParent !== null)
      .map((t) => ({ id: t.id || t.textContent, height: t.getBoundingClientRect().height }))
      .filter((t) => t.height < 40));
  assert.deepEqual(small, []);
  await page.close();
});

test('a click on a header sorts the table, a second click the other way', { skip: noGames }, async () => {
  const page = await newPage();
  await openNamed(page, 'Si_Auto2.SAV');
  // A city never seen has no size: "not seen", last whichever way.
  const sizes = async () => {
    const texts = await page.$$eval('#empire-table tbody td[data-column="size"]', (cells) =>
      cells.map((cell) => cell.textContent));
    const known = texts.filter((text) => text !== 'not seen');
    assert.ok(texts.slice(known.length).every((text) => text === 'not seen'), texts.join());
    return known.map(Number);
  };
  const numbers = async () => (await tableRows(page)).map((row) => row.number);
  const before = await numbers();
  // Numbers highest first on the first click.
  await page.click('#empire-table th[data-column="size"] button');
  const descending = await sizes();
  assert.deepEqual(descending, [...descending].sort((a, b) => b - a));
  assert.equal(await page.$eval('th[data-column="size"]', (th) => th.getAttribute('aria-sort')), 'descending');
  await page.click('#empire-table th[data-column="size"] button');
  const ascending = await sizes();
  assert.deepEqual(ascending, [...descending].sort((a, b) => a - b));
  assert.equal(await page.$eval('th[data-column="size"]', (th) => th.getAttribute('aria-sort')), 'ascending');
  assert.deepEqual(new Set(await numbers()), new Set(before));

  // The keyboard reaches the rows: Enter on one shows that city.
  await page.focus('#empire-table tbody tr[tabindex="0"]');
  await page.keyboard.press('ArrowDown');
  const second = await page.evaluate(() => document.activeElement.dataset.cityNumber);
  await page.keyboard.press('Enter');
  await page.waitForSelector('#panel-city:not([hidden])');
  const name = (await tableRows(page)).find((row) => String(row.number) === second).cells.name;
  assert.ok((await page.$eval('#city-title', (title) => title.textContent)).startsWith(name));
  // The focus follows to the City tab, and the row opened is the selected one.
  assert.equal(await page.evaluate(() => document.activeElement.id), 'tab-city');
  assert.deepEqual(await page.$$eval('#empire-table tbody tr[aria-selected="true"]', (rows) =>
    rows.map((row) => row.dataset.cityNumber)), [second]);
  await page.close();
});

test('once loaded, the page opens files offline', { skip: noGames }, async () => {
  const page = await newPage();
  await page.goto(`${server.url}index.html`);
  await page.waitForSelector('body[data-state="ready"]');
  await page.evaluate(() => navigator.serviceWorker.ready.then(() => true));
  await page.setOfflineMode(true);
  await page.reload();
  await page.waitForSelector('body[data-state="ready"]');
  const input = await page.$('#file-input');
  await input.uploadFile(path.join(folder, 'Lu_Auto2.SAV'));
  await page.waitForSelector('body[data-state="shown"]');
  assertTableIsReport(await tableRows(page), report('Lu_Auto2.SAV'));
  await page.setOfflineMode(false);
  await page.close();
});

// PICTURE.png shows the cities; PICTURE-city.png one of them,
// PICTURE-caravans.png the caravan plan of the whole empire and
// PICTURE-phone.png the same on a phone's screen (390 × 844).
test('pictures of the page', { skip: !process.env.LEDGERWICK_SCREENSHOT || noGames }, async () => {
  const picture = process.env.LEDGERWICK_SCREENSHOT;
  const beside = (suffix) => picture.replace(/(\.png)?$/i, `-${suffix}.png`);
  const page = await newPage();
  await page.setViewport({ width: 1500, height: 900 });
  await page.emulateMediaFeatures([{ name: 'prefers-color-scheme', value: 'light' }]);
  await openNamed(page, 'Lu_Auto2.SAV');
  await page.screenshot({ path: picture });
  await page.click('#empire-table tbody tr[data-city-number="6"]');
  await page.waitForSelector('#panel-city:not([hidden])');
  await page.screenshot({ path: beside('city') });
  await page.click('#tab-caravans');
  await page.click('#plan-table tbody tr:first-child');
  await page.screenshot({ path: beside('caravans') });

  await page.setViewport({ width: 390, height: 844, isMobile: true, hasTouch: true });
  await page.reload();
  await page.waitForSelector('body[data-state="shown"]');
  await page.tap('#tab-caravans');
  await page.screenshot({ path: beside('phone') });
  await page.close();
});
