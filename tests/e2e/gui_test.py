#!/usr/bin/env python3
"""End-to-end test of the desktop application in a real X server: the real
binary under Xvfb, driven with real key and mouse events.

Scenarios:
  charts         type an aircraft moving with Enter and Tab, draw the
                 flexible chart, enlarge its window, draw the rigid chart in
                 its place, a chart that fails (its error box, no window),
                 draw again, open About and leave with Exit (status 0).
  count-message  tire counts of 0 and 25, each with its message, then a
                 good count typed over the rejected one; About and Close.

Usage: gui_test.py --app BINARY --scenario NAME [--dpi N] [--artifacts DIR]
"""

import argparse
import os
import shutil
import sys
import tempfile

# The helper modules are read from the source tree; no compiled copies are
# left beside them.
sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from chartimage import chart_problems, share_different  # noqa: E402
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
    ABOUT_TITLE,
    CHART_TITLE,
    CHART_WINDOW_SIZE,
    CLOSE_BUTTON,
    COUNT_TITLE,
    FLEXIBLE_TITLE,
    HEAVY_SINGLE,
    INPUT_TITLE,
    TWIN_TANDEM,
    InputWindow,
    answer,
    centre,
    expect_no_window,
    wait_for_one_of,
)


def expect_size(desktop, window, what, width, height):
    _, _, w, h = desktop.geometry(window)
    if abs(w - width) > 1 or abs(h - height) > 1:
        raise E2EFailure(f"{what} is {w}x{h} pixels, expected {width}x{height}")


def wait_for_chart(desktop, window, what, artifacts, name, timeout=30.0):
    """Screenshots the chart window until it shows a chart; its picture."""
    last = {"problems": None}

    def probe():
        image = desktop.screenshot(window)
        last["problems"] = chart_problems(image)
        return image if not last["problems"] else None

    try:
        image = wait_for(f"{what} to show a chart", probe, timeout, interval=0.5)
    except E2EFailure:
        if artifacts:
            desktop.save_png(window, os.path.join(artifacts, name + "-failed.png"))
        raise E2EFailure(f"{what} shows no chart: " + "; ".join(last["problems"] or [])) from None
    if artifacts:
        desktop.save_png(window, os.path.join(artifacts, name + ".png"))
    log(f"{what}: chart seen")
    return image


def move_aside(desktop, server, window):
    """Moves a window to the screen's right edge, as a user drags a window
    off the boxes they want to reach (there is no window manager to place it)."""
    _, _, w, _ = desktop.geometry(window)
    desktop.run("xdotool", "windowmove", "--sync", str(window), str(server.width - w), "0")


def new_chart_window(desktop, old):
    """The chart window once the one with id `old` has been replaced."""

    def probe():
        ids = desktop.windows(CHART_TITLE)
        return ids if ids and old not in ids else None

    ids = wait_for("the chart window to be replaced by a new one", probe, 30.0)
    if len(ids) != 1:
        raise E2EFailure(f"{len(ids)} chart windows after a second chart, expected one")
    return ids[0]


def designed_chart_size(dpi):
    return tuple(pixels_from_twips(v, dpi) for v in CHART_WINDOW_SIZE)


def scenario_charts(server, desktop, app, dpi, artifacts):
    window = desktop.wait_window(INPUT_TITLE)
    x, y, w, h = desktop.geometry(window)
    # One pixel of slack: at a fractional scale factor the window's size in
    # device pixels is its logical size rounded.
    if x != 0 or y != 0 or abs(w - server.width) > 1 or abs(h - server.height) > 1:
        raise E2EFailure(f"input window is {w}x{h} at {x},{y}, expected maximised to the screen")
    ui = InputWindow(desktop, window, dpi)
    ui.park_pointer()
    ui.type_aircraft(TWIN_TANDEM)

    # The flexible chart, first at its designed size, then enlarged.
    ui.click_button("cmdFlexCht")
    chart = desktop.wait_window(CHART_TITLE)
    expect_size(desktop, chart, "chart window", *designed_chart_size(dpi))
    flexible = wait_for_chart(desktop, chart, "flexible chart", artifacts, "flexible")
    cw, ch = designed_chart_size(dpi)
    bigger = (int(cw * 1.4), int(ch * 1.25))
    desktop.run("xdotool", "windowsize", "--sync", str(chart), str(bigger[0]), str(bigger[1]))
    move_aside(desktop, server, chart)
    wait_for(
        "the chart window to take its new size",
        lambda: desktop.geometry(chart)[2:] == bigger,
        10.0,
    )
    wait_for_chart(desktop, chart, "enlarged flexible chart", artifacts, "flexible-enlarged")

    # The rigid chart takes the place of the flexible one.
    ui.click_button("cmdRigidCht")
    rigid_window = new_chart_window(desktop, chart)
    expect_size(desktop, rigid_window, "new chart window", *designed_chart_size(dpi))
    rigid = wait_for_chart(desktop, rigid_window, "rigid chart", artifacts, "rigid")
    if share_different(flexible, rigid) < 0.02:
        raise E2EFailure("the rigid chart looks the same as the flexible chart")
    move_aside(desktop, server, rigid_window)

    # An aircraft far beyond the chart's scales: the command fails before
    # the window is shown, with its box; the old chart window is gone and
    # the new one stays hidden.
    ui.click_box(1)
    ui.type_aircraft(HEAVY_SINGLE)
    ui.click_button("cmdFlexCht")
    box = desktop.wait_window(FLEXIBLE_TITLE)
    if artifacts:
        desktop.save_png(box, os.path.join(artifacts, "error-box.png"))
    expect_no_window(desktop, CHART_TITLE)
    answer(desktop, FLEXIBLE_TITLE)
    expect_no_window(desktop, CHART_TITLE)

    # The application goes on working.
    ui.click_box(1)
    ui.type_aircraft(TWIN_TANDEM)
    ui.click_button("cmdFlexCht")
    again = desktop.wait_window(CHART_TITLE)
    wait_for_chart(desktop, again, "flexible chart after the failure", artifacts, "flexible-again")
    move_aside(desktop, server, again)

    # About, 10000 x 7000 twips at 1000, 1000; Exit with all windows open.
    ui.click_button("cmdAbout")
    about = desktop.wait_window(ABOUT_TITLE)
    ax, ay, aw, ah = desktop.geometry(about)
    expected = [pixels_from_twips(v, dpi) for v in (1000, 1000, 10000, 7000)]
    if any(abs(a - e) > 1 for a, e in zip((ax, ay, aw, ah), expected)):
        raise E2EFailure(f"About window at {ax},{ay} size {aw}x{ah}, expected {expected}")
    if artifacts:
        desktop.save_png(about, os.path.join(artifacts, "about.png"))
    desktop.run("xdotool", "windowmove", "--sync", str(about),
                str(server.width - aw), str(server.height - ah))
    ui.click_button("cmdExit")
    status = app.wait_exit()
    if status != 0:
        raise E2EFailure(f"the application ended with status {status} after Exit, expected 0")
    log("Exit ended the application with status 0")


