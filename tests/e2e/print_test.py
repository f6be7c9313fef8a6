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

Then the print system's faults, each also read by the probe (what the print
commands make of the default printer: its state and the user's message):
- The queue rejects jobs: the rigid chart is not sent; the box offers the
  page as a PDF file, which is saved through the file dialog.
- The queue is paused: the flexible chart's job waits in the queue and the
  user is told so; resumed, the queue prints it.
- The print service is stopped (when this test started it): the box offers
  the PDF file, and the user declines in the file dialog. The service is
  started again and the queue is ready as before.

Must run as root (it sets up the print service). Usage:
print_test.py --app BINARY --probe PROBE [--artifacts DIR]
"""

import argparse
import os
import shutil
import subprocess
import sys
import tempfile

# The helper modules are read from the source tree; no compiled copies are
# left beside them.
sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from desktop import (  # noqa: E402
    Application,
    Desktop,
    E2EFailure,
    XServer,
    log,
    main_guard,
    require_tools,
    wait_for,
)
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
from printservice import QUEUE, PrintService, pdf_pages, pdf_text  # noqa: E402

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
SAVE_PDF_TITLE = "Save Chart as PDF"
# How long the scheduler may take to report the job waiting in the paused queue.
PAUSE_WATCH = 30.0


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


def scenario(service, probe, home, desktop, app, artifacts):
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

    printing_faults(service, probe, home, desktop, ui, artifacts)

    ui.exit(app)


class Probe:
    """What the print commands make of the default printer, asked by the
    probe binary with the application's environment: (state, message)."""

    def __init__(self, binary, env):
        self.binary = binary
        self.env = dict(os.environ, QT_QPA_PLATFORM="offscreen")
        for name, value in env.items():
            if value is None:
                self.env.pop(name, None)
            else:
                self.env[name] = value

    def expect(self, state, *words):
        result = subprocess.run(
            [self.binary], env=self.env, stdin=subprocess.DEVNULL, stdout=subprocess.PIPE,
            stderr=subprocess.PIPE, timeout=60,
        )
        if result.returncode != 0:
            raise E2EFailure(f"the probe failed: {result.stderr.decode(errors='replace')}")
        got, printer, message = (result.stdout.decode().split("\n") + ["", ""])[:3]
        if got != state:
            raise E2EFailure(f"the print system's state read as {got!r}, expected {state!r}")
        missing = [w for w in words if w not in message]
        if missing:
            raise E2EFailure(f"state {state}: the message {message!r} lacks {missing}")
        log(f"state {state} of {printer or 'no printer'}: {message or 'no message'}")
        return printer


def save_offered_pdf(desktop, title, path):
    """Answers the box that offers a PDF file with Save, and the file dialog
    with `path`. The box must be that offer: Return on any other box opens no
    file dialog."""
    answer(desktop, title, "Return")
    desktop.wait_window(SAVE_PDF_TITLE)
    desktop.type(path)
    desktop.key("Return")
    desktop.wait_no_window(SAVE_PDF_TITLE)
    wait_for(f"the PDF file {path}", lambda: os.path.exists(path), 30.0)


def printing_faults(service, probe, home, desktop, ui, artifacts):
    if probe.expect("ready") != QUEUE:
        raise E2EFailure(f"the default printer is not the test's queue {QUEUE}")
    named = f'"{QUEUE}"'

    # A queue that rejects jobs would lose the page: nothing is sent, and
    # the page is saved as a PDF file instead.
    service.reject_jobs()
    probe.expect("not-accepting", named, "not accepting")
    jobs = service.jobs()
    ui.click_button("cmdPrintRigidCht")
    answer(desktop, PRINT_TITLE, "Return")
    saved = os.path.join(home, "rejected queue.pdf")
    save_offered_pdf(desktop, RIGID_TITLE, saved)
    check_pdf(saved, RIGID_TITLES, artifacts, "rejected-saved.pdf")
    if service.jobs() - jobs:
        raise E2EFailure("a job reached the queue that rejects jobs")
    service.reject_jobs(False)

    # A paused queue keeps the job, and the user is told that it waits.
    service.pause()
    probe.expect("paused", named, "paused", "queue")
    jobs, pdfs = service.jobs(), service.pdfs()
    ui.click_button("cmdPrintFlexCht")
    answer(desktop, PRINT_TITLE, "Return")
    desktop.wait_window(FLEXIBLE_TITLE)
    job = wait_for("the job on the paused queue", lambda: sorted(service.jobs() - jobs), 30.0)[0]
    answer(desktop, FLEXIBLE_TITLE, "Return")
    # Not a guess at how long printing takes: the scheduler itself reports
    # the queue stopped with the job in it.
    wait_for(f"job {job} to wait in the paused queue", lambda: service.holds(job), PAUSE_WATCH)
    log(f"job {job} waits in the paused queue")
    if job in service.finished_jobs() or service.pdfs() - pdfs:
        raise E2EFailure(f"job {job} printed while its queue was paused")
    service.pause(False)
    _, resumed = service.wait_for_pdf(jobs, pdfs, error_box(desktop))
    check_pdf(resumed, FLEXIBLE_TITLES, artifacts, "paused-then-resumed.pdf")

    # The print service stopped: the PDF file is offered; declined here.
    if not service.owns_scheduler():
        log("the print service ran before this test and is not stopped: stopped state not tried")
        return
    service.stop_scheduler()
    probe.expect("service-down", "print service", "not running")
    ui.click_button("cmdPrintFlexCht")
    answer(desktop, PRINT_TITLE, "Return")
    answer(desktop, FLEXIBLE_TITLE, "Return")
    answer(desktop, SAVE_PDF_TITLE, "Escape")
    expect_no_window(desktop, FLEXIBLE_TITLE)
    service.start_scheduler()
    if probe.expect("ready") != QUEUE:
        raise E2EFailure(f"the queue {QUEUE} is not the default after the service restarted")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--app", required=True, help="the pavechart binary")
    parser.add_argument("--probe", required=True, help="the printerstate_probe binary")
    parser.add_argument("--artifacts", help="directory for the PDFs and the application's output")
    args = parser.parse_args()

    def run():
        require_tools("Xvfb", "xdotool", "import", "lpstat", "lpadmin", "lpinfo", "cancel",
                      "pdfinfo", "pdftotext")
        for binary in (args.app, args.probe):
            if not os.access(binary, os.X_OK):
                raise E2EFailure(f"no binary at {binary}")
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
                probe = Probe(args.probe, env)
                desktop = Desktop(server)
                app = Application(args.app, server, os.path.join(home, "pavechart.log"), env)
                try:
                    with app:
                        try:
                            scenario(service, probe, home, desktop, app, artifacts)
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
