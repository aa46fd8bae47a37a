#!/usr/bin/env bash
# Usage: run_fuzz.sh BUILD_DIR SECONDS
# Configures a clang build of the tree in BUILD_DIR with the fuzz target, builds it and fuzzes
# the skin file reader for SECONDS, seeded with the carried skins and their unpacked content.
# Exits non-zero when the fuzzer finds a crash, undefined behaviour, a leak, a hang or an
# allocation beyond the limit; the input that did it is left in BUILD_DIR/engine/fuzz/artifacts/.
set -euo pipefail
if [ $# -ne 2 ]; then
  echo "usage: $0 BUILD_DIR SECONDS" >&2
  exit 2
fi
build=$1
seconds=$2
source_dir=$(cd "$(dirname "$0")/../.." && pwd)

cmake -S "$source_dir" -B "$build" -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
  -DLX_BUILD_FUZZ=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" --target lx_skin_file_fuzz -j"$(nproc)"

corpus=$build/engine/fuzz/corpus
seeds=$build/engine/fuzz/content-seeds
artifacts=$build/engine/fuzz/artifacts
mkdir -p "$corpus" "$artifacts"
/usr/bin/python3 "$source_dir/engine/fuzz/content_seeds.py" "$source_dir/resources/skins" "$seeds"
# The engine never needs more than its 4 MiB content cap plus a window of the same size in one
# allocation: anything near 32 MiB is a fault.
exec "$build/engine/fuzz/lx_skin_file_fuzz" \
  -max_total_time="$seconds" -timeout=10 -malloc_limit_mb=32 -rss_limit_mb=2048 \
  -artifact_prefix="$artifacts/" -print_final_stats=1 \
  "$corpus" "$source_dir/resources/skins" "$seeds"
