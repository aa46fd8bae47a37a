"""The figures as Markdown: the summary against the targets, then the detail of each measure."""

import statistics

TARGETS = {
    "mapped": 0.5,   # client / Chromium, exec to window mapped
    "loaded": 0.9,   # client / Chromium, exec to page loaded
    "pss": 0.7,      # client / Chromium, PSS of the tree after load
    "switch_ms": 16.0,
    "cue_ms": 30.0,
    "idle_cpu_percent": 0.1,
}


def _median(values):
    values = [v for v in values if v is not None]
    return statistics.median(values) if values else None


def _ms(seconds):
    return "—" if seconds is None else "%.0f ms" % (seconds * 1e3)


def _mib(kib):
    return "—" if kib is None else "%.1f MiB" % (kib / 1024.0)


def _ratio(a, b):
    return None if a is None or not b else a / b


def _fmt_ratio(r):
    return "—" if r is None else "%.2f" % r


def _met(ok):
    return "—" if ok is None else ("yes" if ok else "**no**")


def _idle_summary(idle):
    if not idle:
        return None
    main = [t for t in idle["threads"] if t["main"]]
    # The scheduler's count in ns where there is one; clock ticks (10 ms a process) otherwise.
    cpu = idle["tree_run"] if idle["tree_run"] is not None else idle["tree_cpu"]
    return {
        "cpu_percent": 100.0 * cpu / idle["seconds"],
        "main_wakeups": main[0]["wakeups"] if main else None,
        "all_wakeups": sum(t["wakeups"] for t in idle["threads"]),
        "seconds": idle["seconds"],
    }


def summary_rows(results):
    rows = []
    start = results.get("startup")
    if start:
        n = len(start["client"])
        for key, label, target in (("mapped", "exec → main window mapped", "mapped"),
                                   ("loaded", "exec → page loaded (onload callback)", "loaded")):
            c = _median([r[key] for r in start["client"]])
            b = _median([r[key] for r in start["chromium"]])
            ratio = _ratio(c, b)
            rows.append(["%s, median of %d" % (label, n), _ms(c), _ms(b), _fmt_ratio(ratio),
                         "≤ %.1f" % TARGETS[target], _met(None if ratio is None else ratio <= TARGETS[target])])
        c = _median([r["pss_kib"] for r in start["client"]])
        b = _median([r["pss_kib"] for r in start["chromium"]])
        ratio = _ratio(c, b)
        rows.append(["PSS of the process tree 1 s after load, median of %d" % n, _mib(c), _mib(b),
                     _fmt_ratio(ratio), "≤ %.1f" % TARGETS["pss"],
                     _met(None if ratio is None else ratio <= TARGETS["pss"])])
        c = _median([r.get("unique_kib") for r in start["client"]])
        b = _median([r.get("unique_kib") for r in start["chromium"]])
        ratio = _ratio(c, b)
        rows.append(["resident pages of the tree, each counted once, median of %d" % n, _mib(c), _mib(b),
                     _fmt_ratio(ratio), "(≤ %.1f)" % TARGETS["pss"],
                     _met(None if ratio is None else ratio <= TARGETS["pss"])])
    idle = results.get("idle")
    if idle:
        c, b = idle.get("client"), idle.get("chromium")
        cs, bs = _idle_summary(c), _idle_summary(b)
        seconds = (cs or bs)["seconds"]
        ratio = _ratio(c and c["pss_kib"], b and b["pss_kib"])
        rows.append(["PSS of the process tree after %.0f s idle" % seconds, _mib(c and c["pss_kib"]),
                     _mib(b and b["pss_kib"]), _fmt_ratio(ratio), "—", "—"])
        rows.append(["CPU of the process tree while idle (%.0f s)" % seconds,
                     "—" if not cs else "%.3f %%" % cs["cpu_percent"],
                     "—" if not bs else "%.3f %%" % bs["cpu_percent"], "—",
                     "< %.1f %%" % TARGETS["idle_cpu_percent"],
                     _met(None if not cs else cs["cpu_percent"] < TARGETS["idle_cpu_percent"])])
        rows.append(["wake-ups of the main thread while idle (%.0f s): the web engine's timers; "
                     "the program's own code keeps none" % seconds,
                     "—" if not cs else "%d" % cs["main_wakeups"],
                     "—" if not bs else "%d" % bs["main_wakeups"], "—", "none of its own", "—"])
        rows.append(["wake-ups of all threads of the program's own process",
                     "—" if not cs else "%d" % cs["all_wakeups"],
                     "—" if not bs else "%d" % bs["all_wakeups"], "—", "—", "—"])
    skins = results.get("skins")
    if skins and "SkinSwitch" in skins["figures"]:
        sw = skins["figures"]["SkinSwitch"]
        worst_skin = max(sw, key=lambda k: sw[k].get("max", 0.0))
        worst = sw[worst_skin].get("max", 0.0)
        med = _median([e.get("median") for e in sw.values()])
        rows.append(["skin switch to painted, median of the 33 skins' medians", "%.2f ms" % med,
                     "—", "—", "—", "—"])
        rows.append(["skin switch to painted, worst single switch (skin %d)" % worst_skin,
                     "%.2f ms" % worst, "—", "—", "< %.0f ms" % TARGETS["switch_ms"],
                     _met(worst < TARGETS["switch_ms"])])
        cpu_skin = max(sw, key=lambda k: sw[k].get("cpu_max", 0.0))
        if sw[cpu_skin].get("cpu_max") is not None:
            cpu_worst = sw[cpu_skin]["cpu_max"]
            rows.append(["the same, CPU time of the program's thread, worst (skin %d)" % cpu_skin,
                         "%.2f ms" % cpu_worst, "—", "—", "< %.0f ms" % TARGETS["switch_ms"],
                         _met(cpu_worst < TARGETS["switch_ms"])])
        rows += _switch_spread_rows(skins.get("singles", {}).get("SkinSwitch", {}))
        rows += _profiled_rows(skins.get("profiled"))
        first = skins["figures"].get("FirstSkinSwitch", {})
        if first:
            cold_skin = max(first, key=lambda k: first[k].get("once", 0.0))
            rows.append(["first switch to a skin in the process, worst (skin %d)" % cold_skin,
                         "%.2f ms" % first[cold_skin].get("once", 0.0), "—", "—", "—", "—"])
    cue = results.get("cue")
    if cue:
        later = [c for c in cue["cues"] if not c["first"]]
        first = [c for c in cue["cues"] if c["first"]]
        med = _median([c["monitor"] for c in later])
        rows.append(["cue latency, call → first sound at the server, median of %d" % len(later),
                     _ms(med), "—", "—", "< %.0f ms" % TARGETS["cue_ms"],
                     _met(None if med is None else med * 1e3 < TARGETS["cue_ms"])])
        if first:
            rows.append(["cue latency of the first cue after start", _ms(first[0]["monitor"]),
                         "—", "—", "—", "—"])
    return rows


