#!/usr/bin/python3
"""How long the program's thread was seen running during each timed skin switch.

    perf record -k mono -F 5000 -e cpu-clock -o perf.data -- \\
        lx_skin_bench --benchmark_out=skins.json --benchmark_out_format=json
    bench/tools/sampled_time.py perf.data skins.json

(on the desktop the benchmark needs; bench/run.sh does the same in its skins part.) What the
figures mean: bench/py/lxbench/sampled.py.
"""

import argparse
import json
import os
import statistics
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "py"))
from lxbench import sampled  # noqa: E402


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("perf_data")
    parser.add_argument("report", help="lx_skin_bench's --benchmark_out JSON")
    parser.add_argument("--slowest", type=int, default=12)
    args = parser.parse_args()

    facts = sampled.profile_facts(args.perf_data)
    if not facts["frequency"]:
        sys.exit("the profile does not say its sampling rate (perf record -F)")
    if facts["lost_or_throttled"]:
        print("warning: perf lost or throttled %d events: 'seen running' is too low"
              % facts["lost_or_throttled"])
    with open(args.report) as f:
        rows = sampled.switches(json.load(f), sampled.main_thread_samples(args.perf_data),
                                facts["frequency"])
    if not rows:
        sys.exit("no switch in the report says when it began (counter at_ms)")
    print("sampled at %d Hz" % facts["frequency"])
    print("%d switches: median took %.2f ms, CPU accounted %.2f ms, seen running %.2f ms"
          % (len(rows), statistics.median(r["ms"] for r in rows),
             statistics.median(r["cpu"] for r in rows), statistics.median(r["seen"] for r in rows)))
    print("slowest:")
    print("  benchmark         skin   took ms   CPU accounted ms   seen running ms")
    for r in sorted(rows, key=lambda r: -r["ms"])[:args.slowest]:
        print("  %-16s  %4d   %7.2f   %16.2f   %15.2f"
              % (r["benchmark"], r["skin"], r["ms"], r["cpu"], r["seen"]))


if __name__ == "__main__":
    main()
