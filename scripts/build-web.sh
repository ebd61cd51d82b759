#!/usr/bin/env bash
# Builds the browser edition with Debian's emscripten into build-web/site/,
# a folder any static server can serve.  With --tests it also builds the
# core's tests for node (GoogleTest built once for WebAssembly, from
# Debian's source) into build-web/, to run with ctest; with
# LEDGERWICK_REQUIRE_SAVEGAMES=ON in the environment they fail, not skip,
# without the real saved games.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$root/build-web
tests=OFF
[[ ${1:-} == --tests ]] && tests=ON

packages=(cmake ninja-build nlohmann-json3-dev emscripten)
[[ $tests == ON ]] && packages+=(googletest)
"$root/scripts/install-packages.sh" "${packages[@]}"

toolchain=$root/cmake/toolchains/emscripten.cmake
options=(-DLEDGERWICK_BUILD_UI=OFF -DLEDGERWICK_THREADS=OFF -DLEDGERWICK_BUILD_BENCHMARKS=OFF -DLEDGERWICK_BUILD_WEB=ON)
if [[ $tests == ON ]]; then
  gtest=$build/googletest
  if [[ ! -f $gtest/install/lib/cmake/GTest/GTestConfig.cmake ]]; then
    cmake -S /usr/src/googletest -B "$gtest/build" -G Ninja --toolchain "$toolchain" -DCMAKE_BUILD_TYPE=Release \
      -DCMAKE_INSTALL_PREFIX="$gtest/install" -DBUILD_GMOCK=OFF -Dgtest_disable_pthreads=ON >/dev/null
    cmake --build "$gtest/build" -j2
    cmake --install "$gtest/build" >/dev/null
  fi
  options+=(-DLEDGERWICK_BUILD_TESTS=ON -DGTest_DIR="$gtest/install/lib/cmake/GTest"
    -DLEDGERWICK_REQUIRE_SAVEGAMES="${LEDGERWICK_REQUIRE_SAVEGAMES:-OFF}")
elif [[ ! -f $build/CMakeCache.txt ]]; then
  options+=(-DLEDGERWICK_BUILD_TESTS=OFF)
fi

cmake -S "$root" -B "$build" -G Ninja --toolchain "$toolchain" -DCMAKE_BUILD_TYPE=Release "${options[@]}" >/dev/null
if [[ $tests == ON ]]; then
  cmake --build "$build" -j2
else
  cmake --build "$build" -j2 --target ledgerwick_site
fi
echo "The browser edition is in $build/site"
