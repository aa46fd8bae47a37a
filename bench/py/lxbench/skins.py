"""Skin switches: runs lx_skin_bench (Google Benchmark) on the desktop's display, its main
window's page served by the desktop's proxy, and reads its JSON report."""

import json
import os
import re
import shutil
import subprocess
import tempfile

from . import desk as deskmod


def cpu_plan():
    """With four CPUs or more: one for the thread that makes the switches, one for the X server,
    the rest for everything else (the web engine's processes above all), so that neither of the
    two that draw a switch waits for a CPU. None on smaller machines."""
    cpus = sorted(os.sched_getaffinity(0))
    if len(cpus) < 4:
        return None
    return {"switch": cpus[-1], "x": cpus[-2], "rest": set(cpus[:-2])}


def _x_server(desk):
    return next((p for p in desk.procs if p.args and p.args[0] == "Xvfb" and p.poll() is None),
                None)


def run(desk, tool, extra_args=(), log=print):
    # Started from a copy in a directory of its own, as the program is: the skin manager writes
    # the engine library beside the executable only when none is there, so a library left in the
    # build directory by an earlier run would be used instead of the one just built.
    directory = tempfile.mkdtemp(prefix="skins-", dir=desk.tmp)
    out = os.path.join(directory, "skins.json")
    copy = os.path.join(directory, os.path.basename(tool))
    shutil.copyfile(tool, copy)
    os.chmod(copy, 0o755)
    tool = copy
    env = dict(desk.env)
    proxy = "http://127.0.0.1:%d" % desk.proxy.port
    env.update(http_proxy=proxy, HTTP_PROXY=proxy, no_proxy="", NO_PROXY="")
    argv = [tool, "--benchmark_out=" + out, "--benchmark_out_format=json"] + list(extra_args)
    plan = cpu_plan()
    x = _x_server(desk)
    if plan and x:
        argv.append("--switch-cpu=%d" % plan["switch"])
        os.sched_setaffinity(x.pid, {plan["x"]})
        log("  CPUs: switches on %d, X server on %d, the rest on %s"
            % (plan["switch"], plan["x"], ",".join(map(str, sorted(plan["rest"])))))
    log("  " + " ".join(os.path.basename(a) if i == 0 else a for i, a in enumerate(argv)))
    try:
        result = subprocess.run(
            argv, env=env, stdin=subprocess.DEVNULL, capture_output=True, timeout=1800,
            preexec_fn=(lambda: os.sched_setaffinity(0, plan["rest"])) if plan and x else None)
    finally:
        if plan and x and x.poll() is None:
            os.sched_setaffinity(x.pid, os.sched_getaffinity(0))
    if result.returncode != 0:
        raise RuntimeError("lx_skin_bench failed (%d): %s" % (result.returncode,
                                                               result.stderr.decode()[-2000:]))
    with open(out) as f:
        parsed = parse(json.load(f))
    parsed["cpus"] = ({k: sorted(v) if isinstance(v, set) else v for k, v in plan.items()}
                      if plan and x else None)
    return parsed


def _scale(unit):
    return {"ns": 1e-6, "us": 1e-3, "ms": 1.0, "s": 1e3}[unit]


def parse(report):
    """{benchmark: {skin: {aggregate: milliseconds, "call_median": ms, ...}}}, every single
    repeated run ({benchmark: {skin: [ms, ...]}}) and the context."""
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
                singles.setdefault(name, {}).setdefault(skin, []).append(
                    (b.get("repetition_index", 0), b["real_time"] * _scale(b["time_unit"])))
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
    singles = {name: {skin: [t for _, t in sorted(runs)] for skin, runs in per_skin.items()}
               for name, per_skin in singles.items()}
    return {"figures": figures, "singles": singles, "context": report.get("context", {})}
