#!/usr/bin/env bash
# Compiles every header of src/ on its own, so each one includes what it uses.
# Usage: check_headers.sh BUILD_DIR (a configured build: its compiler and
# include folders are the ones the game's sources compile with).
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build_dir="$1"
commands="$build_dir/compile_commands.json"
[[ -f "$commands" ]] || { echo "no $commands: configure the build first"; exit 1; }

compiler="$(grep -m1 -o -E '"command": "[^ ]+' "$commands" | sed 's/"command": "//')"
# The project's own folders come from this tree; the libraries' from the build.
mapfile -t include_flags < <(echo "-I$root/src"; grep -o -E -- '-isystem [^ "]+' "$commands" | sort -u |
  sed -E 's/^-isystem /-isystem\n/')

failures="$(mktemp)"
find "$root/src" -name '*.h' -print0 | sort -z |
  xargs -0 -P "$(nproc)" -I{} sh -c \
    'out="$("$0" -std=c++20 -fsyntax-only "$@" -x c++ "{}" 2>&1)" || printf "%s\n%s\n" "{}" "$out" >> "'"$failures"'"' \
    "$compiler" "${include_flags[@]}"
if [[ -s "$failures" ]]; then
  echo "Headers that do not compile on their own:"
  cat "$failures"
  exit 1
fi
echo "every header of src/ compiles on its own"
