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
  library        open an aircraft of the library from the File menu with
                 keys, draw both charts, save the rigid chart as a PDF from
                 the chart window's File menu and read its text back; Exit,
                 discarding the unsaved aircraft.

Usage: gui_test.py --app BINARY --scenario NAME [--dpi N] [--artifacts DIR]
"""

import argparse
import os
import re
import shutil
import subprocess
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
    LIBRARY_TITLE,
    RIGID_TITLE,
    SAVE_CHART_TITLE,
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


def wait_for_chart(desktop, window, what, artifacts, name, menu_height, timeout=30.0):
    """Screenshots the chart window until it shows a chart; its picture."""
    last = {"problems": None}

    def probe():
        image = desktop.screenshot(window)
        last["problems"] = chart_problems(image, menu_height)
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


def chart_menu_height(desktop, window, dpi):
    """The height of the menu bar and the status line together, of a chart
    window that has its designed size: the designed chart area between
    them."""
    _, _, w, h = desktop.geometry(window)
    width, height = (pixels_from_twips(v, dpi) for v in CHART_WINDOW_SIZE)
    menu = h - height
    if abs(w - width) > 1 or not 10 <= menu <= 160:
        raise E2EFailure(f"chart window is {w}x{h} pixels, expected {width} wide and "
                         f"{height} high between its menu bar and status line")
    return menu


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
    menu = chart_menu_height(desktop, chart, dpi)
    flexible = wait_for_chart(desktop, chart, "flexible chart", artifacts, "flexible", menu)
    _, _, cw, ch = desktop.geometry(chart)
    bigger = (int(cw * 1.4), int(ch * 1.25))
    desktop.run("xdotool", "windowsize", "--sync", str(chart), str(bigger[0]), str(bigger[1]))
    move_aside(desktop, server, chart)
    wait_for(
        "the chart window to take its new size",
        lambda: desktop.geometry(chart)[2:] == bigger,
        10.0,
    )
    wait_for_chart(desktop, chart, "enlarged flexible chart", artifacts, "flexible-enlarged",
                   menu)

    # The rigid chart takes the place of the flexible one, at the size and
    # place the user gave the window.
    placed = desktop.geometry(chart)
    ui.click_button("cmdRigidCht")
    rigid_window = new_chart_window(desktop, chart)
    # One pixel of slack: at a fractional scale factor the window's geometry
    # is kept in logical pixels.
    if any(abs(a - b) > 1 for a, b in zip(desktop.geometry(rigid_window), placed)):
        raise E2EFailure(f"the new chart window is at {desktop.geometry(rigid_window)}, "
                         f"expected where the user put the old one, {placed}")
    rigid = wait_for_chart(desktop, rigid_window, "rigid chart", artifacts, "rigid", menu)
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
    wait_for_chart(desktop, again, "flexible chart after the failure", artifacts,
                   "flexible-again", menu)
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
    ui.exit(app)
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
    ui.exit(app)


def scenario_library(server, desktop, app, dpi, artifacts):
    window = desktop.wait_window(INPUT_TITLE)
    ui = InputWindow(desktop, window, dpi)
    ui.click_box(1)
    # File, Open from Library; the filter box has the keyboard.
    desktop.key("alt+f")
    desktop.key("l")
    dialog = desktop.wait_window(LIBRARY_TITLE)
    desktop.type("737-800")
    if artifacts:
        desktop.save_png(dialog, os.path.join(artifacts, "library.png"))
    desktop.key("Return")
    desktop.wait_no_window(LIBRARY_TITLE)
    if artifacts:
        desktop.save_png(window, os.path.join(artifacts, "library-aircraft.png"))

    ui.click_button("cmdFlexCht")
    chart = desktop.wait_window(CHART_TITLE)
    menu = chart_menu_height(desktop, chart, dpi)
    wait_for_chart(desktop, chart, "flexible chart", artifacts, "library-flexible", menu)
    ui.click_button("cmdRigidCht")
    rigid = new_chart_window(desktop, chart)
    wait_for_chart(desktop, rigid, "rigid chart", artifacts, "library-rigid", menu)

    # The chart window's File, Save Chart As: a PDF of the printed page.
    folder = tempfile.mkdtemp(prefix="pavechart-e2e-")
    path = os.path.join(folder, "library rigid chart.pdf")
    x, y, w, h = desktop.geometry(rigid)
    desktop.click(x + w // 2, y + h // 2)
    wait_for("the chart window to take the keyboard",
             lambda: desktop.focused_window() == rigid, 10.0)
    desktop.key("ctrl+shift+s")
    save = desktop.wait_window(SAVE_CHART_TITLE)
    if artifacts:
        desktop.save_png(save, os.path.join(artifacts, "save-chart.png"))
    desktop.key("ctrl+a")
    desktop.type(path)
    desktop.key("Return")
    desktop.wait_no_window(SAVE_CHART_TITLE)
    wait_for("the PDF to be written", lambda: os.path.exists(path), 30.0)
    if artifacts:
        shutil.copy(path, os.path.join(artifacts, "library-rigid.pdf"))
    text = subprocess.run(["pdftotext", "-raw", path, "-"], stdout=subprocess.PIPE,
                          check=True).stdout.decode()
    for expected in ("Rigid Pavement Design & Evaluation Chart", "B737-800"):
        if expected not in text:
            raise E2EFailure(f"the saved PDF does not read {expected!r}: {text[:400]!r}")
    pages = subprocess.run(["pdfinfo", path], stdout=subprocess.PIPE, check=True).stdout.decode()
    if not re.search(r"^Pages:\s+1$", pages, re.MULTILINE):
        raise E2EFailure(f"the saved PDF is not one page: {pages}")
    shutil.rmtree(folder, ignore_errors=True)
    log("rigid chart saved as a one-page PDF with its titles and the aircraft")

    # Still the chart of the aircraft: no error box came up on the way.
    expect_no_window(desktop, RIGID_TITLE)
    ui.exit(app)


SCENARIOS = {
    "charts": scenario_charts,
    "count-message": scenario_count_message,
    "library": scenario_library,
}


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--app", required=True, help="the pavechart binary")
    parser.add_argument("--scenario", required=True, choices=sorted(SCENARIOS))
    parser.add_argument("--dpi", type=int, default=96)
    parser.add_argument("--artifacts", help="directory for screenshots and the application's output")
    args = parser.parse_args()

    def run():
        require_tools("Xvfb", "xdotool", "import", "pdftotext", "pdfinfo")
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
