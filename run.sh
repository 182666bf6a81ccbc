#!/usr/bin/env bash
# Builds the editor and starts it from run/, a folder that holds the language
# catalogues and a fresh copy of a small demo scene file. The demo gets its own
# settings folder, so the user's own settings are never touched.
set -euo pipefail
cd "$(dirname "$0")"
top=$PWD
if ! dpkg-query -W -f='${Status}' qt6-base-dev 2>/dev/null | grep -q "install ok installed"; then
  sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  $sudo apt-get update
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y --no-install-recommends \
    cmake g++ make qt6-base-dev qt6-tools-dev qt6-tools-dev-tools qt6-l10n-tools libgl-dev
fi
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVTED_BENCH=OFF
cmake --build build -j "$(nproc)"

rundir="$top/run"
mkdir -p "$rundir/language" "$rundir/config"
cp -f build/language/*.qm "$rundir/language/" 2>/dev/null || true
if [ -x build/tests/support/make_demo_scene ]; then
  build/tests/support/make_demo_scene "$rundir/scene2.bin"
fi
cd "$rundir"
export XDG_CONFIG_HOME="$rundir/config"
exec "$top/build/src/app/vted" "$@"
