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
# Runs both programs on one game; true when they agree, byte for byte, in
# output, messages and status.  Leaves the outputs in $build for a diff.
report_alike() {
  local game=$1 linux_status windows_status
  # The same argument to both, so that a message naming the file reads alike.
  set +e
  "$build/native/cli/ledgerwick-cli" report "$game" --saved-game --format json >"$build/linux.out" 2>"$build/linux.err"
  linux_status=$?
  "$windows_wine" "$build/project/cli/ledgerwick-cli.exe" report "$game" --saved-game --format json \
    >"$build/windows.out" 2>"$build/windows.raw.err"
  windows_status=$?
  set -e
  # Wine's loader may warn on stderr, now and then, whatever the program
  # does (a range it could not reserve): those lines are wine's, not ours.
  grep -v -E '^(preloader: |wine: |[0-9a-f]{4}:(err|fixme|warn|trace):)' "$build/windows.raw.err" \
    >"$build/windows.err" || true
  if ! cmp -s "$build/windows.raw.err" "$build/windows.err"; then
    echo "wine's own messages on $game, left out of the comparison:"
    cat "$build/windows.raw.err"
  fi
  statuses="status $linux_status on Linux, $windows_status on Windows"
  [[ $linux_status == "$windows_status" ]] && cmp -s "$build/linux.out" "$build/windows.out" &&
    cmp -s "$build/linux.err" "$build/windows.err"
}

show_difference() {
  diff "$build/linux.out" "$build/windows.out" | head -20 || true
  diff "$build/linux.err" "$build/windows.err" | head -20 || true
}

compared=0
differing=0
cd "$saved_games"
for game in *.sav *.SAV *.net *.NET *.hot *.HOT; do
  [[ -f $game ]] || continue
  compared=$((compared + 1))
  if report_alike "$game"; then
    echo "same: $game ($(wc -c <"$build/linux.out") bytes, $statuses)"
    continue
  fi
  # Wine itself fails a program now and then under load; a real difference
  # of ours shows again, so the game is run once more before it counts.
  echo "differed once: $game ($statuses); running it again"
  show_difference
  if report_alike "$game"; then
    echo "same on the second run: $game ($(wc -c <"$build/linux.out") bytes, $statuses)"
  else
    differing=$((differing + 1))
    echo "DIFFERENT: $game ($statuses)"
    show_difference
  fi
done
echo "Saved games reported alike on Windows and Linux: $((compared - differing)) of $compared"
((compared > 0 && differing == 0))
