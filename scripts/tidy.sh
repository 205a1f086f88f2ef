#!/usr/bin/env bash
# Runs clang-tidy-19 with the checks of .clang-tidy over the sources that a change touches, and fails on any finding.
#   scripts/tidy.sh [--all] [BUILD_FOLDER]        (TIDY_JOBS sets how many run at once; all the cores by default)
# A change is what differs from $TIDY_BASE: by default where this branch left main, or on main itself its last commit's
# first parent, which for a merge is everything the merge brought. A touched header brings every source that includes
# it, as the build folder's records of the last build tell; a touched .clang-tidy or precompiled header brings all.
# The whole tree takes about a quarter of an hour on eight cores, so only --all checks every source.
set -euo pipefail
cd "$(dirname "$0")/.."
all=false
[ "${1:-}" = --all ] && { all=true; shift; }
build=${1:-build}
[ -f "$build/compile_commands.json" ] || { echo "$build/ has not been configured; build it first." >&2; exit 1; }

touched_since() {
    local base=${TIDY_BASE:-}
    if [ -z "$base" ]; then
        base=$(git merge-base main HEAD 2>/dev/null || true)
        [ -n "$base" ] && [ "$base" != "$(git rev-parse HEAD)" ] || base=$(git rev-parse -q --verify 'HEAD^1' || true)
    fi
    [ -n "$base" ] || return 1
    git diff --name-only --diff-filter=d "$base" --
}

if ! $all && git rev-parse --git-dir >/dev/null 2>&1 && touched=$(touched_since); then
    grep -qxE '\.clang-tidy|cmake/Precompiled\.h' <<<"$touched" && all=true
else
    all=true
fi

# The sources to check, one a line: all of them, or those whose last build read a touched file.
sources=$(ninja -C "$build" -t deps | python3 -c '
import json, os, sys
build, everything, touched = sys.argv[1], sys.argv[2] == "true", set(sys.argv[3].split())
files = {os.path.relpath(e["file"]) for e in json.load(open(os.path.join(build, "compile_commands.json")))}
wanted = set(files) if everything else {f for f in touched if f in files}
source, hit = None, False
for line in sys.stdin.read().splitlines() + [""]:
    if line.startswith(" "):
        read = os.path.relpath(os.path.join(build, line.strip()))
        source = read if read in files else source
        hit = hit or read in touched
        continue
    if hit and source:
        wanted.add(source)
    source, hit = None, False
print("\n".join(sorted(wanted)))
' "$build" "$all" "${touched:-}")

count=$(grep -c . <<<"$sources" || true)
echo "clang-tidy over $count source(s)"
[ "$count" -gt 0 ] || exit 0
# Each source's findings are printed together, and "N warnings generated" (from code outside the tree) is dropped.
xargs -P "${TIDY_JOBS:-$(nproc)}" -I{} bash -c 'out=$(clang-tidy-19 -p "$0" --quiet "$1" 2>&1) ||
    { grep -v "warnings\? generated\.$" <<<"$out"; exit 1; }' "$build" {} <<<"$sources"
