#!/usr/bin/env bash
# Installs what is missing, then builds and runs every test headless twice:
# with AddressSanitizer (leak checks on) and UndefinedBehaviorSanitizer into
# build-test/, and as a Release build into build-release/.
#
# Each phase prints its time (wall, then the processor time of every process
# it ran), so a slow phase shows in every log.
#
# Both builds precompile the common headers and compile unity batches; the
# sanitizer build keeps line tables only (-g1: a sanitizer report needs no
# more), and the Release build also compiles every header alone, so a header
# that forgets an include still fails there. A third, syntax-only build in
# build-one-unit/ compiles each library and program as one unit, so two files
# of one target that share a file-local name fail at once, wherever the
# batches of the other two builds fall. All three treat a compiler warning as
# an error (QM_WERROR); the players' build does not.
set -euo pipefail
cd "$(dirname "$0")/.."
export QT_QPA_PLATFORM=offscreen
jobs="$(nproc)"

phase() {
  local name="$1"
  shift
  echo "== ${name}"
  # A subshell, so a phase that fails still prints its time, under its own name.
  (
    TIMEFORMAT="== ${name}: %1R s wall, %1U s user, %1S s sys"
    time "$@"
  )
}

suite() {
  local dir="$1"
  shift
  phase "configure ${dir}" cmake -S . -B "$dir" -G Ninja -DQM_TESTS=ON -DQM_WERROR=ON "$@"
  phase "build ${dir}" cmake --build "$dir" -j "$jobs"
  phase "tests ${dir}" ctest --test-dir "$dir" --output-on-failure -j "$jobs" --timeout 300
}

# The unity sources of every library and program (the layering checks are
# meant not to compile, and are left to their tests).
unity_units() {
  ninja -C "$1" -t targets all | sed -n 's/^\(.*Unity\/unity_[^:]*\.o\): .*/\1/p' |
    grep -v layering_
}

one_unit() {
  local dir=build-one-unit
  phase "configure ${dir}" cmake -S . -B "$dir" -G Ninja -DQM_TESTS=ON -DQM_WERROR=ON \
    -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG= -DQM_SANITIZE=OFF -DQM_PCH=OFF -DQM_UNITY=ON \
    -DCMAKE_UNITY_BUILD_BATCH_SIZE=0 -DQM_HEADER_CHECK=OFF -DQM_SYNTAX_ONLY=ON
  # shellcheck disable=SC2046  # one unit a word
  phase "one unit a target ${dir}" ninja -C "$dir" -j "$jobs" $(unity_units "$dir")
}

all() {
  phase "set-up" bash scripts/setup.sh
  phase "format" bash scripts/check_format.sh
  one_unit
  suite build-test -DCMAKE_BUILD_TYPE=Debug -DQM_SANITIZE=ON -DQM_PCH=ON -DQM_UNITY=ON \
    -DQM_HEADER_CHECK=OFF -DCMAKE_CXX_FLAGS_DEBUG=-g1
  suite build-release -DCMAKE_BUILD_TYPE=Release -DQM_SANITIZE=OFF -DQM_PCH=ON -DQM_UNITY=ON \
    -DQM_HEADER_CHECK=ON
}

phase "test command" all
