#!/usr/bin/env bash
# Fails on any include that runs from a layer to one above it, printing
# file:line and both layers. Usage: check_layers.sh [SOURCE_ROOT]
# The rule is per folder, src/<layer>/: within a layer anything goes.
set -euo pipefail
root="${1:-$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)/src}"

# Bottom to top.
layers=(platform core graph survival outcomes sharing station scavenge frontend nodes scenes main)
declare -A rank
for i in "${!layers[@]}"; do rank[${layers[$i]}]=$i; done

status=0
while IFS= read -r -d '' file; do
  relative="${file#"$root"/}"
  own="${relative%%/*}"
  [[ -n "${rank[$own]+set}" ]] || { echo "$relative: folder '$own' is in no layer"; status=1; continue; }
  while IFS=: read -r line target; do
    included="${target%%/*}"
    [[ -n "${rank[$included]+set}" ]] || continue
    if ((rank[$included] > rank[$own])); then
      echo "$relative:$line: $own includes $included/ (layer ${rank[$own]} includes layer ${rank[$included]})"
      status=1
    fi
  done < <(grep -n -o -E '^[[:space:]]*#[[:space:]]*include[[:space:]]*"[^"]+"' "$file" |
    sed -E 's/^([0-9]+):.*"([^"]+)"$/\1:\2/')
done < <(find "$root" -type f \( -name '*.h' -o -name '*.cpp' \) -print0 | sort -z)
exit "$status"
