// What the browser edition costs a player: the size of its files, as
// served and gzipped, how long it takes from opening the page to showing
// the empire table of a saved game, and how long the Caravans view then
// takes to be shown with every delivery of the empire ranked best first
// (the plan asked of the core, ranked, its first rows and the map drawn,
// up to the next frame):
//   node web/bench/load_time.mjs GAME [RUNS]
// (after scripts/build-web.sh; `npm ci` in web/ for puppeteer-core).  Each
// run is a fresh browser context with nothing cached, in Debian's headless
// Chromium; the page and the game come from a local server.  Prints every
// run and the median; it measures, and asserts nothing.
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import zlib from 'node:zlib';
import puppeteer from 'puppeteer-core';
import { serveFolder } from '../tests/static_server.mjs';

const [game, runsText = '7'] = process.argv.slice(2);
if (!game) {
  console.error('usage: node web/bench/load_time.mjs GAME [RUNS]');
  process.exit(2);
}
const root = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../..');
const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'ledgerwick-load-'));
fs.cpSync(process.env.LEDGERWICK_SITE ?? path.join(root, 'build-web/site'), folder, { recursive: true });
fs.copyFileSync(game, path.join(folder, path.basename(game)));

// The site's files by kind; gzip at level 9, as a server would send them.
const sizes = new Map();
for (const entry of fs.readdirSync(folder, { recursive: true })) {
  const file = path.join(folder, entry);
  if (!fs.statSync(file).isFile() || entry === path.basename(game)) continue;
  const bytes = fs.readFileSync(file);
  const kind = path.extname(file).slice(1);
  const sum = sizes.get(kind) ?? { files: 0, raw: 0, gzipped: 0 };
  sum.files += 1;
  sum.raw += bytes.length;
  sum.gzipped += zlib.gzipSync(bytes, { level: 9 }).length;
  sizes.set(kind, sum);
}
const kilobytes = (bytes) => `${(bytes / 1000).toFixed(1)} kB`;
const total = { files: 0, raw: 0, gzipped: 0 };
for (const [kind, sum] of [...sizes].sort((a, b) => b[1].raw - a[1].raw)) {
  console.log(`${kind}: ${sum.files} files, ${kilobytes(sum.raw)}, gzipped ${kilobytes(sum.gzipped)}`);
  for (const key of Object.keys(total)) total[key] += sum[key];
}
console.log(`the site: ${total.files} files, ${kilobytes(total.raw)}, gzipped ${kilobytes(total.gzipped)}`);

const server = await serveFolder(folder);
const browser = await puppeteer.launch({
  executablePath: process.env.LEDGERWICK_CHROMIUM ?? '/usr/bin/chromium',
  headless: true,
  userDataDir: fs.mkdtempSync(path.join(os.tmpdir(), 'ledgerwick-chromium-')),
  args: ['--no-sandbox', '--disable-gpu', '--disable-background-networking', '--disable-component-update',
         '--disable-sync', '--no-first-run', '--disable-dev-shm-usage'],
});

const times = [];
const caravanTimes = [];
for (let run = 0; run < Number(runsText); run += 1) {
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  await page.goto(`${server.url}index.html?open=${encodeURIComponent(path.basename(game))}`);
  await page.waitForSelector('body[data-state="shown"]');
  const shown = await page.evaluate(() => ({
    table: performance.getEntriesByName('ledgerwick-table-shown')[0].startTime,
    wasm: performance.getEntriesByType('resource').find((entry) => entry.name.endsWith('.wasm'))?.responseEnd,
    rows: document.querySelectorAll('#empire-table tbody tr').length,
  }));
  times.push(shown.table);
  // The Caravans tab, its whole plan asked again as a change of the
  // question asks it.
  const caravans = await page.evaluate(async () => {
    const start = performance.now();
    document.querySelector('#tab-caravans').click();
    document.querySelector('#plan-rank').dispatchEvent(new Event('change'));
    await new Promise((resolve) => { requestAnimationFrame(() => setTimeout(resolve, 0)); });
    return { took: performance.now() - start, rows: document.querySelector('#plan-more').textContent };
  });
  caravanTimes.push(caravans.took);
  console.log(`run ${run + 1}: table of ${shown.rows} cities shown at ${shown.table.toFixed(0)} ms ` +
              `(the core's .wasm loaded at ${shown.wasm?.toFixed(0)} ms); the Caravans view ranked and shown ` +
              `in ${caravans.took.toFixed(0)} ms (${caravans.rows})`);
  await context.close();
}
const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)].toFixed(0);
console.log(`median ${median(times)} ms from navigation to the table shown`);
console.log(`median ${median(caravanTimes)} ms for the Caravans view ranked and shown`);
await browser.close();
await server.close();
fs.rmSync(folder, { recursive: true, force: true });
