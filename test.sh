#!/usr/bin/env bash
# Installs what the build and the tests need (Debian 12), builds everything
# with warnings as errors and runs every test headless.
#   ./test.sh            normal build in build/
#   ./test.sh --sanitize AddressSanitizer + UndefinedBehaviorSanitizer in build-asan/
#   ./test.sh --deps     only install the missing packages
set -euo pipefail
cd "$(dirname "$0")"

packages=(cmake g++ make qt6-base-dev qt6-tools-dev qt6-tools-dev-tools qt6-l10n-tools
          libgl-dev libbenchmark-dev clang-14 libclang-rt-14-dev
          xvfb xauth fonts-dejavu-core)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  $sudo apt-get update
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y --no-install-recommends "${missing[@]}"
fi
[ "${1:-}" = "--deps" ] && exit 0

builddir=build
cmake_args=(-DCMAKE_BUILD_TYPE=RelWithDebInfo -DVTED_WERROR=ON)
if [ "${1:-}" = "--sanitize" ]; then
  builddir=build-asan
  cmake_args=(-DCMAKE_BUILD_TYPE=Debug -DVTED_WERROR=ON -DVTED_SANITIZE=ON -DVTED_BENCH=OFF)
  export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1:strict_string_checks=1"
  export LSAN_OPTIONS="suppressions=$PWD/tests/lsan.supp:print_suppressions=0"
  export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
fi

jobs=$(nproc)
cmake -S . -B "$builddir" "${cmake_args[@]}"
cmake --build "$builddir" -j "$jobs"
cd "$builddir"
QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j "$jobs"
