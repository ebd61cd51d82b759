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

// The empire table as shown: one entry per row, the lists as their text.
const tableRows = (page) => page.$$eval('#empire-table tbody tr', (rows) => rows.map((row) => {
  const cell = (column) => {
    const td = row.querySelector(`td[data-column="${column}"]`);
    return (td.querySelector('.list') ?? td).textContent;
  };
  return {
    number: Number(row.dataset.cityNumber),
    position: Number(row.dataset.position),
    name: cell('name'),
    finalSupply: cell('finalSupply'),
    finalDemand: cell('finalDemand'),
    storedSupply: cell('storedSupply'),
    storedDemand: cell('storedDemand'),
    ruleSupply: cell('ruleSupply'),
    ruleDemand: cell('ruleDemand'),
    estimated: row.querySelector('td[data-column="ruleSupply"] .estimate-mark') !== null,
  };
}));

// What the table should show of a city of the command line's report.
function expectedRow(city) {
  const list = (names) => (names ? names.join(', ') : '');
  const afterCaption = (label) => label.slice(label.indexOf(':') + 2);
  return {
    name: city.name,
    finalSupply: afterCaption(city.labels.lblFinalSup),
    finalDemand: afterCaption(city.labels.lblFinalDem),
    storedSupply: list(city.game.stored?.supply),
    storedDemand: list(city.game.stored?.demand),
    ruleSupply: list(city.game.rule?.supply),
    ruleDemand: list(city.game.rule?.demand),
    estimated: city.game.rule?.estimate ?? false,
  };
}

