#!/usr/bin/env bash
# Runs every benchmark: builds what it needs, takes the figures of lanxi-music next to Chromium on
# a private desktop (Xvfb, tray host, PulseAudio, loopback HTTP proxy), prints the table and
# writes bench/results/latest.md (and the raw figures, latest.json).
#
#   bench/run.sh [--runs N] [--idle SECONDS] [--cues N] [--only startup,idle,skins,cue]
#
# LX_BENCH_BUILD names the build directory (default: build-bench at the top of the checkout).
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build=${LX_BENCH_BUILD:-$top/build-bench}
"$top/scripts/install-deps.sh" "$top/scripts/packages.txt" "$top/bench/packages.txt"
cmake -S "$top" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DLX_BUILD_BENCH=ON >/dev/null
cmake --build "$build" -j"$(nproc)" --target lanxi-music lx_map_watch lx_cue_probe lx_skin_bench
exec /usr/bin/python3 "$top/bench/py/measure.py" --build "$build" \
  --out "$top/bench/results/latest.md" --json "$top/bench/results/latest.json" "$@"
