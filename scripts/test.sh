#!/usr/bin/env bash
# Sets up, builds and runs every test. Extra arguments go to CMake.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build_dir="${BUILD_DIR:-$root/build}"
"$root/scripts/setup.sh" "$build_dir" "$@"
# The seeded playthroughs run for many minutes in the sanitizer build.
ctest --test-dir "$build_dir" --output-on-failure --parallel "$(nproc)" --timeout 1800
