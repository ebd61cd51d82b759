#!/usr/bin/env bash
# Builds a static Qt 6 for Windows x86-64 from Debian's own qt6-base source,
# with Debian's MinGW-w64 and the project's toolchain file, into CACHE/qt:
# only what the window needs (Core, Gui, Widgets, Test and the Windows
# platform plugin).  No Qt for Windows is packaged in Debian, and building
# it takes about half an hour on two cores, so it is done once and kept
# outside the repository; scripts/build-windows.sh calls this.
#   scripts/build-qt-windows.sh CACHE
# Running it again does nothing while CACHE/qt was built from the same
# source version with the same options.  A build that was stopped half way
# goes on where it stopped: the unpacked source and the build folder stay
# until Qt is installed, and the build folder records what it was
# configured for.  The source comes through a private apt configuration in
# CACHE/apt; the system's apt configuration is not touched.  Qt's licence
# texts end up in CACHE/qt/licenses.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cache=${1:?usage: build-qt-windows.sh CACHE}
mkdir -p "$cache"
cache=$(cd "$cache" && pwd)
prefix=$cache/qt

# The host's moc, rcc and uic generate code for the Windows build, so the
# source must be the very version of Qt installed here.
"$root/scripts/install-packages.sh" cmake ninja-build perl xz-utils dpkg-dev \
  qt6-base-dev qt6-base-dev-tools g++-mingw-w64-x86-64-posix
version=$(dpkg-query -W -f='${Version}' qt6-base-dev-tools)

options=(
  -DCMAKE_BUILD_TYPE=Release -DBUILD_SHARED_LIBS=OFF
  -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF
  # Debian's source leaves out the tablet driver's header (wintab.h).
  -DFEATURE_tabletevent=OFF
  # What the window does not use.  OpenGL stays: the Windows platform
  # plugin does not compile without it.
  -DFEATURE_network=OFF -DFEATURE_sql=OFF -DFEATURE_dbus=OFF -DFEATURE_printsupport=OFF
  -DFEATURE_concurrent=OFF -DFEATURE_xml=OFF -DFEATURE_zstd=OFF -DFEATURE_androiddeployqt=OFF
  # Qt's own copies of the libraries it reads images, fonts and text with,
  # rather than whatever MinGW builds happen to be installed.
  -DFEATURE_system_zlib=OFF -DFEATURE_system_png=OFF -DFEATURE_system_jpeg=OFF
  -DFEATURE_system_freetype=OFF -DFEATURE_system_harfbuzz=OFF -DFEATURE_system_pcre2=OFF
  -DFEATURE_system_doubleconversion=OFF -DFEATURE_system_libb2=OFF
)
# What the cache was built from; a different version or set of options
# builds it again.
recipe="qt6-base $version ${options[*]}"
stamp=$prefix/ledgerwick-build.txt
configured=$cache/build/ledgerwick-configured.txt
# One build at a time in this cache; a second run waits for the first.
exec {lock}>"$cache/lock"
flock "$lock"
if [[ -f $stamp && $(<"$stamp") == "$recipe" ]]; then
  echo "Static Qt for Windows: $prefix (kept from an earlier run)"
  exit 0
fi

if [[ -d $cache/source/qt6-base && -f $configured && $(<"$configured") == "$recipe" ]]; then
  echo "== Static Qt for Windows: going on with the build in $cache/build"
else
  rm -rf "$prefix" "$cache/source" "$cache/build"

  echo "== Debian's qt6-base $version source"
  apt=$cache/apt
  mkdir -p "$apt/lists/partial" "$apt/cache/archives/partial" "$apt/sources.list.d" "$cache/source"
  # The source lines of the archive the system installs its packages from:
  # its own package lines, turned into source lines.
  if [[ -f /etc/apt/sources.list.d/debian.sources ]]; then
    sed 's/^Types:.*/Types: deb-src/' /etc/apt/sources.list.d/debian.sources >"$apt/sources.list.d/debian.sources"
  fi
  sed -n 's/^deb\s/deb-src /p' /etc/apt/sources.list >"$apt/sources.list" 2>/dev/null || : >"$apt/sources.list"
  apt_private=(
    -o "Dir::Etc::SourceList=$apt/sources.list" -o "Dir::Etc::SourceParts=$apt/sources.list.d"
    -o "Dir::State::Lists=$apt/lists" -o "Dir::Cache=$apt/cache"
    -o "APT::Sandbox::User=$(id -un)"  # the download goes to a folder only we can write
  )
  apt-get "${apt_private[@]}" -qq update
  (cd "$cache/source" && apt-get "${apt_private[@]}" -qq source --download-only "qt6-base=$version")
  # Unpacked with Debian's patches applied, as Debian builds it; apt has
  # already checked the files against the archive's signed index.
  dpkg-source --no-check -x "$cache/source"/qt6-base_*.dsc "$cache/source/qt6-base" >/dev/null

  echo "== Static Qt for Windows (about half an hour on two cores)"
  cmake -S "$cache/source/qt6-base" -B "$cache/build" -G Ninja \
    --toolchain "$root/cmake/toolchains/mingw-w64-x86_64.cmake" \
    -DCMAKE_INSTALL_PREFIX="$prefix" \
    -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
    "${options[@]}" >"$cache/configure.log"
  echo "$recipe" >"$configured"
fi
cmake --build "$cache/build" -j2
cmake --install "$cache/build" >/dev/null

# What the Windows zip must carry of Qt's terms: the LGPL-3 (and the GPL-3
# it builds on), the exception for code Qt's tools generate, and Debian's
# account of every copyright in the source, the bundled libraries' too.
mkdir -p "$prefix/licenses"
cp "$cache/source/qt6-base/LICENSES"/{LGPL-3.0-only,GPL-3.0-only,Qt-GPL-exception-1.0}.txt "$prefix/licenses/"
cp "$cache/source/qt6-base/debian/copyright" "$prefix/licenses/copyright.txt"
echo "$version" >"$prefix/licenses/debian-version"

# Only the installed Qt is used from now on.
rm -rf "$cache/source" "$cache/build"
echo "$recipe" >"$stamp"
echo "Static Qt for Windows: $prefix"
