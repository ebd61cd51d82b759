// The page: opens a file the player picks, drops or names in ?open=, asks
// for the player's colour when a saved game does not say, and shows the
// empire table, one city and the caravan plan.  A file is read here and
// handed to the core in this page; it is never sent anywhere.
import { askPlayer } from './player_dialog.js';
import { CityView } from './city_view.js';
import { EmpireTable } from './empire_table.js';
import { loadCore } from './core.js';
import { MapView } from './map_view.js';
import { PlanView } from './plan_view.js';
import { Tabs } from './tabs.js';

const $ = (id) => document.getElementById(id);

const page = {
  status: $('status'),
  error: $('error'),
  fileName: $('file-name'),
  content: $('content'),
};

const setState = (state) => { document.body.dataset.state = state; };

function say(text) {
  page.status.textContent = text;
}

// Beside the Open button; a file dropped further down the page brings it into view.
function fail(text) {
  page.error.textContent = text;
  page.error.hidden = false;
  page.error.scrollIntoView({ block: 'nearest' });
  setState('error');
}

const corePromise = loadCore();
const tabs = new Tabs(document.querySelector('[role="tablist"]'), (id) => { document.body.dataset.tab = id; });
let core = null;
let cityView = null;
let chosenCity = null;  // the city shown in the City tab

// Messages go where the player acted: beside the plan's controls, beside
// the City tab's button.
const tellNear = (element) => (text) => { element.textContent = text; };
const planMessage = tellNear($('plan-message'));
const cityMessage = tellNear($('city-message'));

const mapView = new MapView($('plan-map'), {
  // A click plans from the city; with Shift or the box ticked, to it.
  onCity: (cityNumber, event) => {
    const label = empire?.cities.find((city) => city.cityNumber === cityNumber)?.label ?? `city ${cityNumber}`;
    if (event.shiftKey || $('map-to').checked) {
      planView.planTo(cityNumber);
      planMessage(`Deliveries to ${label}.`);
    } else if (planView.planFrom(cityNumber)) {
      planMessage(`Deliveries from ${label}.`);
    } else {
      planMessage(`${label} is not one of your cities: hold Shift (or tick the box by the map) to plan deliveries to it.`);
    }
  },
});
const planView = new PlanView($('panel-caravans'), {
  askPlan: (question) => core.plan(question),
  say: planMessage,
  onShown: (deliveries, chosen) => mapView.showDeliveries(deliveries, chosen),
});
let empire = null;
const table = new EmpireTable($('empire-table'), {
  filter: $('city-filter'),
  ownOnly: $('own-only'),
  count: $('city-count'),
  onChoose: (position) => {
    showCity(position);
    tabs.select('tab-city');
    $('tab-city').focus();
  },
});

function showCity(position) {
  chosenCity = core.city(position);
  cityMessage('');
  cityView.show(chosenCity, empire.cities.find((city) => city.position === position));
}

$('plan-from-city').addEventListener('click', () => {
  if (chosenCity && planView.planFrom(chosenCity.cityNumber)) {
    tabs.select('tab-caravans');
    $('tab-caravans').focus();
  } else {
    cityMessage(`${chosenCity?.name ?? 'This city'} is not one of your cities: it has no caravans to plan.`);
  }
});

// The best move of the whole empire, under the file's name whichever tab is open.
const bestOverall = $('best-overall');
$('best-overall-link').addEventListener('click', (event) => {
  event.preventDefault();
  tabs.select('tab-caravans');
  $('tab-caravans').focus();
});

// The report of every city, as ledgerwick-cli writes it, saved from the
// page itself: the link holds the text, nothing is fetched.
const reportLink = $('report-download');
function offerReport(fileName) {
  if (reportLink.href.startsWith('blob:')) URL.revokeObjectURL(reportLink.href);
  reportLink.href = URL.createObjectURL(new Blob([core.reportText()], { type: 'application/json' }));
  reportLink.download = `${fileName}.json`;
}

