#!/usr/bin/env bash
# Fails when a C++ file of the repository is not as clang-format (with the
# repository's .clang-format) would write it, and names each such file.
# Fix them with: clang-format -i FILE...
set -euo pipefail
cd "$(dirname "$0")/.."
if ! command -v clang-format >/dev/null; then
  echo "check_format: clang-format is not installed (apt-get install clang-format)" >&2
  exit 1
fi
mapfile -t files < <(git ls-files -- '*.cpp' '*.h')
# Batches of files on every core; each unformatted file is named in the
# warnings clang-format prints ("FILE:LINE:COLUMN: error: ...").
status=0
report="$(printf '%s\0' "${files[@]}" |
  xargs -0 -n 32 -P "$(nproc)" clang-format --dry-run --Werror 2>&1 >/dev/null)" || status=$?
mapfile -t bad < <(grep -oE '^[^:[:space:]]+:[0-9]+:[0-9]+: (error|warning):' <<<"$report" | cut -d: -f1 | sort -u)
if ((status != 0 && ${#bad[@]} == 0)); then
  echo "check_format: clang-format failed:" >&2
  echo "$report" >&2
  exit 1
fi
if ((${#bad[@]})); then
  echo "check_format: ${#bad[@]} file(s) not formatted (clang-format -i FILE):" >&2
  printf '  %s\n' "${bad[@]}" >&2
  exit 1
fi
echo "check_format: ${#files[@]} files formatted"