// A saved game numbers its cities by their slots, which the report gives.
function assertTableIsReport(rows, reported) {
  assert.equal(rows.length, reported.cities.length);
  const byNumber = new Map(rows.map((row) => [row.number, row]));
  assert.equal(byNumber.size, rows.length, 'every row has a number of its own');
  for (const city of reported.cities) {
    const row = byNumber.get(city.cityNumber);
    assert.ok(row, `a row for city ${city.cityNumber} (${city.name})`);
    const { number, position, ...shown } = row;
    assert.deepEqual(shown, expectedRow(city), `city ${city.cityNumber}`);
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
  assert.deepEqual(rows.map(({ number, position, ...shown }) => shown), reported.cities.map(expectedRow));
  assert.ok(rows.every((row) => row.estimated));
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

test('the caravan plan answers each question as ledgerwick-cli plan does', { skip: noGames }, async () => {
  const page = await newPage();
  await openNamed(page, 'Lu_Auto2.SAV');
  await page.click('#tab-caravans');
  const everything = plan('Lu_Auto2.SAV');
  const home = everything.deliveries[0].from;
  const shownDeliveries = () => page.$$eval('#plan-table tbody tr', (rows) => rows.map((row) => ({
    from: Number(row.dataset.from),
    to: Number(row.dataset.to),
    payment: row.querySelector('td[data-column="payment"]').firstChild.textContent,
    turns: row.querySelector('td[data-column="turns"]').firstChild.textContent,
    givesUp: row.querySelector('td[data-column="givesUp"]').textContent,
  })));
  const turns = (d) => (d.turns === null ? '—'
    : `${d.turns}${d.turnsAtBest === d.turns ? '' : ` (${d.turnsAtBest} with luck)`}`
      + `${d.travel === 'land' ? '' : ` by ${d.travel}`}`);
  const expected = (answer) => {
    const name = (number) => answer.cities.find((city) => city.cityNumber === number).name;
    const givesUp = (d) => [
      d.replaces === null ? null : `${name(d.to)}: its route to ${name(d.replaces)}`,
      d.homeReplaces === null ? null : `home: its route to ${name(d.homeReplaces)}`,
    ].filter(Boolean).join('; ');
    // The payment shown is the payment on arrival.
    return answer.deliveries.map((d) => ({
      from: d.from,
      to: d.to,
      payment: d.atLeastOnArrival ? `at least ${d.paymentOnArrival}` : String(d.paymentOnArrival),
      turns: turns(d),
      givesUp: givesUp(d),
    }));
  };
  const ask = async (select, value) => {
    await page.select(select, String(value));
    await page.waitForFunction((s, v) => document.querySelector(s).value === v, {}, select, String(value));
  };

  assert.deepEqual(await shownDeliveries(), expected(everything));
  await ask('#plan-from', home);
  assert.deepEqual(await shownDeliveries(), expected(plan('Lu_Auto2.SAV', '--from', String(home))));
  await ask('#plan-rank', 1);
  assert.deepEqual(await shownDeliveries(),
    expected(plan('Lu_Auto2.SAV', '--from', String(home), '--rank', 'per-turn')));
  await ask('#plan-rank', 0);
  await ask('#plan-good', 9);  // Silk
  assert.deepEqual(await shownDeliveries(),
    expected(plan('Lu_Auto2.SAV', '--from', String(home), '--good', 'Silk')));
  assert.equal(await (await page.$('#good-lists')).isVisible(), true);
  await ask('#plan-from', -1);
  await ask('#plan-good', -1);
  assert.equal(await (await page.$('#good-lists')).isVisible(), false, 'no good, no lists of who has it');
  await ask('#plan-to', 5);
  assert.deepEqual(await shownDeliveries(), expected(plan('Lu_Auto2.SAV', '--to', '5')));
  assert.equal(await page.$eval('#plan-top', (top) => top.disabled), true);
  assert.equal(await page.$eval('#plan-rank', (rank) => rank.disabled), true);

  // Where home and destination hold three routes each, a delivery's row
  // names the route each would give up.
  await openNamed(page, 'three_routes.sav');
  await page.click('#tab-caravans');
  await ask('#plan-from', 6);
  const threeRoutes = plan('three_routes.sav', '--from', '6');
  const shown = await shownDeliveries();
  assert.deepEqual(shown, expected(threeRoutes));
  assert.ok(shown.some((row) => row.givesUp.includes(': its route to') && row.givesUp.includes('; home: ')));
  assert.ok(shown.some((row) => row.givesUp.startsWith('home: ')));
  await page.close();
});

test('a click on a header sorts the table, a second click the other way', { skip: noGames }, async () => {
  const page = await newPage();
  await openNamed(page, 'Si_Auto2.SAV');
  const sizes = () => page.$$eval('#empire-table tbody td[data-column="size"]', (cells) =>
    cells.map((cell) => Number(cell.textContent)));
  const numbers = async () => (await tableRows(page)).map((row) => row.number);
  const before = await numbers();
  await page.click('#empire-table th[data-column="size"] button');
  const ascending = await sizes();
  assert.deepEqual(ascending, [...ascending].sort((a, b) => a - b));
  assert.equal(await page.$eval('th[data-column="size"]', (th) => th.getAttribute('aria-sort')), 'ascending');
  await page.click('#empire-table th[data-column="size"] button');
  const descending = await sizes();
  assert.deepEqual(descending, [...ascending].sort((a, b) => b - a));
  assert.deepEqual(new Set(await numbers()), new Set(before));

  // The keyboard reaches the rows: Enter on one shows that city.
  await page.focus('#empire-table tbody tr[tabindex="0"]');
  await page.keyboard.press('ArrowDown');
  const second = await page.evaluate(() => document.activeElement.dataset.cityNumber);
  await page.keyboard.press('Enter');
  await page.waitForSelector('#panel-city:not([hidden])');
  const name = (await tableRows(page)).find((row) => String(row.number) === second).name;
  assert.ok((await page.$eval('#city-title', (title) => title.textContent)).startsWith(name));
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

// PICTURE.png shows the cities; PICTURE-city.png one of them and
// PICTURE-caravans.png its caravan plan of one good.
test('pictures of the page', { skip: !process.env.LEDGERWICK_SCREENSHOT || noGames }, async () => {
  const picture = process.env.LEDGERWICK_SCREENSHOT;
  const beside = (suffix) => picture.replace(/(\.png)?$/i, `-${suffix}.png`);
  const page = await newPage();
  await page.setViewport({ width: 1500, height: 860 });
  await page.emulateMediaFeatures([{ name: 'prefers-color-scheme', value: 'light' }]);
  await openNamed(page, 'Lu_Auto2.SAV');
  await page.screenshot({ path: picture });
  await page.click('#empire-table tbody tr[data-city-number="6"]');
  await page.waitForSelector('#panel-city:not([hidden])');
  await page.screenshot({ path: beside('city') });
  await page.click('#plan-from-city');
  await page.waitForSelector('#panel-caravans:not([hidden])');
  await page.select('#plan-good', '0');
  await page.screenshot({ path: beside('caravans') });
  await page.close();
});
