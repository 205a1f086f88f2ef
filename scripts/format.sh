#!/usr/bin/env bash
# Formats every source file, or with --check fails if one is not formatted.
set -euo pipefail
cd "$(dirname "$0")/.."
if [ "${1:-}" = --check ]; then mode=(--dry-run --Werror); else mode=(-i); fi
find src tools tests \( -name '*.cpp' -o -name '*.h' \) -print0 | xargs -0 -n 32 -P "$(nproc)" clang-format-19 "${mode[@]}"
