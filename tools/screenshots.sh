#!/usr/bin/env bash
# Takes the README's pictures (docs/images/input-window.png, flexible-chart.png,
# rigid-chart.png) from the real application in a private X server (Xvfb).
#
#   tools/screenshots.sh [BINARY]
#
# BINARY defaults to build/src/app/pavechart, which is built first when it
# is missing (scripts/run builds it too). Needs xvfb, xdotool and imagemagick.
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
app="${1:-$root/build/src/app/pavechart}"

if [[ $# -eq 0 && ! -x "$app" ]]; then
    cmake -S "$root" -B "$root/build" -DPAVECHART_WERROR=ON >/dev/null
    cmake --build "$root/build" -j "${PAVECHART_JOBS:-2}" --target pavechart
fi

exec python3 "$root/tools/screenshots.py" --app "$app" --out "$root/docs/images"
