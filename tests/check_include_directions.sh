#!/usr/bin/env bash
# Every #include between folders of src/ follows the include rules kept in
# docs/ARCHITECTURE.md (the block marked include-directions): an area includes
# itself, the areas its line names, and beyond them only the upward includes
# listed there with their reason. A listed upward include that no file makes
# any more is reported too, so the list stays true.
set -u
root="$1"
doc="$root/docs/ARCHITECTURE.md"
rules=$(awk '/^```include-directions/ {on = 1; next} on && /^```/ {exit} on' "$doc")
if [ -z "$rules" ]; then
  echo "no include-directions block in $doc"
  exit 1
fi

declare -A allowed
from_globs=()
to_globs=()
while IFS= read -r line; do
  line="${line%%#*}"
  [ -z "${line// /}" ] && continue
  if [[ "$line" == *"->"* ]]; then
    read -r -a lhs <<< "${line%%->*}"
    read -r -a rhs <<< "${line#*->}"
    for f in "${lhs[@]}"; do
      for t in "${rhs[@]}"; do
        from_globs+=("$f")
        to_globs+=("$t")
      done
    done
  elif [[ "$line" == *:* ]]; then
    area="${line%%:*}"
    allowed[${area// /}]=" ${line#*:} "
  fi
done <<< "$rules"

status=0
for dir in "$root"/src/*/; do
  area=$(basename "$dir")
  if [ -z "${allowed[$area]+set}" ]; then
    echo "src/$area has no line in the include rules"
    status=1
  fi
done

declare -A used
while IFS=: read -r file _ text; do
  rel="${file#"$root"/src/}"
  from="${rel%%/*}"
  [[ "$text" =~ \"([^\"]+)\" ]] || continue
  target="${BASH_REMATCH[1]}"
  to="${target%%/*}"
  [ "$to" = "$target" ] && continue  # same-folder or system header
  [ "$to" = "$from" ] && continue
  [[ "${allowed[$from]:-}" == *" $to "* || "${allowed[$from]:-}" == *" * "* ]] && continue
  ok=0
  for i in "${!from_globs[@]}"; do
    # shellcheck disable=SC2053
    if [[ "$rel" == ${from_globs[$i]} && "$target" == ${to_globs[$i]} ]]; then
      ok=1
      used[$i]=1
    fi
  done
  if [ "$ok" = 0 ]; then
    echo "src/$rel includes $target: $from may not include $to"
    status=1
  fi
done < <(grep -rnE '^[[:space:]]*#[[:space:]]*include[[:space:]]*"[^"]+/' "$root/src" --include='*.h' --include='*.cpp')

for i in "${!from_globs[@]}"; do
  if [ -z "${used[$i]:-}" ]; then
    echo "listed upward include no longer made: ${from_globs[$i]} -> ${to_globs[$i]}"
    status=1
  fi
done
exit $status
