# WebAssembly from Debian's emscripten: the core, the browser edition
# (-DLEDGERWICK_BUILD_WEB=ON) and the core's tests, which run under node.
#
#   cmake -S . -B build-web -G Ninja --toolchain cmake/toolchains/emscripten.cmake \
#     -DLEDGERWICK_BUILD_UI=OFF -DLEDGERWICK_THREADS=OFF -DLEDGERWICK_BUILD_BENCHMARKS=OFF \
#     -DLEDGERWICK_BUILD_WEB=ON
#
# scripts/build-web.sh and scripts/check-web.sh do this.  The toolchain is
# used directly rather than through emcmake, which names a node flag for
# the test runner that node 20 refuses; emscripten's own file then runs the
# tests under plain node.
include(/usr/share/emscripten/cmake/Modules/Platform/Emscripten.cmake)

# The core reports every bad file and every overflow by throwing, so
# exceptions must work everywhere, not abort.
set(CMAKE_CXX_FLAGS_INIT "-fexceptions")
set(CMAKE_EXE_LINKER_FLAGS_INIT "-fexceptions")

# Optimised links run emscripten's JavaScript minifier, which finds its
# parser among Debian's node modules only through NODE_PATH.
set(CMAKE_CXX_LINKER_LAUNCHER ${CMAKE_COMMAND} -E env NODE_PATH=/usr/share/nodejs)

include(${CMAKE_CURRENT_LIST_DIR}/isolated_json.cmake)
