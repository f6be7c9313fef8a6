#!/usr/bin/env python3
"""Compares the display lists of two builds of pavechart-render, byte for byte.

    tools/ops-compare.py --before OLD/pavechart-render --after NEW/pavechart-render

Every example aircraft and a few hundred generated ones (1 to 20 tires, light
and heavy, failing ones included) are drawn as `--format ops` on both charts
and both devices by each binary. The script prints one line for every list
that differs (aircraft, chart, device, first differing operation) and a
summary, and exits 1 when any differs. A reshaping of the drawing code must
show no difference at all; a change to what a chart draws shows exactly the
lists it meant to change.

The generated aircraft are the same on every run (fixed seed), so a list of
differences can be compared between runs. `--keep DIR` leaves the aircraft
files there, to rerun one case by hand; `--only TEXT` compares only the
aircraft whose name contains TEXT (`--only twenty-tire`, `--only generated-01`).
"""

import argparse
import json
import os
import random
import subprocess
import sys
import tempfile
from concurrent.futures import ThreadPoolExecutor

CHARTS = ("flexible", "rigid")
DEVICES = ("screen", "paper")


def gear(rng, count):
    """Tire centres in cm: common gear shapes, then scattered ones."""
    shape = rng.choice(["dual-tandem", "line", "grid", "scatter"])
    if shape == "dual-tandem":
        dx, dy = rng.uniform(80, 170), rng.uniform(50, 140)
        return [[dx * (i // 2), dy * (i % 2)] for i in range(count)]
    if shape == "line":
        d = rng.uniform(40, 150)
        return [[0, d * i] for i in range(count)]
    if shape == "grid":
        cols = rng.randint(1, 4)
        dx, dy = rng.uniform(60, 160), rng.uniform(40, 120)
        return [[dx * (i // cols), dy * (i % cols)] for i in range(count)]
    return [[round(rng.uniform(-300, 300), 1), round(rng.uniform(-300, 300), 1)]
            for _ in range(count)]


def generated(count, seed):
    """Aircraft as described files; about one in five cannot be charted."""
    rng = random.Random(seed)
    for n in range(count):
        tires = 1 + n % 20
        # A load per tire between a business jet's and a wide-body's.
        percent = round(rng.uniform(20, 95), 2)
        tire_load_kn = rng.uniform(60, 280)
        max_weight = round(tire_load_kn * tires * 100 / percent, 1)
        aircraft = {
            "name": f"Generated {n}",
            "max_weight_kn": max_weight,
            "min_weight_kn": round(max_weight * rng.uniform(0.3, 1.0), 1),
            "main_gear_percent": percent,
            "tire_pressure_mpa": round(rng.uniform(0.5, 1.8), 2),
            "tire_count": tires,
            "tires_cm": gear(rng, tires),
        }
        failure = n % 16
        if failure == 3:
            aircraft["tire_pressure_mpa"] = 0
        elif failure == 9:
            aircraft["max_weight_kn"] = round(rng.uniform(1, 8), 2)
            aircraft["min_weight_kn"] = aircraft["max_weight_kn"] / 2
        elif failure == 13:
            aircraft["max_weight_kn"] = 60000
        yield f"generated-{n:03d}", aircraft


def draw(binary, path, chart, device):
    result = subprocess.run(
        [binary, "--format", "ops", "--chart", chart, "--device", device, path],
        stdout=subprocess.PIPE, stderr=subprocess.PIPE, check=False)
    return result.returncode, result.stdout


def first_difference(before, after):
    a, b = before.splitlines(), after.splitlines()
    for i, (x, y) in enumerate(zip(a, b)):
        if x != y:
            return f"line {i + 1}: {x[:120]!r} -> {y[:120]!r}"
    return f"{len(a)} lines -> {len(b)} lines"


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--before", required=True, help="pavechart-render before the change")
    parser.add_argument("--after", required=True, help="pavechart-render after the change")
    parser.add_argument("--count", type=int, default=300, help="generated aircraft (300)")
    parser.add_argument("--seed", type=int, default=20261213)
    parser.add_argument("--examples", default=os.path.join(
        os.path.dirname(os.path.abspath(__file__)), "..", "examples"))
    parser.add_argument("--keep", help="write the aircraft files here")
    parser.add_argument("--only", action="append", default=[], metavar="TEXT",
                        help="compare only the aircraft whose name contains TEXT "
                             "(may be given more than once)")
    args = parser.parse_args()

    folder = args.keep or tempfile.mkdtemp(prefix="ops-compare-")
    os.makedirs(folder, exist_ok=True)
    cases = []
    for name in sorted(os.listdir(args.examples)):
        if name.endswith(".json"):
            cases.append((name[:-5], os.path.join(args.examples, name)))
    for name, aircraft in generated(args.count, args.seed):
        path = os.path.join(folder, name + ".json")
        with open(path, "w", encoding="utf-8") as out:
            json.dump(aircraft, out)
        cases.append((name, path))

    if args.only:
        cases = [(name, path) for name, path in cases
                 if any(text in name for text in args.only)]
    jobs = [(name, path, chart, device)
            for name, path in cases for chart in CHARTS for device in DEVICES]

    def compare(job):
        name, path, chart, device = job
        old = draw(args.before, path, chart, device)
        new = draw(args.after, path, chart, device)
        return job, old, new

    differing = failing = 0
    with ThreadPoolExecutor(max_workers=os.cpu_count() or 2) as pool:
        for (name, _, chart, device), old, new in pool.map(compare, jobs):
            failing += old[0] != 0
            if old != new:
                differing += 1
                what = (f"exit {old[0]} -> {new[0]}" if old[0] != new[0]
                        else first_difference(old[1], new[1]))
                print(f"DIFFERS {name} {chart} {device}: {what}")
    print(f"{len(jobs)} display lists of {len(cases)} aircraft compared "
          f"({failing} end in a chart failure); {differing} differ")
    return 1 if differing else 0


if __name__ == "__main__":
    sys.exit(main())
