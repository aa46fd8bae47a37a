"""How long the benchmark's main thread was seen running during each timed skin switch, from a
`perf record -k mono -e cpu-clock` profile of lx_skin_bench and its JSON report.

The switch's counter `cpu_us` is the thread's CPU time as the kernel accounts it. A sampling
profiler takes one sample per 1/F s of the thread running, and only while the CPU is there to
take it. On a virtual machine whose host takes the virtual CPU away for a while, the guest's
clocks go on and the kernel counts the gap as the thread's CPU time, but no sample falls in it:
samples / F is then well below `cpu_us`, and the difference is time in which the program's code
did not run at all. On a machine of its own the two agree."""

import bisect
import re
import subprocess

FREQUENCY = 5000  # samples a second of running


def record_argv(perf_data):
    """The perf command line that profiles a command appended to it."""
    return ["perf", "record", "-q", "-k", "mono", "-F", str(FREQUENCY), "-e", "cpu-clock",
            "-o", perf_data, "--"]


def profile_facts(perf_data):
    """The rate perf really sampled at (it lowers it on its own when the kernel says so) and the
    events it lost or throttled: samples missing for perf's own reasons would look like time
    the thread was not running."""
    out = subprocess.run(["perf", "evlist", "-F", "-i", perf_data], capture_output=True,
                         text=True, check=True).stdout
    m = re.search(r"sample_freq=(\d+)", out)
    stats = subprocess.run(["perf", "report", "--stats", "-i", perf_data], capture_output=True,
                           text=True, check=True).stdout
    missing = sum(int(n) for n in re.findall(r"(?:LOST|THROTTLE)\w* events:\s+(\d+)", stats))
    return {"frequency": int(m.group(1)) if m else None, "lost_or_throttled": missing}


def main_thread_samples(perf_data, comm="lx_skin_bench"):
    """Times (ms, CLOCK_MONOTONIC) of the samples taken in the benchmark's main thread."""
    out = subprocess.run(["perf", "script", "-i", perf_data, "-F", "comm,pid,tid,time"],
                         capture_output=True, text=True, check=True).stdout
    times = []
    for line in out.splitlines():
        fields = line.split()
        if len(fields) < 3 or not fields[-1].endswith(":"):
            continue
        pid_tid = fields[-2].split("/")
        if len(pid_tid) == 2 and pid_tid[0] == pid_tid[1] and fields[0] == comm:
            times.append(float(fields[-1][:-1]) * 1e3)
    return sorted(times)


def switches(report, samples, frequency):
    """Every single timed switch of the report that says when it began: benchmark, skin, its
    repetition, took ms, CPU accounted ms, seen running ms (samples / `frequency`)."""
    scale = {"ns": 1e-6, "us": 1e-3, "ms": 1.0, "s": 1e3}
    rows = []
    for b in report["benchmarks"]:
        if b.get("run_type") != "iteration" or "at_ms" not in b:
            continue
        took = b["real_time"] * scale[b["time_unit"]]
        at = b["at_ms"]
        seen = bisect.bisect_right(samples, at + took) - bisect.bisect_left(samples, at)
        rows.append({"benchmark": b["run_name"].split("/")[0],
                     "skin": int(b["run_name"].split("skin:")[1].split("/")[0]),
                     "repetition": b.get("repetition_index", 0), "ms": took,
                     "cpu": b["cpu_us"] / 1e3, "seen": seen * 1e3 / frequency})
    return rows
