#!/usr/bin/python3
"""Takes every figure of lanxi-music next to Chromium on one private desktop, prints the summary
and writes the whole report (Markdown) and the raw figures (JSON).

    measure.py --build BUILD_DIR [--runs 10] [--idle 60] [--cues 20] [--only startup,idle,skins,cue]
               [--out bench/results/latest.md] [--json bench/results/latest.json]
"""

import argparse
import datetime
import json
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from lxbench import cue, desk, idle, machine, report, skins, startup  # noqa: E402

PARTS = ("startup", "idle", "skins", "cue")


def log(text):
    print(text, flush=True)


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--build", required=True, help="the build directory with bin/lanxi-music and bench/")
    parser.add_argument("--runs", type=int, default=10, help="start-up pairs (default 10)")
    parser.add_argument("--idle", type=float, default=60.0, help="idle seconds (default 60)")
    parser.add_argument("--cues", type=int, default=21, help="cues played (default 21)")
    parser.add_argument("--only", default=",".join(PARTS), help="parts to run, comma-separated")
    parser.add_argument("--skin-args", default="", help="extra arguments for lx_skin_bench")
    parser.add_argument("--out", help="the Markdown report to write")
    parser.add_argument("--json", help="the raw figures to write")
    parser.add_argument("--command", default="bench/run.sh", help="the command named in the report")
    parser.add_argument("--from-json", help="write the report again from the raw figures of a run")
    args = parser.parse_args()
    if args.from_json:
        return rewrite(args)

    parts = [p for p in args.only.split(",") if p]
    unknown = set(parts) - set(PARTS)
    if unknown:
        parser.error("unknown parts: %s" % ", ".join(sorted(unknown)))
    exe = os.path.join(args.build, "bin", "lanxi-music")
    tools = os.path.join(args.build, "bench")
    sounds = os.path.join(desk.TOP, "resources", "sounds")

    results = {"load": [machine.load_average()]}
    with desk.open_desktop(sound="cue" in parts) as d:
        watch = desk.MapWatch(d, os.path.join(tools, "lx_map_watch"))
        try:
            client = desk.install_client(d, exe)
            if "startup" in parts:
                log("== start-up and memory: %d pairs" % args.runs)
                results["startup"] = startup.run_pairs(d, watch, client, args.runs, log)
            if "idle" in parts:
                log("== idle: %.0f s each" % args.idle)
                results["idle"] = {"client": idle.client(d, watch, client, args.idle, log),
                                   "chromium": idle.chromium(d, watch, args.idle, log)}
            if "skins" in parts:
                log("== skin switches")
                results["skins"] = skins.run(d, os.path.join(tools, "lx_skin_bench"),
                                             args.skin_args.split(), log)
            if "cue" in parts:
                log("== cue latency: %d cues" % args.cues)
                results["cue"] = cue.run(d, os.path.join(tools, "lx_cue_probe"), sounds, args.cues, log)
        finally:
            watch.stop()

    results["load"].append(machine.load_average())
    when = datetime.datetime.now().astimezone().strftime("%Y-%m-%d %H:%M %Z")
    info = machine.describe()
    text = report.markdown(results, info, args.command, when)
    print()
    print(report.summary(results))
    if args.out:
        os.makedirs(os.path.dirname(os.path.abspath(args.out)), exist_ok=True)
        with open(args.out, "w", encoding="utf-8") as f:
            f.write(text)
        log("\nwrote %s" % args.out)
    if args.json:
        with open(args.json, "w", encoding="utf-8") as f:
            json.dump({"machine": info, "when": when, "results": results}, f, indent=1, default=str)
    return 0


def _int_keys(figures):
    """JSON made the skin numbers strings: numbers again."""
    return {name: {int(k): v for k, v in per_skin.items()} for name, per_skin in figures.items()}


def rewrite(args):
    with open(args.from_json, encoding="utf-8") as f:
        saved = json.load(f)
    results = saved["results"]
    if "skins" in results:
        results["skins"]["figures"] = _int_keys(results["skins"]["figures"])
        results["skins"]["singles"] = _int_keys(results["skins"].get("singles", {}))
    text = report.markdown(results, saved["machine"], args.command, saved["when"])
    print(report.summary(results))
    if args.out:
        with open(args.out, "w", encoding="utf-8") as f:
            f.write(text)
    return 0


if __name__ == "__main__":
    sys.exit(main())
