#!/usr/bin/env bash
# Builds the libFuzzer targets with clang (ASan + UBSan) into build-fuzz/ and
# runs each for the given number of seconds (default 60), the saved-game
# target also over the real saved games of ../shared/fixtures/savegames when
# they are there.  New corpus entries go to build-fuzz/corpus/NAME; a crash
# is written to build-fuzz/crash-NAME-*; copy it into fuzz/crashes/NAME to
# keep it as a regression test.
#   fuzz/run.sh [SECONDS] [TARGET...]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
seconds=${1:-60}
shift || true
build=$root/build-fuzz
"$root/scripts/install-packages.sh" clang libclang-rt-14-dev
CC=clang CXX=clang++ cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DLEDGERWICK_FUZZ=ON -DLEDGERWICK_BUILD_UI=OFF -DLEDGERWICK_BUILD_TESTS=OFF -DLEDGERWICK_BUILD_BENCHMARKS=OFF >/dev/null
cmake --build "$build" -j2
targets=("$@")
if ((${#targets[@]} == 0)); then
  for binary in "$build"/fuzz/fuzz_*; do targets+=("$(basename "$binary" | sed 's/^fuzz_//')"); done
fi
# The real saved games of the shared fixtures seed the saved-game target
# where they lie; they are never copied into the project.
fixtures=$root/../shared/fixtures/savegames
for name in "${targets[@]}"; do
  corpus=$build/corpus/$name
  mkdir -p "$corpus"
  seeds=("$root/fuzz/corpus/$name")
  if [[ $name == saved_game && -d $fixtures ]]; then seeds+=("$fixtures"); fi
  echo "== $name for ${seconds}s"
  "$build/fuzz/fuzz_$name" "$corpus" "${seeds[@]}" \
    -max_total_time="$seconds" -artifact_prefix="$build/crash-$name-" -print_final_stats=1
done