def table(header, rows):
    lines = ["| " + " | ".join(header) + " |", "|" + "|".join("---" for _ in header) + "|"]
    lines += ["| " + " | ".join(str(c) for c in row) + " |" for row in rows]
    return "\n".join(lines)


def summary(results):
    return table(["figure", "lanxi-music", "Chromium", "ratio", "target", "met"], summary_rows(results))


def _startup_detail(start):
    rows = []
    for i, (c, b) in enumerate(zip(start["client"], start["chromium"])):
        rows.append([i + 1, _ms(c["mapped"]), _ms(b["mapped"]), _ms(c["loaded"]), _ms(b["loaded"]),
                     _mib(c["pss_kib"]), _mib(b["pss_kib"]), _mib(c.get("unique_kib")),
                     _mib(b.get("unique_kib")), c.get("others", 0) + b.get("others", 0)])
    out = [table(["pair", "client mapped", "Chromium mapped", "client loaded", "Chromium loaded",
                  "client PSS", "Chromium PSS", "client pages once", "Chromium pages once",
                  "other web engine processes running"], rows)]
    for kind in ("client", "chromium"):
        last = start[kind][-1]
        parts = sorted(last["processes"], key=lambda p: -p[2])
        out.append("\nProcesses of the last %s start, PSS 1 s after load (view %s, window %s):\n" % (
            "client" if kind == "client" else "Chromium",
            "x".join(map(str, last["view"])), "x".join(map(str, last["window"]))))
        out.append(table(["pid", "command", "PSS"], [[p[0], p[1], _mib(p[2])] for p in parts]))
    return "\n".join(out)


