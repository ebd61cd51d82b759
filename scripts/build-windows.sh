#!/usr/bin/env bash
# Makes ledgerwick-windows-x86_64.zip for Windows players, on Debian: the
# window and the command-line program cross-built with MinGW-w64 against a
# static Qt built from Debian's own source (scripts/build-qt-windows.sh),
# every test run under wine with Qt's Windows platform, then the stripped
# programs, the licences and a README for Windows users zipped together.
# Installs the Debian packages it needs.
#   scripts/build-windows.sh [CTEST-ARGUMENTS...]
# The static Qt takes about half an hour the first time and is kept in
# $LEDGERWICK_QT_WINDOWS_CACHE (by default ~/.cache/ledgerwick/qt6-windows-static);
# the rest goes to build-windows/ (the zip too), and building again builds
# only what changed.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=$root/build-windows/window
source "$root/scripts/windows-common.sh"
cache=${LEDGERWICK_QT_WINDOWS_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/ledgerwick/qt6-windows-static}
zip=$root/build-windows/ledgerwick-windows-x86_64.zip

"$root/scripts/install-packages.sh" cmake ninja-build nlohmann-json3-dev googletest \
  g++-mingw-w64-x86-64-posix wine64 xvfb zip

"$root/scripts/build-qt-windows.sh" "$cache"
qt=$cache/qt

windows_googletest

echo "== ledgerwick.exe, ledgerwick-cli.exe and every test"
# The static Qt is one more tree of Windows libraries, and its moc, rcc and
# uic are the build machine's own.
cmake -S "$root" -B "$build/project" -G Ninja --toolchain "$windows_toolchain" -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_PREFIX_PATH="$qt" -DCMAKE_FIND_ROOT_PATH="$qt" \
  -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
  -DLEDGERWICK_BUILD_BENCHMARKS=OFF -DGTest_DIR="$windows_gtest_dir" >/dev/null
cmake --build "$build/project" -j2

echo "== The tests under wine"
# The widget tests open real windows, on Qt's Windows platform, which wine
# shows on a virtual X display of this run's own.
windows_start_wine "$build/wine" --display
ctest --test-dir "$build/project" --output-on-failure -j2 "$@"

echo "== $zip"
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/project/CMakeCache.txt")
qt_debian_version=$(<"$qt/licenses/debian-version")
folder=ledgerwick-$version
stage=$build/zip/$folder
rm -rf "$build/zip" "$zip"
mkdir -p "$stage/Qt"
x86_64-w64-mingw32-strip -o "$stage/ledgerwick.exe" "$build/project/app/ledgerwick.exe"
x86_64-w64-mingw32-strip -o "$stage/ledgerwick-cli.exe" "$build/project/cli/ledgerwick-cli.exe"
# Text for Windows: CR LF line ends, which every Windows editor shows
# right, and the versions filled in.
windows_text() {
  sed -e "s/@VERSION@/$version/g" -e "s/@QT_VERSION@/${qt_debian_version%%+*}/g" \
    -e "s/@QT_DEBIAN_VERSION@/$qt_debian_version/g" \
    -e 's/$/\r/' "$1" >"$2"
}
windows_text "$root/data/windows/README-Windows.txt" "$stage/README-Windows.txt"
windows_text "$root/LICENSE" "$stage/LICENSE.txt"
windows_text "$root/data/windows/Qt-SOURCE.txt" "$stage/Qt/SOURCE.txt"
for licence in "$qt/licenses"/*.txt; do
  windows_text "$licence" "$stage/Qt/${licence##*/}"
done
(cd "$build/zip" && zip -q -9 -r "$zip" "$folder")
echo "ledgerwick.exe: $(stat -c %s "$stage/ledgerwick.exe") bytes, ledgerwick-cli.exe: $(stat -c %s "$stage/ledgerwick-cli.exe") bytes"
echo "$zip: $(stat -c %s "$zip") bytes"