def scenario_count_message(server, desktop, app, dpi, artifacts):
    window = desktop.wait_window(INPUT_TITLE)
    ui = InputWindow(desktop, window, dpi)
    ui.park_pointer()
    ui.click_box(6)
    # Each rejected count brings its message when Enter leaves Text6; the
    # focus comes back to Text6 with the count selected, so the next one
    # typed replaces it.
    for count in ("0", "25"):
        desktop.type(count)
        desktop.key("Return")
        box = desktop.wait_window(COUNT_TITLE)
        if artifacts:
            desktop.save_png(box, os.path.join(artifacts, f"count-message-{count}.png"))
        answer(desktop, COUNT_TITLE)
    desktop.type("4")
    desktop.key("Return")
    # Events are handled in order: About opens only once the Enter has been
    # handled, and only if no message box holds the window.
    ui.click_button("cmdAbout")
    title, _ = wait_for_one_of(desktop, [ABOUT_TITLE, COUNT_TITLE])
    if title == COUNT_TITLE:
        raise E2EFailure(
            "after the tire-count message was answered, the count typed next was added to "
            "the rejected one (\"25\" + \"4\") instead of replacing it: Text6 got the focus "
            "back without its text selected"
        )
    about = desktop.wait_window(ABOUT_TITLE)
    ax, ay, _, _ = desktop.geometry(about)
    cx, cy = centre(CLOSE_BUTTON, dpi)
    desktop.click(ax + cx, ay + cy)
    desktop.wait_no_window(ABOUT_TITLE)
    ui.click_button("cmdExit")
    status = app.wait_exit()
    if status != 0:
        raise E2EFailure(f"the application ended with status {status} after Exit, expected 0")


SCENARIOS = {"charts": scenario_charts, "count-message": scenario_count_message}


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--app", required=True, help="the pavechart binary")
    parser.add_argument("--scenario", required=True, choices=sorted(SCENARIOS))
    parser.add_argument("--dpi", type=int, default=96)
    parser.add_argument("--artifacts", help="directory for screenshots and the application's output")
    args = parser.parse_args()

    def run():
        require_tools("Xvfb", "xdotool", "import")
        if not os.access(args.app, os.X_OK):
            raise E2EFailure(f"no application binary at {args.app}")
        artifacts = args.artifacts
        if artifacts:
            # Only this run's pictures and output: none left from an earlier one.
            shutil.rmtree(artifacts, ignore_errors=True)
            os.makedirs(artifacts)
        log_path = (os.path.join(artifacts, "pavechart.log") if artifacts
                    else os.path.join(tempfile.gettempdir(), f"pavechart-{os.getpid()}.log"))
        # The screen grows with the resolution, so that the chart and About
        # windows fit beside the input window's controls.
        width, height = (round(n * args.dpi / 96) for n in (1600, 1200))
        with XServer(width=width, height=height, dpi=args.dpi) as server:
            desktop = Desktop(server)
            app = Application(args.app, server, log_path)
            try:
                with app:
                    try:
                        SCENARIOS[args.scenario](server, desktop, app, args.dpi, artifacts)
                    except E2EFailure:
                        if artifacts:
                            desktop.save_png("root", os.path.join(artifacts, "screen-at-failure.png"))
                        raise
            except E2EFailure:
                output = app.output().strip()
                if output:
                    log("application output:\n" + output)
                raise
            finally:
                if not artifacts:
                    try:
                        os.remove(log_path)
                    except OSError:
                        pass

    main_guard(run)


if __name__ == "__main__":
    main()
