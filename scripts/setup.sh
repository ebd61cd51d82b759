#!/usr/bin/env bash
# Shared by run.sh and test.sh: installs the Debian packages the build needs
# (only those missing), then configures and builds into build/.  With
# --packages-only it stops after the packages.  LEDGERWICK_REQUIRE_SAVEGAMES=ON
# in the environment makes the tests fail, not skip, without the real saved
# games.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
"$root/scripts/install-packages.sh" \
  cmake ninja-build g++ pkg-config \
  libgtest-dev libbenchmark-dev nlohmann-json3-dev \
  qt6-base-dev libgl-dev xvfb xauth

# Scripts that build elsewhere take only the packages.
[[ ${1:-} == --packages-only ]] && exit 0

cmake -S "$root" -B "$root/build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DLEDGERWICK_REQUIRE_SAVEGAMES="${LEDGERWICK_REQUIRE_SAVEGAMES:-OFF}" >/dev/null
cmake --build "$root/build" -j2