function showOpened(opened) {
  empire = core.empire();
  offerReport(opened.fileName);
  cityView ??= new CityView($('panel-city'), empire.goods);
  cityView.clear();
  chosenCity = null;
  table.show(empire);
  mapView.show(core.map());
  const plan = planView.show(empire);
  $('best-overall-link').textContent = plan.bestNow;
  bestOverall.hidden = false;
  page.fileName.textContent = opened.fileName;
  document.title = `${opened.fileName} – Ledgerwick`;
  const kind = opened.savedGame ? 'a saved game' : 'a city list';
  const ownCivilization = empire.cities.find((city) => city.own)?.civName;
  const who = opened.savedGame
    ? `you play ${empire.playerName}${ownCivilization ? ` (the ${ownCivilization})` : ''}`
    : `caravans planned for the ${empire.playerName}`;
  say(`${opened.fileName}: ${kind} of ${opened.cities} cities; ${who}.`);
  page.content.hidden = false;
  page.error.hidden = true;
  tabs.select('tab-cities');
  setState('shown');
  performance.mark('ledgerwick-table-shown');
}

// Opens the bytes as the window opens a file: what they hold, not the
// name, says whether they are a saved game or a city list.  A file that
// cannot be opened leaves what was shown as it was.
async function openBytes(bytes, fileName) {
  setState('opening');
  say(`Opening ${fileName}…`);
  core = await corePromise;
  let opened = core.open(bytes, fileName);
  if (opened.status === 'choosePlayer') {
    setState('choosing');
    const player = await askPlayer($('player-dialog'), opened.players);
    if (player === null) {
      say(`${fileName} was not opened: it needs the colour of your civilization.`);
      setState(page.content.hidden ? 'ready' : 'shown');
      return;
    }
    opened = core.choosePlayer(player);
  }
  if (opened.status !== 'opened') {
    fail(`Error'd! ${fileName}: ${opened.message}.  What was shown stays as it was.`);
    say('');
    return;
  }
  showOpened(opened);
}

// The programs' own limit on a file, which no saved game or city list nears.
const kLargestFile = 64 * 1024 * 1024;
const tooLarge = (fileName) => fail(`Error'd! ${fileName}: larger than 64 MiB, so no saved game or city list.`);

async function openFile(file) {
  if (file.size > kLargestFile) {
    tooLarge(file.name);
    return;
  }
  try {
    await openBytes(new Uint8Array(await file.arrayBuffer()), file.name);
  } catch (error) {
    fail(`Error'd! ${file.name}: ${error.message}`);
  }
}

// ?open=NAME: a file beside the page, for links and tests.  Its download
// starts with the page, beside the core's.
async function openNamed(name, download) {
  const fileName = decodeURIComponent(new URL(name, location.href).pathname.split('/').pop());
  try {
    const response = await download;
    if (!response.ok) throw new Error(`the page's server answered ${response.status} ${response.statusText}`);
    const bytes = new Uint8Array(await response.arrayBuffer());
    if (bytes.length > kLargestFile) {
      tooLarge(fileName);
      return;
    }
    await openBytes(bytes, fileName);
  } catch (error) {
    fail(`Error'd! ${fileName}: ${error.message}`);
  }
}

$('file-input').addEventListener('change', (event) => {
  const [file] = event.target.files;
  event.target.value = '';  // the same file may be opened again
  if (file) openFile(file);
});

// The whole page takes a dropped file.
const veil = $('drop-veil');
let dragDepth = 0;
const carriesFiles = (event) => event.dataTransfer?.types.includes('Files');
document.addEventListener('dragenter', (event) => {
  if (!carriesFiles(event)) return;
  dragDepth += 1;
  veil.hidden = false;
});
document.addEventListener('dragleave', () => {
  dragDepth = Math.max(0, dragDepth - 1);
  if (dragDepth === 0) veil.hidden = true;
});
document.addEventListener('dragover', (event) => {
  if (carriesFiles(event)) event.preventDefault();
});
document.addEventListener('drop', (event) => {
  if (!carriesFiles(event)) return;
  event.preventDefault();
  dragDepth = 0;
  veil.hidden = true;
  const [file] = event.dataTransfer.files;
  if (file) openFile(file);
});

const named = new URLSearchParams(location.search).get('open');
const namedDownload = named ? fetch(new URL(named, location.href)) : null;
namedDownload?.catch(() => {});  // openNamed reports a failure once the core is there
corePromise.then(() => {
  say('Ready: open a saved game or a city list.');
  setState('ready');
  if (named) openNamed(named, namedDownload);
}, (error) => fail(`The page could not start its calculator: ${error.message}`));

// Once loaded, the page works offline: the service worker keeps its files.
if ('serviceWorker' in navigator && location.protocol !== 'file:') {
  navigator.serviceWorker.register('service_worker.js').catch(() => {});
}
