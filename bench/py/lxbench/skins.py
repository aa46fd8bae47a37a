"""Skin switches: runs lx_skin_bench (Google Benchmark) on the desktop's display, its main
window's page served by the desktop's proxy, and reads its JSON report."""

import json
import os
import re
import shutil
import subprocess
import tempfile

from . import desk as deskmod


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
    log("  " + " ".join(os.path.basename(a) if i == 0 else a for i, a in enumerate(argv)))
    result = subprocess.run(argv, env=env, stdin=subprocess.DEVNULL, capture_output=True,
                            timeout=1800)
    if result.returncode != 0:
        raise RuntimeError("lx_skin_bench failed (%d): %s" % (result.returncode,
                                                               result.stderr.decode()[-2000:]))
    with open(out) as f:
        return parse(json.load(f))


def _scale(unit):
    return {"ns": 1e-6, "us": 1e-3, "ms": 1.0, "s": 1e3}[unit]


def parse(report):
    """{benchmark: {skin: {aggregate: milliseconds, "call_median": ms, ...}}} plus the context."""
    figures = {}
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
    return {"figures": figures, "context": report.get("context", {})}
