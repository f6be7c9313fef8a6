#!/usr/bin/env python3
"""End-to-end test of printing: the real application under Xvfb prints
through the system's print service to a PDF printer that is the system
default, and the PDFs that come out are read back.

- The flexible chart, confirmed with OK: one page holding both titles, the
  aircraft's name and data, and its gear's dimensions.
- The rigid chart, cancelled: nothing is printed.
- The flexible chart of an aircraft that fails once the page is begun: the
  error box, and nothing is printed.
- The rigid chart, confirmed: exactly one job and one page since the cancel,
  so that neither the cancel nor the failure left anything behind.

Must run as root (it sets up the print service). Usage:
print_test.py --app BINARY [--artifacts DIR]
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

from desktop import Application, Desktop, E2EFailure, XServer, log, main_guard, require_tools  # noqa: E402
from inputwindow import (  # noqa: E402
    FLEXIBLE_TITLE,
    HEAVY_SINGLE,
    INPUT_TITLE,
    PRINT_TITLE,
    RIGID_TITLE,
    TWIN_TANDEM,
    Aircraft,
    InputWindow,
    answer,
    expect_no_window,
)
from printservice import PrintService, pdf_pages, pdf_text  # noqa: E402

FLEXIBLE_TITLES = [
    "Flexible Pavement Design & Evaluation Chart",
    "Abaque de Calcul d'une Chaussée Flexible",
]
RIGID_TITLES = [
    "Rigid Pavement Design & Evaluation Chart",
    "Abaque de Calcul d'une Chaussée Rigide",
]
# What the header and gear plan show of TWIN_TANDEM: its data as typed, and
# its tires 147 cm apart along the travel and 140 cm across.
AIRCRAFT_TEXTS = [TWIN_TANDEM.name, "47.5", "1.38", "1470 mm", "1400 mm", "1700", "900"]
DRAFT_NAME = "Draft Name"


def error_box(desktop):
    """A probe for a chart's error box on the screen."""

    def probe():
        for title in (FLEXIBLE_TITLE, RIGID_TITLE):
            if desktop.windows(title):
                return f"the box {title!r} is shown"
        return None

    return probe


def check_pdf(path, titles, artifacts, name):
    if artifacts:
        shutil.copy(path, os.path.join(artifacts, name))
    pages = pdf_pages(path)
    if pages != 1:
        raise E2EFailure(f"{name}: {pages} pages printed, expected one")
    text = pdf_text(path)
    missing = [t for t in titles + AIRCRAFT_TEXTS if t not in text]
    if missing:
        raise E2EFailure(f"{name}: the printed page lacks {missing}; its text: {text[:400]!r}")
    if DRAFT_NAME in text:
        raise E2EFailure(f"{name}: the name typed over ({DRAFT_NAME!r}) was printed")
    log(f"{name}: one page with the titles and the aircraft")


def scenario(service, desktop, app, artifacts):
    window = desktop.wait_window(INPUT_TITLE)
    ui = InputWindow(desktop, window, desktop.server.dpi)
    ui.park_pointer()
    # The last Enter brings the focus back to Text1 with its text selected:
    # the name typed then replaces the draft one.
    draft = Aircraft(DRAFT_NAME, TWIN_TANDEM.max_weight, TWIN_TANDEM.min_weight,
                     TWIN_TANDEM.percent, TWIN_TANDEM.pressure, TWIN_TANDEM.count,
                     TWIN_TANDEM.tires)
    ui.type_aircraft(draft)
    desktop.type(TWIN_TANDEM.name)

    # Flexible chart, OK.
    jobs, pdfs = service.jobs(), service.pdfs()
    ui.click_button("cmdPrintFlexCht")
    answer(desktop, PRINT_TITLE, "Return")
    _, flexible = service.wait_for_pdf(jobs, pdfs, error_box(desktop))
    check_pdf(flexible, FLEXIBLE_TITLES, artifacts, "flexible.pdf")

    # From here on exactly one job may come: the last one.
    jobs, pdfs = service.jobs(), service.pdfs()

    # Rigid chart, Cancel (Escape answers the box with its Cancel button).
    ui.click_button("cmdPrintRigidCht")
    answer(desktop, PRINT_TITLE, "Escape")

    # An aircraft that fails after the page's frame, header and gear plan.
    ui.click_box(1)
    ui.type_aircraft(HEAVY_SINGLE)
    ui.click_button("cmdPrintFlexCht")
    answer(desktop, PRINT_TITLE, "Return")
    answer(desktop, FLEXIBLE_TITLE, "Return")
    expect_no_window(desktop, PRINT_TITLE)

    # The good aircraft again, rigid chart, OK.
    ui.click_box(1)
    ui.type_aircraft(TWIN_TANDEM)
    ui.click_button("cmdPrintRigidCht")
    answer(desktop, PRINT_TITLE, "Return")
    job, rigid = service.wait_for_pdf(jobs, pdfs, error_box(desktop))
    extra = service.jobs() - jobs - {job}
    if extra:
        raise E2EFailure(f"print jobs {sorted(extra)} came from a cancelled or failed print")
    if service.pdfs() - pdfs - {rigid}:
        raise E2EFailure("a cancelled or failed print left a PDF")
    check_pdf(rigid, RIGID_TITLES, artifacts, "rigid.pdf")

    ui.click_button("cmdExit")
    status = app.wait_exit()
    if status != 0:
        raise E2EFailure(f"the application ended with status {status} after Exit, expected 0")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--app", required=True, help="the pavechart binary")
    parser.add_argument("--artifacts", help="directory for the PDFs and the application's output")
    args = parser.parse_args()

    def run():
        require_tools("Xvfb", "xdotool", "import", "lpstat", "lpadmin", "lpinfo", "cancel",
                      "pdfinfo", "pdftotext")
        if not os.access(args.app, os.X_OK):
            raise E2EFailure(f"no application binary at {args.app}")
        artifacts = args.artifacts
        if artifacts:
            # Only this run's pictures and output: none left from an earlier one.
            shutil.rmtree(artifacts, ignore_errors=True)
            os.makedirs(artifacts)
        home = tempfile.mkdtemp(prefix="pavechart-e2e-home-")
        try:
            # A home of its own: no personal printer choice (lpoptions) and
            # no PRINTER variable stands in for the system default.
            env = {"HOME": home, "PRINTER": None, "LPDEST": None}
            with PrintService() as service, XServer() as server:
                desktop = Desktop(server)
                app = Application(args.app, server, os.path.join(home, "pavechart.log"), env)
                try:
                    with app:
                        try:
                            scenario(service, desktop, app, artifacts)
                        except E2EFailure:
                            if artifacts:
                                desktop.save_png(
                                    "root", os.path.join(artifacts, "screen-at-failure.png"))
                            raise
                except E2EFailure:
                    output = app.output().strip()
                    if output:
                        log("application output:\n" + output)
                    raise
        finally:
            shutil.rmtree(home, ignore_errors=True)

    main_guard(run)


if __name__ == "__main__":
    main()
