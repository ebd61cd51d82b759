#!/usr/bin/env bash
# Installs what is missing, builds, and starts Ledgerwick.
# Arguments pass through to the program.
set -euo pipefail
cd "$(dirname "$0")"
scripts/setup.sh
if (($# == 0)); then set -- --help; fi
exec build/cli/ledgerwick-cli "$@"
