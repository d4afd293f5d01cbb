#!/usr/bin/env bash
# Every source and header compiles on its own, as the build without unity
# batches and precompiled headers compiles it: first the check is shown a
# header that leans on includes it does not make, then it reads the tree.
# check_includes.sh <check_includes> <source root> <system include folder>...
set -uo pipefail
tool="$1"
root="$2"
shift 2
system=()
for d in "$@"; do
  system+=(-S "$d")
done
fixture="$root/tests/data/include_check"
out="$("$tool" -I "$fixture" "${system[@]}" "$fixture/game")"
status=$?
for expected in 'game/Bad.h:6: game::Thing ' 'game/Bad.h:7: clsWidget ' 'game/Bad.h:8: std::map ' \
                'game/Leans.h:5: Things '; do
  if ! grep -qF "$expected" <<<"$out"; then
    echo "the check missed: $expected"
    echo "$out"
    exit 1
  fi
done
if [ "$status" -ne 1 ] || grep -qE 'Good\.h|Inside\.h|Thing\.h' <<<"$out"; then
  echo "the check refused a file that includes what it uses, or passed a bad one (status $status):"
  echo "$out"
  exit 1
fi
cd "$root"
exec "$tool" -I src -I tests "${system[@]}" -x tests/data/include_check src tests tools bench
