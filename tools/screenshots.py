#!/usr/bin/env python3
"""Takes the README's pictures from the real application under Xvfb: the
input window with the example twin-tandem aircraft typed in, and both of its
charts in a chart window enlarged to one and a half times its designed size.

Usage: screenshots.py --app BINARY --out DIRECTORY
Writes input-window.png, flexible-chart.png, rigid-chart.png and
evaluation-panel.png (the rigid chart's Evaluate panel, opened by a click on
the chart, for K = 75 MPa/m and a 350 mm slab, beside the chart with the
reading of that slab at the maximum weight drawn on it).
"""

import argparse
import os
import sys
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))
# The helper modules are read from the source tree; no compiled copies are
# left beside them.
sys.dont_write_bytecode = True
sys.path.insert(0, os.path.join(HERE, "..", "tests", "e2e"))

from chartimage import chart_problems  # noqa: E402
from desktop import (  # noqa: E402
    Application,
    Desktop,
    E2EFailure,
    XServer,
    log,
    main_guard,
    pixels_from_twips,
    require_tools,
    wait_for,
)
from inputwindow import (  # noqa: E402
    CHART_TITLE,
    CHART_WINDOW_SIZE,
    INPUT_TITLE,
    Aircraft,
    InputWindow,
)

DPI = 96
ENLARGE = 1.5
# The example aircraft of examples/twin-tandem.json.
EXAMPLE = Aircraft("Example twin-tandem", "1700", "900", "47.5", "1.38", "4",
                   [("0", "0"), ("0", "140"), ("147", "0"), ("147", "140")])
# The input window's controls reach 10935 x 7245 twips; a margin around them.
INPUT_CROP_TWIPS = (11400, 7700)
PANEL_TITLE = "PaveChart - Evaluate"


def shoot_chart(desktop, server, ui, button, path, chrome=None):
    """Shoots the chart window enlarged; returns the height its menu bar and
    status line take together, measured on the first chart window, which
    opens at its designed size (a later one opens at the size given to the
    one before)."""
    ui.click_button(button)
    chart = desktop.wait_window(CHART_TITLE)
    if chrome is None:
        _, _, _, shown = desktop.geometry(chart)
        chrome = shown - pixels_from_twips(CHART_WINDOW_SIZE[1], DPI)
    width, height = (int(round(pixels_from_twips(v, DPI) * ENLARGE)) for v in CHART_WINDOW_SIZE)
    height += chrome
    desktop.run("xdotool", "windowsize", "--sync", str(chart), str(width), str(height))
    desktop.run("xdotool", "windowmove", "--sync", str(chart), str(server.width - width), "0")
    wait_for(
        "the chart window to show its chart at the new size",
        lambda: desktop.geometry(chart)[2:] == (width, height)
        and not chart_problems(desktop.screenshot(chart), chrome),
        30.0,
        interval=0.5,
    )
    desktop.run("import", "-silent", "-window", str(chart), "-strip", f"png:{path}")
    log(f"wrote {path}")
    return chrome


def shoot_panel(desktop, path):
    # A click on the chart opens its panel, which places itself beside it.
    chart = desktop.wait_window(CHART_TITLE)
    x, y, width, height = desktop.geometry(chart)
    desktop.click(x + width // 2, y + height // 2)
    panel = desktop.wait_window(PANEL_TITLE)
    desktop.run("xdotool", "windowfocus", "--sync", str(panel))
    desktop.key("ctrl+a")
    desktop.type("75")
    desktop.key("Tab", "ctrl+a")
    desktop.type("350")
    desktop.key("Return")
    # The evaluation takes a few milliseconds; the repaints follow.
    time.sleep(1.0)
    # The pointer off both windows, so that the status line is empty.
    desktop.run("xdotool", "mousemove", "--sync", "0", str(desktop.server.height - 1))
    time.sleep(0.5)
    # The panel and the chart side by side, their tops level, on white.
    scratch = os.path.dirname(path)
    shots = []
    for name, window in (("panel", panel), ("chart", chart)):
        shot = os.path.join(scratch, f".{name}-shot.png")
        desktop.run("import", "-silent", "-window", str(window), "-strip", f"png:{shot}",
                    timeout=60)
        shots.append(shot)
    desktop.run("convert", "-background", "white", "-gravity", "north", shots[0], "-size",
                "12x1", "xc:white", shots[1], "+append", "-strip", f"png:{path}", timeout=60)
    for shot in shots:
        os.remove(shot)
    log(f"wrote {path}")
    # Off the input window's buttons, which the panel may cover beside a
    # chart window at the screen's right edge.
    desktop.run("xdotool", "windowmove", "--sync", str(panel), "0",
                str(desktop.server.height // 2))


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--app", required=True)
    parser.add_argument("--out", required=True)
    args = parser.parse_args()

    def run():
        require_tools("Xvfb", "xdotool", "import", "convert")
        os.makedirs(args.out, exist_ok=True)
        with tempfile.TemporaryDirectory(prefix="pavechart-shots-") as scratch:
            with XServer(dpi=DPI) as server:
                desktop = Desktop(server)
                with Application(args.app, server, os.path.join(scratch, "app.log")) as app:
                    window = desktop.wait_window(INPUT_TITLE)
                    ui = InputWindow(desktop, window, DPI)
                    ui.park_pointer()
                    ui.type_aircraft(EXAMPLE)
                    # The caret at the end of the name, nothing selected.
                    desktop.key("End")
                    crop = "{}x{}+0+0".format(*(pixels_from_twips(v, DPI) for v in INPUT_CROP_TWIPS))
                    path = os.path.join(args.out, "input-window.png")
                    desktop.run("import", "-silent", "-window", str(window), "-crop", crop,
                                "+repage", "-strip", f"png:{path}")
                    log(f"wrote {path}")
                    chrome = shoot_chart(desktop, server, ui, "cmdFlexCht",
                                         os.path.join(args.out, "flexible-chart.png"))
                    shoot_chart(desktop, server, ui, "cmdRigidCht",
                                os.path.join(args.out, "rigid-chart.png"), chrome)
                    shoot_panel(desktop, os.path.join(args.out, "evaluation-panel.png"))
                    # The aircraft typed is discarded.
                    ui.exit(app)

    main_guard(run, done="done")


if __name__ == "__main__":
    main()
