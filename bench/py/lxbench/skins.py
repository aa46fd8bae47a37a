"""Skin switches: runs lx_skin_bench (Google Benchmark) on the desktop's display, its main
window's page served by the desktop's proxy, and reads its JSON report."""

import json
import os
import re
import shutil
import subprocess
import tempfile

from . import sampled


def cpu_plan():
    """With four CPUs or more: one for the thread that makes the switches, one for the X server,
    the rest for the benchmark's other threads and processes (the web engine's above all), so
    that neither of the two that draw a switch waits for one of those. The desktop's other
    services (bus, tray host, sound server) stay where they are. None on smaller machines."""
    cpus = sorted(os.sched_getaffinity(0))
    if len(cpus) < 4:
        return None
    return {"switch": cpus[-1], "x": cpus[-2], "rest": set(cpus[:-2])}


def _x_server(desk):
    return next((p for p in desk.procs if p.args and p.args[0] == "Xvfb" and p.poll() is None),
                None)


def _perf_works(directory):
    try:
        return subprocess.run(sampled.record_argv(os.path.join(directory, "probe.data")) + ["true"],
                              capture_output=True, timeout=60).returncode == 0
    except (OSError, subprocess.SubprocessError):
        return False


def run(desk, tool, extra_args=(), log=print):
    """The timed run, then (where perf works) the switches again under perf, to tell how long
    the thread was seen running in each (sampled.py); the figures come from the timed run."""
    # Started from a copy in a directory of its own, as the program is: the skin manager writes
    # the engine library beside the executable only when none is there, so a library left in the
    # build directory by an earlier run would be used instead of the one just built.
    directory = tempfile.mkdtemp(prefix="skins-", dir=desk.tmp)
    copy = os.path.join(directory, os.path.basename(tool))
    shutil.copyfile(tool, copy)
    os.chmod(copy, 0o755)
    env = dict(desk.env)
    proxy = "http://127.0.0.1:%d" % desk.proxy.port
    env.update(http_proxy=proxy, HTTP_PROXY=proxy, no_proxy="", NO_PROXY="")
    plan = cpu_plan()
    x = _x_server(desk)
    if not x:
        plan = None
    if plan:
        log("  CPUs: switches on %d, X server on %d, the rest on %s"
            % (plan["switch"], plan["x"], ",".join(map(str, sorted(plan["rest"])))))

    out = os.path.join(directory, "skins.json")
    parsed = parse(_run(copy, out, list(extra_args), env, plan, x, log))
    parsed["cpus"] = ({k: sorted(v) if isinstance(v, set) else v for k, v in plan.items()}
                      if plan else None)

    # The profiled run: the switches only, whatever filter the timed run was given. It only
    # explains figures; when it cannot be made, the timed figures stand alone.
    parsed["profiled"] = None
    if not _perf_works(directory):
        log("  perf does not work here: no profiled run")
        return parsed
    perf_data = os.path.join(directory, "perf.data")
    out = os.path.join(directory, "skins-profiled.json")
    try:
        args = list(extra_args) + ["--benchmark_filter=^(FirstSkinSwitch|SkinSwitch)/"]
        report = _run(copy, out, args, env, plan, x, log, prefix=sampled.record_argv(perf_data))
        facts = sampled.profile_facts(perf_data)
        if not facts["frequency"]:
            raise RuntimeError("the profile does not say its sampling rate")
        parsed["profiled"] = dict(facts, switches=sampled.switches(
            report, sampled.main_thread_samples(perf_data), facts["frequency"]))
    except (OSError, RuntimeError, subprocess.SubprocessError) as error:
        log("  the profiled run failed, left out: %s" % error)
    return parsed


def _run(tool, out, args, env, plan, x, log, prefix=()):
    """Runs the benchmark (under `prefix`, a profiler) and returns its JSON report."""
    argv = list(prefix) + [tool, "--benchmark_out=" + out, "--benchmark_out_format=json"] + args
    x_cpus = None
    if plan:
        argv = (["taskset", "-c", ",".join(map(str, sorted(plan["rest"])))] + argv
                + ["--switch-cpu=%d" % plan["switch"]])
        x_cpus = os.sched_getaffinity(x.pid)
        os.sched_setaffinity(x.pid, {plan["x"]})
    log("  " + " ".join(os.path.basename(a) if a == tool else a for a in argv))
    try:
        result = subprocess.run(argv, env=env, stdin=subprocess.DEVNULL, capture_output=True,
                                timeout=1800)
    finally:
        if x_cpus and x.poll() is None:
            os.sched_setaffinity(x.pid, x_cpus)
    if result.returncode != 0:
        raise RuntimeError("lx_skin_bench failed (%d): %s" % (result.returncode,
                                                               result.stderr.decode()[-2000:]))
    with open(out) as f:
        return json.load(f)


def _scale(unit):
    return {"ns": 1e-6, "us": 1e-3, "ms": 1.0, "s": 1e3}[unit]


def parse(report):
    """{benchmark: {skin: {aggregate: milliseconds, "call_median": ms, ...}}}, every single
    repeated run ({benchmark: {skin: [{"ms": ms, "repetition": n, "cpu": ms, "at": ms}, ...]}})
    and the context."""
    figures = {}
    singles = {}
    for b in report["benchmarks"]:
        m = re.match(r"(\w+)/skin:(\d+)", b["run_name"])
        if not m:
            continue
        name, skin = m.group(1), int(m.group(2))
        if b.get("run_type") == "aggregate":
            aggregate = b["aggregate_name"]
        elif name.startswith("First"):
            aggregate = "once"
        else:
            if not b.get("error_occurred"):
                single = {"ms": b["real_time"] * _scale(b["time_unit"]),
                          "repetition": b.get("repetition_index", 0)}
                if "cpu_us" in b:
                    single["cpu"] = b["cpu_us"] / 1e3
                if "at_ms" in b:
                    single["at"] = b["at_ms"]
                singles.setdefault(name, {}).setdefault(skin, []).append(single)
            continue
        entry = figures.setdefault(name, {}).setdefault(skin, {})
        if b.get("error_occurred"):
            entry["error"] = b.get("error_message", "error")
            continue
        entry[aggregate] = b["real_time"] * _scale(b["time_unit"])
        for counter in ("call", "cpu"):
            if counter + "_us" in b:
                entry[counter + "_" + aggregate] = b[counter + "_us"] / 1e3
        for key in ("packed_bytes", "unpacked_bytes"):
            if key in b:
                entry[key] = b[key]
    # In the order they ran.
    singles = {name: {skin: sorted(runs, key=lambda r: r["repetition"])
                      for skin, runs in per_skin.items()}
               for name, per_skin in singles.items()}
    return {"figures": figures, "singles": singles, "context": report.get("context", {})}
