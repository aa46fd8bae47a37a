#!/usr/bin/env bash
# Installs what is missing, then: the unit tier under AddressSanitizer and
# UndefinedBehaviorSanitizer, a bounded run of the skin engine's fuzz target, and last the
# ordinary build with every tier: unit, integration (under a private Xvfb) and end to end (the
# real executable with its own X server, tray host, sound server, HTTP proxy and browser
# recorder).
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
jobs=$(nproc)
"$top/scripts/install-deps.sh"

echo "== unit tier under AddressSanitizer and UndefinedBehaviorSanitizer"
cmake -S "$top" -B "$top/build-asan" -DCMAKE_BUILD_TYPE=Debug -DLX_SANITIZE=ON
# Only what the unit tier runs: the GUI tiers are not run under the sanitizers.
cmake --build "$top/build-asan" -j"$jobs" --target unit_tests carried_data_test lx_engine_unit_tests lx_skin_engine
(cd "$top/build-asan" && ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
  ctest --output-on-failure -j"$jobs" -L unit)

echo "== skin engine fuzz target, bounded"
"$top/engine/fuzz/run_fuzz.sh" "$top/build-fuzz" "${LX_FUZZ_SECONDS:-60}"

echo "== build and run every tier"
cmake -S "$top" -B "$top/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build "$top/build" -j"$jobs"
(cd "$top/build" && ctest --output-on-failure -j"$jobs" --timeout 600)
