#!/usr/bin/env bash
# Checks the Windows command line on Linux: cross-builds the core,
# ledgerwick-cli.exe and the core tests with Debian's MinGW-w64 (GoogleTest
# from Debian's source, built the same way), runs the tests under wine, and
# checks that ledgerwick-cli.exe reports every real saved game byte for byte
# as the Linux program does.  Installs the Debian packages it needs.
#   scripts/check-windows.sh [CTEST-ARGUMENTS...]
# Everything goes to build-windows/ (the wine prefix too); running it again
# builds only what changed.  LEDGERWICK_REQUIRE_SAVEGAMES=ON in the
# environment makes the tests and the comparison fail, not skip, without the
# real saved games.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=$root/build-windows
source "$root/scripts/windows-common.sh"

"$root/scripts/install-packages.sh" cmake ninja-build g++ nlohmann-json3-dev googletest g++-mingw-w64-x86-64-posix wine64

windows_googletest

echo "== Core, ledgerwick-cli.exe and the core tests"
cmake -S "$root" -B "$build/project" -G Ninja --toolchain "$windows_toolchain" -DCMAKE_BUILD_TYPE=Release \
  -DLEDGERWICK_BUILD_UI=OFF -DLEDGERWICK_BUILD_BENCHMARKS=OFF \
  -DGTest_DIR="$windows_gtest_dir" -DLEDGERWICK_REQUIRE_SAVEGAMES="${LEDGERWICK_REQUIRE_SAVEGAMES:-OFF}" >/dev/null
cmake --build "$build/project" -j2

echo "== The tests under wine"
windows_start_wine "$build/wine"
ctest --test-dir "$build/project" --output-on-failure -j2 "$@"

echo "== Real saved games: ledgerwick-cli.exe against the Linux ledgerwick-cli"
saved_games=$root/../shared/fixtures/savegames
if [[ ! -d $saved_games ]]; then
  if [[ ${LEDGERWICK_REQUIRE_SAVEGAMES:-OFF} == ON ]]; then
    echo "No real saved games at $saved_games, and they are required" >&2
    exit 1
  fi
  echo "No real saved games at $saved_games: comparison skipped"
  exit 0
fi
cmake -S "$root" -B "$build/native" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DLEDGERWICK_BUILD_UI=OFF -DLEDGERWICK_BUILD_TESTS=OFF -DLEDGERWICK_BUILD_BENCHMARKS=OFF >/dev/null
cmake --build "$build/native" -j2 --target ledgerwick-cli
compared=0
differing=0
cd "$saved_games"
for game in *.sav *.SAV *.net *.NET *.hot *.HOT; do
  [[ -f $game ]] || continue
  # The same argument to both, so that a message naming the file reads alike.
  set +e
  "$build/native/cli/ledgerwick-cli" report "$game" --saved-game --format json >"$build/linux.out" 2>"$build/linux.err"
  linux_status=$?
  "$windows_wine" "$build/project/cli/ledgerwick-cli.exe" report "$game" --saved-game --format json \
    >"$build/windows.out" 2>"$build/windows.err"
  windows_status=$?
  set -e
  compared=$((compared + 1))
  if [[ $linux_status != "$windows_status" ]] || ! cmp -s "$build/linux.out" "$build/windows.out" ||
    ! cmp -s "$build/linux.err" "$build/windows.err"; then
    differing=$((differing + 1))
    echo "DIFFERENT: $game (status $linux_status on Linux, $windows_status on Windows)"
    diff "$build/linux.out" "$build/windows.out" | head -5 || true
    diff "$build/linux.err" "$build/windows.err" | head -5 || true
  else
    echo "same: $game ($(wc -c <"$build/linux.out") bytes, status $linux_status)"
  fi
done
echo "Saved games reported alike on Windows and Linux: $((compared - differing)) of $compared"
((compared > 0 && differing == 0))
