"""Prints the results of the benchmark programs, given as JSON files, as one table with ratios and limits."""
import json
import re
import sys
from collections import defaultdict

runs = defaultdict(list)
for path in sys.argv[1:]:
    with open(path) as file:
        for run in json.load(file)["benchmarks"]:
            if run.get("error_occurred"):
                sys.exit(f"{run['name']}: {run['error_message']}")
            if run["run_type"] == "iteration":
                runs[re.sub(r"/(iterations:\d+|real_time|manual_time)", "", run["name"])].append(run)


def best(name, figure="real_time"):
    """Whatever else the machine does can only add to a figure."""
    return min(run[figure] for run in runs[name])


def row(label, value, unit="ms", most=None, least=None, note=""):
    limit = ""
    if most is not None:
        limit = f"{'ok' if value <= most else 'MISSED':6} at most {most}"
    if least is not None:
        limit = f"{'ok' if value >= least else 'MISSED':6} at least {least}"
    print(f"  {label:46}{value:9.{2 if value < 10 else 0}f} {unit:3} {limit:20}{note}".rstrip())


def ratio(label, above, below, **limit):
    a, b = best(above), best(below)
    row(label, a / b, "x", note=f"{a:.4g} ms / {b:.4g} ms", **limit)


print("\nA rational bicubic surface, sampled 128 x 128")
for side in 11, 64:
    row(f"{side} x {side} net: points", best(f"FullTessellation/{side}"))
    row(f"{side} x {side} net: with world points and normals", best(f"WholeEvaluation/{side}"))
ratio("64 x 64 net: moving one point / all points", "MoveOnePoint/64", "FullTessellation/64", most=1)

print("\n4,000 objects against 1,000")
for label, name in [
    ("drawing", "DrawWireFrames"),
    ("backing up", "BackUp"),
    ("saving", "SaveScene/native"),
    ("loading", "LoadScene/native"),
    ("saving 3DM", "SaveScene/3dm"),
    ("loading 3DM", "LoadScene/3dm"),
]:
    ratio(label, f"{name}/4000", f"{name}/1000", most=5)

print("\nObjects sampled 40 x 40")
row("memory for 1,000 and their backup", best("BackUp/1000", "SceneAndBackupMB"), "MB", most=300)
ratio("DXF export of 100 / fprintf of their numbers", "ExportDxf/100", "PrintDxfNumbers/100", most=1)

print("\nThe demonstration scene, 320 x 320")
for rays in 1, 4:
    one, two = (f"RenderDemoScene/threads:{threads}/rays:{rays}" for threads in (1, 2))
    ratio(f"rays a pixel: {rays}; one thread / two threads", one, two, least=1.8)

print("\nA popup's first frame, at the slowest of 10 openings")
for name in sorted(name for name in runs if name.startswith("FirstFrame/")):
    row(name.split("/")[1], best(name, "SlowestMs"), most=50, note=f"{best(name):.1f} ms on average")

print("\nThe file pane's first frame")
ratio("80,000 entries / 20,000", "ListFolder/80000", "ListFolder/20000", most=5)

print("\nThe real program, idle")
row("share of a core", best("Idle", "PercentOfACore"), "%", most=1)
row("peak memory", best("Idle", "PeakMB"), "MB")

print("\nThe real program with 1,000 mixed primitives, driven from outside")
for label, figure in [
    ("starting, loading and drawing", "LoadMs"),
    ("picking: a click and its two frames", "PickMs"),
    ("first step of a grab: a backup and a frame", "GrabMs"),
    ("a further step, in wire frame", "WireFrameMs"),
    ("a further step, shaded", "ShadedMs"),
    ("saving: from F2 until the view is back", "SaveMs"),
]:
    row(label, best("LargeScene", figure))
row("peak memory, of the worst run", max(run["PeakMB"] for run in runs["LargeScene"]), "MB", most=450)
