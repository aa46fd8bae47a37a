"""Start-up and memory, the client and Chromium pair by pair.

For each start: exec (the moment before the program is started) to its main window mapped, as the
X server reports the MapNotify (lx_map_watch), and to the page's load event, as the time its
callback reaches the proxy; then, SETTLE seconds after the load, the PSS of the whole process
tree, and its resident pages each counted once (procs.tree_unique_kib), which other programs
mapping the same libraries cannot shrink."""

import time
import urllib.parse

from . import desk as deskmod
from . import procs

SETTLE = 1.0
TIMEOUT = 60.0


def wait_started(desk, watch, launch):
    deadline = launch.started + TIMEOUT
    mapped = loaded = None
    size = None
    while time.monotonic() < deadline and (mapped is None or loaded is None):
        if launch.proc.poll() is not None:
            raise RuntimeError("%s ended with %s during start-up" % (launch.kind, launch.proc.returncode))
        if mapped is None:
            m = watch.first_window(set(procs.session_members(launch.pid)), launch.started)
            if m:
                mapped = m
        if loaded is None:
            for r in desk.requests():
                if r["time"] >= launch.started and "/callback?event=load" in r["url"]:
                    loaded = r
                    query = urllib.parse.parse_qs(urllib.parse.urlsplit(r["url"]).query)
                    size = (int(query["w"][0]), int(query["h"][0]))
                    break
        time.sleep(0.005)
    if mapped is None or loaded is None:
        raise RuntimeError("%s did not %s within %.0f s" % (
            launch.kind, "map its window" if mapped is None else "load the page", TIMEOUT))
    return mapped, loaded, size


def measure_once(desk, watch, start):
    """Starts one program with start(desk), takes its figures and stops it."""
    launch = start(desk)
    try:
        mapped, loaded, size = wait_started(desk, watch, launch)
        time.sleep(max(0.0, loaded["time"] + SETTLE - time.monotonic()))
        pss, parts = procs.tree_pss(launch.pid)
        unique = procs.tree_unique_kib(launch.pid)
        return {
            "mapped": mapped["time"] - launch.started,
            "loaded": loaded["time"] - launch.started,
            "pss_kib": pss,
            "unique_kib": unique,
            "processes": parts,
            "others": procs.foreign_browser_processes(launch.pid),
            "view": size,
            "window": (mapped["width"], mapped["height"]),
        }
    finally:
        launch.stop()


def run_pairs(desk, watch, client_exe, runs, log=print):
    """One unmeasured start of each, then `runs` pairs; the order within a pair alternates."""
    starters = {
        "client": lambda d: deskmod.start_client(d, client_exe),
        "chromium": deskmod.start_chromium,
    }
    for kind in ("client", "chromium"):
        measure_once(desk, watch, starters[kind])
        time.sleep(0.5)
    results = {"client": [], "chromium": []}
    for i in range(runs):
        order = ("client", "chromium") if i % 2 == 0 else ("chromium", "client")
        for kind in order:
            r = measure_once(desk, watch, starters[kind])
            results[kind].append(r)
            log("  start %2d %-8s mapped %6.1f ms  loaded %6.1f ms  PSS %6.1f MiB  unique %6.1f MiB" % (
                i + 1, kind, r["mapped"] * 1e3, r["loaded"] * 1e3, r["pss_kib"] / 1024.0,
                (r["unique_kib"] or 0) / 1024.0))
            time.sleep(0.5)
    return results