def _idle_detail(idle):
    out = []
    for kind in ("client", "chromium"):
        r = idle.get(kind)
        if not r:
            continue
        name = "lanxi-music" if kind == "client" else "Chromium"
        cpu_ticks = 100.0 * r["tree_cpu"] / r["seconds"]
        run = "—" if r["tree_run"] is None else "%.3f %%" % (100.0 * r["tree_run"] / r["seconds"])
        out.append("%s, %.0f s: tree CPU %s by schedstat (ns), %.3f %% by /proc/PID/stat (10 ms ticks, "
                   "each process's reading rounded to a tick); PSS after: %s.\n"
                   % (name, r["seconds"], run, cpu_ticks, _mib(r["pss_kib"])))
        rows = [[t["tid"], t["name"] + (" (main)" if t["main"] else ""), t["wakeups"],
                 "%.2f ms" % (t["cpu"] * 1e3)] for t in r["threads"] if t["wakeups"] or t["main"]]
        quiet = sum(1 for t in r["threads"] if not t["wakeups"] and not t["main"])
        out.append(table(["tid", "thread", "wake-ups", "CPU (ticks)"], rows))
        out.append("\n%d other threads did not wake.\n" % quiet)
        cpu = {e["pid"]: e["cpu"] for e in r.get("per_process", [])}
        out.append(table(["pid", "command", "CPU (schedstat)", "CPU share", "PSS after"],
                         [[p[0], p[1], "%.1f ms" % (cpu.get(p[0], 0.0) * 1e3),
                           "%.3f %%" % (100.0 * cpu.get(p[0], 0.0) / r["seconds"]), _mib(p[2])]
                          for p in sorted(r["processes"], key=lambda p: -p[2])]))
        out.append("")
    return "\n".join(out)


# The skin every timed switch of the benchmark starts from (skin_switch_bench.cc): always among
# the engine's last four skins, so its first timed switch is no first meeting.
FROM_SKIN = 5


def _recent(skin, single):
    """Whether the switch went back to one of the engine's last four skins: every repetition but
    the first, which meets a skin shown 30 skins before (skin 5's excepted)."""
    return single.get("repetition", 0) > 0 or skin == FROM_SKIN


def _worst(runs, pick):
    """(skin, single) of the slowest single run among those `pick(skin, single)` keeps, or
    (None, None)."""
    best = (None, None)
    for skin, singles in runs.items():
        for single in singles:
            if pick(skin, single) and (best[1] is None or single["ms"] > best[1]["ms"]):
                best = (skin, single)
    return best


def _switch_spread_rows(runs):
    """The spread of the single repeated switches: percentile, and the worst going back to a skin
    shown a moment ago and to one shown long before."""
    rows = []
    times = sorted(r["ms"] for singles in runs.values() for r in singles)
    if not times:
        return rows
    p99 = times[min(len(times) - 1, int(0.99 * len(times)))]
    rows.append(["skin switch to painted, 99th percentile of all %d switches" % len(times),
                 "%.2f ms" % p99, "—", "—", "—", "—"])
    skin, single = _worst(runs, _recent)
    if skin is not None:
        rows.append(["… going back to one of the last four skins shown, worst (skin %d)" % skin,
                     "%.2f ms" % single["ms"], "—", "—", "—", "—"])
    skin, single = _worst(runs, lambda k, r: not _recent(k, r))
    if skin is not None:
        rows.append(["… to a skin not among them (its fonts and pictures met before), worst "
                     "(skin %d)" % skin, "%.2f ms" % single["ms"], "—", "—", "—", "—"])
    return rows


def _profiled_rows(profiled):
    """From the run under perf: how long the thread was seen running in the slow switches."""
    if not profiled:
        return []
    runs = [r for r in profiled["switches"] if r["benchmark"] == "SkinSwitch"]
    if not runs:
        return []
    unsure = (" (perf lost or throttled %d events: too low)" % profiled["lost_or_throttled"]
              if profiled.get("lost_or_throttled") else "")
    slow = [r for r in runs if r["ms"] >= TARGETS["switch_ms"]]
    busiest = max(runs, key=lambda r: r["seen"])
    return [
        ["the switches again under perf (%d Hz): switches of %.0f ms or more / the longest the "
         "thread was seen running in one of them" % (profiled["frequency"], TARGETS["switch_ms"]),
         "%d / %s%s" % (len(slow), "%.1f ms" % max(r["seen"] for r in slow) if slow else "—",
                        unsure),
         "—", "—", "—", "—"],
        ["… the longest the thread was seen running in any repeated switch of that run (skin %d)"
         % busiest["skin"],
         "%.1f ms (the switch took %.1f)%s" % (busiest["seen"], busiest["ms"], unsure),
         "—", "—", "—", "—"],
    ]


