"""Idle cost: what a program spends while the user does nothing, and its memory afterwards.

The client is started, its page loads, the tray host embeds its icon, and its main window is
closed by its frame (WM_DELETE_WINDOW, what a window manager sends): it hides and keeps running in
the tray, menu closed. Chromium has no tray: its app window stays open on the same static page.
After SETTLE seconds (the garbage collection and caches that follow a load have run by then),
over `seconds`:
- CPU: utime + stime of every process of the tree (/proc/PID/stat, 10 ms ticks) and, finer, the
  run time the scheduler counts for every thread (/proc/PID/task/TID/schedstat, ns), read every
  second so that threads that end meanwhile count too;
- wake-ups: voluntary + involuntary context switches of each thread of the program's own process
  (/proc/PID/task/TID/status), by thread name;
then the PSS of the whole tree.
"""

import time

from . import desk as deskmod
from . import procs
from . import startup

SETTLE = 10.0


def _snapshot(pid):
    return {
        "names": {p: procs.command_name(p) for p in procs.session_members(pid)},
        "tree_cpu": procs.tree_cpu_seconds(pid),
        "tree_run": procs.tree_thread_run(pid),
        "threads": procs.thread_switches(pid),
        "thread_cpu": procs.thread_cpu_seconds(pid),
        "time": time.monotonic(),
    }


def _measure(launch, seconds):
    pid = launch.pid
    before = _snapshot(pid)
    # Threads are read every second meanwhile, so that one that ends before the last reading still
    # counts with what it had run when last seen (reading /proc wakes none of the program).
    seen = dict(before["tree_run"])
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        time.sleep(min(1.0, max(0.0, end - time.monotonic())))
        seen.update(procs.tree_thread_run(pid))
    after = _snapshot(pid)
    seen.update(after["tree_run"])
    after["tree_run"] = seen
    if launch.proc.poll() is not None:
        raise RuntimeError("%s ended while idle" % launch.kind)
    elapsed = after["time"] - before["time"]
    threads = []
    for tid, (name, switches) in after["threads"].items():
        was = before["threads"].get(tid, (name, 0))[1]
        cpu = after["thread_cpu"].get(tid, 0.0) - before["thread_cpu"].get(tid, 0.0)
        threads.append({"tid": tid, "name": name, "main": tid == pid,
                        "wakeups": switches - was, "cpu": cpu})
    threads.sort(key=lambda t: (not t["main"], -t["wakeups"], t["name"]))
    run_per_pid, run_total = procs.run_between(before["tree_run"], after["tree_run"])
    per_process = [{"pid": p, "name": after["names"].get(p, "?"), "cpu": cpu}
                   for p, cpu in run_per_pid.items()]
    per_process.sort(key=lambda e: -e["cpu"])
    pss, parts = procs.tree_pss(pid)
    return {
        "per_process": per_process,
        "seconds": elapsed,
        "tree_cpu": after["tree_cpu"] - before["tree_cpu"],
        "tree_run": run_total if after["tree_run"] else None,
        "threads": threads,
        "pss_kib": pss,
        "processes": parts,
    }


def client(desk, watch, exe, seconds, log=print):
    launch = deskmod.start_client(desk, exe)
    try:
        mapped, _loaded, _ = startup.wait_started(desk, watch, launch)
        desk.tray_icon(classname="lanxi-music")
        desk.close_window(mapped["window"])
        deskmod.lxdesk.wait_until(lambda: not desk.is_viewable(mapped["window"]),
                                  what="the main window to hide")
        time.sleep(SETTLE)
        if launch.proc.poll() is not None:
            raise RuntimeError("the client ended when its window was closed")
        log("  client: window hidden, tray icon embedded; idle for %.0f s" % seconds)
        return _measure(launch, seconds)
    finally:
        launch.stop()


def chromium(desk, watch, seconds, log=print):
    launch = deskmod.start_chromium(desk)
    try:
        startup.wait_started(desk, watch, launch)
        time.sleep(SETTLE)
        log("  chromium: app window open on the loaded page; idle for %.0f s" % seconds)
        return _measure(launch, seconds)
    finally:
        launch.stop()
