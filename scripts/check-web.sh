#!/usr/bin/env bash
# Checks the browser edition: builds it and the core's tests with Debian's
# emscripten (build-web/), runs those tests under node through ctest, then
# runs the page in Debian's headless Chromium, driven by puppeteer-core from
# npm (web/node_modules, from web/package-lock.json), against ledgerwick-cli
# on the real saved games (../shared/fixtures/savegames, skipped when
# absent; with LEDGERWICK_REQUIRE_SAVEGAMES=ON in the environment their
# absence fails both the core's tests and the page's).  Installs what is
# missing.  With --screenshot PNG it also draws
# the page into that file, and one city and its caravan plan into
# PNG-city.png and PNG-caravans.png beside it.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
screenshot=
if [[ ${1:-} == --screenshot ]]; then
  screenshot=$(realpath -m "${2:?--screenshot takes a PNG file}")
fi
cd "$root"

scripts/install-packages.sh chromium
# node and npm may come from elsewhere than Debian; Debian's are the fallback.
command -v npm >/dev/null || scripts/install-packages.sh nodejs npm
scripts/build-web.sh --tests
ctest --test-dir build-web --output-on-failure -j2

# The page is held to the command-line program of the same sources.
if [[ -f build/CMakeCache.txt ]]; then
  cmake --build build -j2 --target ledgerwick-cli
  cli=$root/build/cli/ledgerwick-cli
else
  scripts/install-packages.sh g++
  cmake -S . -B build-web/native-cli -G Ninja -DCMAKE_BUILD_TYPE=Release -DLEDGERWICK_BUILD_UI=OFF \
    -DLEDGERWICK_BUILD_TESTS=OFF -DLEDGERWICK_BUILD_BENCHMARKS=OFF >/dev/null
  cmake --build build-web/native-cli -j2 --target ledgerwick-cli
  cli=$root/build-web/native-cli/cli/ledgerwick-cli
fi

cd web
npm ci --no-audit --no-fund --loglevel=error
LEDGERWICK_CLI=$cli LEDGERWICK_SITE=$root/build-web/site LEDGERWICK_SCREENSHOT=$screenshot npm test
