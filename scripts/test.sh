#!/usr/bin/env bash
# Installs what is missing, then builds and runs every test headless twice:
# with AddressSanitizer (leak checks on) and UndefinedBehaviorSanitizer into
# build-test/, and as a Release build into build-release/.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
bash scripts/check_format.sh
export QT_QPA_PLATFORM=offscreen
jobs="$(nproc)"

run_suite() {
  local dir="$1"
  shift
  cmake -S . -B "$dir" -G Ninja -DQM_TESTS=ON "$@"
  cmake --build "$dir" -j "$jobs"
  ctest --test-dir "$dir" --output-on-failure -j "$jobs" --timeout 300
}

run_suite build-test -DCMAKE_BUILD_TYPE=Debug -DQM_SANITIZE=ON
run_suite build-release -DCMAKE_BUILD_TYPE=Release -DQM_SANITIZE=OFF
