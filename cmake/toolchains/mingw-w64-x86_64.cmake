# Windows x86-64 programs from Debian's MinGW-w64 (g++-mingw-w64-x86-64-posix:
# the POSIX threads flavour, which std::async needs).  The core and the
# command-line program without Qt:
#
#   cmake -S . -B build-windows -G Ninja \
#     --toolchain cmake/toolchains/mingw-w64-x86_64.cmake \
#     -DLEDGERWICK_BUILD_UI=OFF -DLEDGERWICK_BUILD_TESTS=OFF -DLEDGERWICK_BUILD_BENCHMARKS=OFF
#
# scripts/check-windows.sh also builds the tests and runs them under wine;
# scripts/build-windows.sh builds the window too, against a static Qt.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(mingwTarget x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${mingwTarget}-gcc-posix)
set(CMAKE_CXX_COMPILER ${mingwTarget}-g++-posix)
set(CMAKE_RC_COMPILER ${mingwTarget}-windres)

# Libraries and headers come from the MinGW-w64 tree only, never from the
# build machine's /usr; its programs (wine, windres) do.  Other trees built
# for Windows (the static Qt of scripts/build-windows.sh) are added with
# -DCMAKE_FIND_ROOT_PATH=...
list(APPEND CMAKE_FIND_ROOT_PATH /usr/${mingwTarget})
list(REMOVE_DUPLICATES CMAKE_FIND_ROOT_PATH)  # this file is read more than once
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# A player runs the .exe alone: the C++ runtime, libgcc and winpthreads are
# linked in rather than shipped as DLLs beside it.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static -static-libgcc -static-libstdc++")

include(${CMAKE_CURRENT_LIST_DIR}/isolated_json.cmake)

# Tests run under wine (Debian's wine64 keeps its loader out of PATH),
# which shows the build machine's / as drive Z:; that is where the tests
# find the programs they run and the real saved games.
find_program(LEDGERWICK_WINE NAMES wine64 wine PATHS /usr/lib/wine)
if(LEDGERWICK_WINE)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${LEDGERWICK_WINE})
  set(LEDGERWICK_EMULATOR_HOST_ROOT "Z:")
endif()
