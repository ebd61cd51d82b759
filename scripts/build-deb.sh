#!/usr/bin/env bash
# Builds the Debian package of the window and the command-line program into
# build-deb/, then checks it with lintian and a simulated installation.
# Installs what it needs with apt-get (through sudo when not root).
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cd "$root"
scripts/setup.sh --packages-only
scripts/install-packages.sh lintian dpkg-dev file

cmake -S . -B build-deb -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DLEDGERWICK_BUILD_TESTS=OFF -DLEDGERWICK_BUILD_BENCHMARKS=OFF >/dev/null
cmake --build build-deb -j2
(cd build-deb && cpack -G DEB)
deb=$(ls -t build-deb/ledgerwick_*.deb | head -n 1)
echo "Built $deb"
# The exceptions lintian may still raise are listed, with the reason, in
# data/debian/lintian-overrides.
lintian --fail-on error,warning --suppress-tags-from-file data/debian/lintian-overrides "$deb"
apt-get install -s "./$deb" >/dev/null
echo "lintian found nothing to fix; apt-get can install $deb"
