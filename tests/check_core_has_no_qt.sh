#!/usr/bin/env bash
# The core must build without Qt: only src/ui and src/app may include it.
set -u
root="$1"
hits=$(grep -rnE '^\s*#\s*include\s*[<"]Q[A-Za-z]*(/|>|")' "$root/src" --include='*.h' --include='*.cpp' \
        | grep -vE "^$root/src/(ui|app)/" || true)
if [ -n "$hits" ]; then
  echo "Qt included outside src/ui and src/app:"
  echo "$hits"
  exit 1
fi
