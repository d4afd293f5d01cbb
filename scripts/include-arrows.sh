#!/usr/bin/env bash
# Lists the folder-to-folder include arrows under src/: one line per arrow,
# "from -> to  count", with the files behind it when -v is given. Arrows inside
# one folder are left out.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
verbose=0
[ "${1:-}" = "-v" ] && verbose=1
cd "$root/src"
grep -rnE '^\s*#\s*include\s*"[a-z]+/' --include='*.h' --include='*.cpp' . \
  | sed -E 's#^\./([a-z]+)/([^:]*):[0-9]+:.*"([a-z]+)/([^"]*)".*#\1 \3 \1/\2 \3/\4#' \
  | awk '$1 != $2' \
  | if [ "$verbose" = 1 ]; then sort -u; else awk '{print $1" -> "$2}' | sort | uniq -c | awk '{printf "%-12s -> %-12s %d\n", $2, $4, $1}'; fi