def _cpus_line(skins):
    cpus = skins.get("cpus")
    if not cpus:
        return "Every process on any CPU (fewer than four)."
    return ("The thread making the switches on CPU %d once the page had loaded, the X server on "
            "CPU %d, the benchmark's other threads and processes (the web engine's) on CPUs %s; "
            "the desktop's other services anywhere."
            % (cpus["switch"], cpus["x"], ", ".join(map(str, cpus["rest"]))))


def _skins_detail(skins):
    f = skins["figures"]
    sw, un, fl = f.get("SkinSwitch", {}), f.get("EngineUnpack", {}), f.get("LzmaFloor", {})
    first = f.get("FirstSkinSwitch", {})
    rows = []
    for skin in sorted(set(sw) | set(un) | set(fl)):
        s, u, l = sw.get(skin, {}), un.get(skin, {}), fl.get(skin, {})
        share = "—"
        if s.get("median") and u.get("median") is not None:
            share = "%.0f %%" % (100.0 * u["median"] / s["median"])
        cell = lambda e, k: "—" if e.get(k) is None else "%.2f" % e[k]  # noqa: E731
        rows.append([skin, "%d / %d" % (l.get("packed_bytes", 0), l.get("unpacked_bytes", 0)),
                     cell(l, "median"), cell(u, "median"), cell(s, "call_median"), cell(s, "median"),
                     cell(s, "max"), cell(s, "cpu_median"), cell(s, "cpu_max"), share,
                     cell(first.get(skin, {}), "once")])
    return table(["skin", "packed / unpacked bytes", "LZMA floor ms", "engine unpack ms",
                  "ApplySkin call ms (median)", "switch to painted ms (median)", "worst ms",
                  "thread CPU ms (median)", "thread CPU ms (worst)", "unpack share of switch",
                  "first switch ms"], rows)


def _cue_detail(cue):
    rows = []
    for i, c in enumerate(cue["cues"]):
        rows.append([i + 1, c["cue"] + (" (first)" if c["first"] else ""), "%.2f ms" % (c["call"] * 1e3),
                     _ms(c["stream"]), _ms(c["monitor"]), _ms(c["arrival"]), "yes" if c["torn_down"] else "**no**"])
    later = [c for c in cue["cues"] if not c["first"]]
    head = ("Sink %d Hz, %d channels; monitor chunks every %.1f ms (median). Later cues: stream on the "
            "server %s, first sound %s (estimate), chunk holding it arrived %s (upper bound), medians.\n" % (
                cue["sink"][0], cue["sink"][1], cue["delivery_ms"] or 0.0,
                _ms(_median([c["stream"] for c in later])), _ms(_median([c["monitor"] for c in later])),
                _ms(_median([c["arrival"] for c in later]))))
    return head + "\n" + table(["#", "cue", "call returns after", "stream on the server (lower bound)",
                                "first sound (estimate)", "its chunk arrived (upper bound)",
                                "pipeline gone after 1.2 s"], rows)


def _load_line(results):
    load = results.get("load") or []
    if len(load) < 2 or None in load:
        return ""
    return ("Load average (1 min) of the machine at the start and the end of the run: %.2f and %.2f "
            "(the figures share the machine with whatever else runs on it)." % tuple(load[:2]))


def markdown(results, machine, command, when):
    pk = machine["packages"]
    out = ["# Latest figures", "",
           "Made by `%s` on %s." % (command, when), "",
           "Machine: %d cores, %s, %.1f GiB memory, Linux %s; webkit2gtk %s, Chromium %s, GTK %s, "
           "GStreamer %s, PulseAudio %s, Xvfb %s." % (
               machine["cores"], machine["cpu"], machine["memory_gib"], machine["kernel"],
               pk["libwebkit2gtk-4.1-0"], pk["chromium"], pk["libgtk-3-0"], pk["libgstreamer1.0-0"],
               pk["pulseaudio"], pk["xvfb"]), "",
           _load_line(results), "",
           summary(results), ""]
    if results.get("startup"):
        out += ["## Start-up and memory, pair by pair", "", _startup_detail(results["startup"]), ""]
    if results.get("idle"):
        out += ["## Idle", "", _idle_detail(results["idle"]), ""]
    if results.get("skins"):
        out += ["## Skin switches (medians of single switches; CPU-only figures: medians of means)", "",
                _cpus_line(results["skins"]), "", _skins_detail(results["skins"]), ""]
    if results.get("cue"):
        out += ["## Cue latency", "", _cue_detail(results["cue"]), ""]
    return "\n".join(out) + "\n"
