#!/usr/bin/env bash
# Fuzzes the four file readers (saved game, character file, settings file,
# level file) with libFuzzer, ASan and UBSan: scripts/fuzz.sh [seconds per
# target, 60]. Installs clang when missing, builds into build-fuzz/, makes the
# seed corpus with the game's own writers (and the nine shipped levels) and
# runs every target in turn. Findings (the inputs that broke a rule) are kept
# in build-fuzz/findings/.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-60}"

need=()
command -v clang++ >/dev/null || need+=(clang)
compgen -G "/usr/lib/llvm-*/lib/clang/*/lib/linux/libclang_rt.fuzzer-x86_64.a" >/dev/null ||
  need+=(libclang-rt-14-dev)
if ((${#need[@]})); then
  sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  $sudo apt-get update -qq
  $sudo apt-get install -y -qq "${need[@]}"
fi
bash scripts/setup.sh

cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
  -DQM_FUZZ=ON -DQM_TESTS=OFF -DQM_SANITIZE=OFF
cmake --build build-fuzz -j 4 --target fuzz_saved_game fuzz_character_file fuzz_settings fuzz_level_file fuzz_seeds

rm -rf build-fuzz/seeds
build-fuzz/fuzz/fuzz_seeds build-fuzz/seeds
mkdir -p build-fuzz/seeds/level_file
cp data/*.MAP build-fuzz/seeds/level_file/
mkdir -p build-fuzz/findings
export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=0}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"

failed=0
for target in saved_game character_file settings level_file; do
  corpus="build-fuzz/corpus/$target"
  mkdir -p "$corpus"
  echo "== fuzz_$target: $seconds s"
  if ! "build-fuzz/fuzz/fuzz_$target" -max_total_time="$seconds" -max_len=4096 \
      -artifact_prefix="build-fuzz/findings/$target-" -print_final_stats=1 \
      "$corpus" "build-fuzz/seeds/$target" 2>"build-fuzz/$target.log"; then
    failed=1
    echo "fuzz_$target FOUND A FAULT (build-fuzz/$target.log, build-fuzz/findings/)"
  fi
  grep -E "stat::number_of_executed_units|stat::peak_rss_mb|Done [0-9]+ runs" \
    "build-fuzz/$target.log" || true
done
exit "$failed"
