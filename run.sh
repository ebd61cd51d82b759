#!/usr/bin/env bash
# Installs what is missing, builds, and opens the Ledgerwick window.
# Arguments pass through to the program.
#
# ./run.sh --web builds the browser edition into build-web/site/ and serves
# it on 127.0.0.1 (port 8000, or LEDGERWICK_WEB_PORT); --web --build-only
# only builds it.
set -euo pipefail
cd "$(dirname "$0")"
if [[ ${1:-} == --web ]]; then
  scripts/build-web.sh
  [[ ${2:-} == --build-only ]] && exit 0
  command -v python3 >/dev/null || scripts/install-packages.sh python3
  port=${LEDGERWICK_WEB_PORT:-8000}
  echo "Ledgerwick in the browser: http://127.0.0.1:$port/  (Ctrl+C stops the server)"
  exec python3 -m http.server --bind 127.0.0.1 "$port" --directory build-web/site
fi
scripts/setup.sh
if [[ -z ${DISPLAY:-} && -z ${WAYLAND_DISPLAY:-} && -z ${QT_QPA_PLATFORM:-} ]]; then
  cat >&2 <<'MESSAGE'
run.sh: Ledgerwick is built, but there is no display to open its window on
(neither DISPLAY nor WAYLAND_DISPLAY is set).
Start it from a desktop session, or give it a virtual display:

    xvfb-run -a ./run.sh

The command-line companion needs no display: build/cli/ledgerwick-cli --help
MESSAGE
  exit 1
fi
exec build/app/ledgerwick "$@"
