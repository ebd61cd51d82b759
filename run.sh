#!/usr/bin/env bash
# Installs what is missing, builds, and opens the Ledgerwick window.
# Arguments pass through to the program.
set -euo pipefail
cd "$(dirname "$0")"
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
