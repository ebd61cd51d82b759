# What scripts/check-windows.sh and scripts/build-windows.sh share: the
# MinGW-w64 toolchain, GoogleTest built for Windows, and wine to run the
# tests in.  Sourced once $root names the project's folder.

windows_toolchain=$root/cmake/toolchains/mingw-w64-x86_64.cmake

# GoogleTest for Windows, from Debian's source with the same toolchain, into
# build-windows/googletest: built by whichever script comes first, for both.
# Sets windows_gtest_dir for -DGTest_DIR.
windows_googletest() {
  local gtest=$root/build-windows/googletest
  echo "== GoogleTest for Windows, from Debian's source"
  if [[ ! -f $gtest/install/lib/cmake/GTest/GTestConfig.cmake ]]; then
    cmake -S /usr/src/googletest -B "$gtest/build" -G Ninja --toolchain "$windows_toolchain" \
      -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$gtest/install" -DBUILD_GMOCK=OFF >/dev/null
    cmake --build "$gtest/build" -j2
    cmake --install "$gtest/build" >/dev/null
  fi
  windows_gtest_dir=$gtest/install/lib/cmake/GTest
}

# Debian's wine64 keeps its programs out of PATH.
windows_wine=/usr/lib/wine/wine64
windows_wineserver=/usr/lib/wine/wineserver64
windows_xvfb=

# Readies wine in the prefix PREFIX for the rest of the script, and ends it
# when the script ends:
#   windows_start_wine PREFIX [--display]
# One wine server serves the whole run, so that each program starts in a
# fraction of a second instead of bringing up a new one.  With --display,
# programs that open windows get a virtual X display of their own (DISPLAY
# is set to it), never the desktop the script was started from, and wine
# itself places, activates and decorates their windows.
windows_start_wine() {
  export WINEPREFIX=$1 WINEDEBUG=-all WINEARCH=win64
  export WINEDLLOVERRIDES="mscoree,mshtml="  # no offer to install .NET or a browser engine
  trap windows_stop_wine EXIT
  if [[ ${2:-} == --display ]]; then
    local xvfb_out display_number
    exec {xvfb_out}< <(exec Xvfb -displayfd 1 -screen 0 1280x1024x24 -nolisten tcp 2>/dev/null)
    windows_xvfb=$!
    read -r -u "$xvfb_out" display_number  # Xvfb names its display once it is ready
    export DISPLAY=:$display_number
  fi
  mkdir -p "$WINEPREFIX"
  "$windows_wineserver" --persistent
  "$windows_wine" wineboot --init >/dev/null 2>&1
  if [[ -n $windows_xvfb ]]; then
    # The virtual display has no window manager, and wine waits two seconds
    # for one whenever it hides a window it handed over: it hands over none.
    "$windows_wine" reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d N /f >/dev/null 2>&1
  fi
}

windows_stop_wine() {
  "$windows_wineserver" --kill 2>/dev/null || true
  if [[ -n $windows_xvfb ]]; then kill "$windows_xvfb" 2>/dev/null || true; fi
}
