"""The system's print service (CUPS) with a PDF printer of our own as the
default printer, for the print tests.

Needs root. Starts the scheduler when it is not running (and stops it again
at the end); adds a queue on the cups-pdf backend whose PDFs go to a fresh
directory, made the system default; at the end removes the queue, its
settings and its directory and gives the default back to the printer that
had it. On the way the queue can be made to reject jobs or be paused, and a
scheduler started here can be stopped and started again. Installs nothing:
the packages come from scripts/ensure-packages.
"""

import glob
import os
import re
import shutil
import subprocess
import tempfile

from desktop import E2EFailure, log, stop_process, wait_for

QUEUE = "PaveChartE2E"
CUPS_CONFIG = "/etc/cups"
# The cups-pdf backend reads the settings of a queue whose device is
# cups-pdf:/NAME from cups-pdf-NAME.conf beside the shared cups-pdf.conf,
# which is left untouched.
QUEUE_CONFIG = os.path.join(CUPS_CONFIG, f"cups-pdf-{QUEUE}.conf")


def run(*args, check=True, timeout=60):
    result = subprocess.run(
        list(args), stdout=subprocess.PIPE, stderr=subprocess.PIPE, timeout=timeout,
        stdin=subprocess.DEVNULL,
    )
    if check and result.returncode != 0:
        raise E2EFailure(
            f"{' '.join(args)} failed with status {result.returncode}: "
            f"{(result.stderr or result.stdout).decode(errors='replace').strip()}"
        )
    return result.stdout.decode(errors="replace")


def scheduler_running():
    return "scheduler is running" in run("lpstat", "-r", check=False)


class PrintService:
    def __init__(self):
        self.started = None
        self.stopped_here = False
        self.previous_default = None
        self.directory = None
        self.queue_added = False

    def __enter__(self):
        try:
            self.start()
        except BaseException:
            self.stop()
            raise
        return self

    def __exit__(self, *exc):
        self.stop()

    def start(self):
        if os.geteuid() != 0:
            raise E2EFailure("the print test must run as root: it sets up the print service")
        if not scheduler_running():
            self.start_scheduler()

        match = re.search(r"system default destination: (\S+)", run("lpstat", "-d", check=False))
        self.previous_default = match.group(1) if match else None
        if self.previous_default == QUEUE:
            self.previous_default = None

        model = self.pdf_model()
        base = "/var/spool/cups-pdf" if os.path.isdir("/var/spool/cups-pdf") else None
        self.directory = tempfile.mkdtemp(prefix="pavechart-e2e-", dir=base)
        os.chmod(self.directory, 0o755)
        with open(QUEUE_CONFIG, "w") as f:
            f.write(f"Out {self.directory}\nAnonDirName {self.directory}\n")
        # The PDF reaches cups-pdf as PostScript; made by pdftocairo, its text
        # stays text that can be read back from the PDF that comes out.
        run("lpadmin", "-p", QUEUE, "-E", "-v", f"cups-pdf:/{QUEUE}", "-m", model,
            "-o", "pdftops-renderer-default=pdftocairo")
        self.queue_added = True
        run("lpadmin", "-d", QUEUE)
        log(f"print queue {QUEUE} ({model}) is the default; PDFs go to {self.directory}")

    def start_scheduler(self):
        cupsd = shutil.which("cupsd") or "/usr/sbin/cupsd"
        if not os.access(cupsd, os.X_OK):
            raise E2EFailure("cupsd not found (package cups)")
        log("starting the print service (cupsd -f)")
        self.started = subprocess.Popen(
            [cupsd, "-f"], stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
            stderr=subprocess.DEVNULL, start_new_session=True,
        )
        self.stopped_here = False
        wait_for("the print service to answer", scheduler_running, 30.0, interval=0.2)

    def owns_scheduler(self):
        """Whether the scheduler was started here, and so may be stopped."""
        return self.started is not None

    def stop_scheduler(self):
        """Stops the scheduler that start() started; the queue and the
        default stay in its settings for the next start_scheduler()."""
        if not self.owns_scheduler():
            raise E2EFailure("the print service was running before the test: not ours to stop")
        log("stopping the print service")
        stop_process(self.started, grace=10.0)
        self.started = None
        self.stopped_here = True
        wait_for("the print service to stop", lambda: not scheduler_running(), 30.0)

    def reject_jobs(self, reject=True):
        log(f"print queue {QUEUE}: {'rejecting' if reject else 'accepting'} jobs")
        run("cupsreject" if reject else "cupsaccept", QUEUE)

    def pause(self, pause=True):
        log(f"print queue {QUEUE}: {'paused' if pause else 'resumed'}")
        run("cupsdisable" if pause else "cupsenable", QUEUE)

    @staticmethod
    def pdf_model():
        models = run("lpinfo", "-m", timeout=120).splitlines()
        for wanted in ("CUPS-PDF_opt.ppd", "CUPS-PDF_noopt.ppd", "CUPS-PDF.ppd"):
            for line in models:
                name = line.split(" ", 1)[0]
                if name.endswith("/" + wanted):
                    return name
        raise E2EFailure("no cups-pdf printer model (package printer-driver-cups-pdf)")

    def stop(self):
        if self.stopped_here:
            # Back up first: the queue is removed through the scheduler.
            try:
                self.start_scheduler()
            except E2EFailure as failure:
                log(f"the print service did not start again: {failure}")
        if self.queue_added:
            run("cancel", "-a", QUEUE, check=False)
            run("lpadmin", "-x", QUEUE, check=False)
            self.queue_added = False
        if self.previous_default:
            run("lpadmin", "-d", self.previous_default, check=False)
        if os.path.exists(QUEUE_CONFIG):
            os.remove(QUEUE_CONFIG)
        if self.directory:
            shutil.rmtree(self.directory, ignore_errors=True)
            self.directory = None
        stop_process(self.started, grace=10.0)
        self.started = None

    def jobs(self):
        """Ids of all jobs of the queue, finished or not."""
        out = run("lpstat", "-W", "all", "-o", QUEUE, check=False)
        return {line.split()[0] for line in out.splitlines() if line.startswith(QUEUE + "-")}

    def holds(self, job):
        """Whether the scheduler reports the queue stopped (lpstat: "disabled")
        with `job` in it still to print."""
        stopped = run("lpstat", "-p", QUEUE, check=False).startswith(f"printer {QUEUE} disabled")
        waiting = run("lpstat", "-W", "not-completed", "-o", QUEUE, check=False).split()
        return stopped and job in waiting

    def finished_jobs(self):
        out = run("lpstat", "-W", "completed", "-o", QUEUE, check=False)
        return {line.split()[0] for line in out.splitlines() if line.startswith(QUEUE + "-")}

    def pdfs(self):
        return set(glob.glob(os.path.join(self.directory, "*.pdf")))

    def wait_for_pdf(self, jobs_before, pdfs_before, trouble=lambda: None, timeout=120.0):
        """The PDF of the one job queued since `jobs_before` was taken, once
        that job has finished. `trouble` is asked while waiting for the job
        to be queued; what it returns (a reason why no job will come) fails
        the wait at once."""

        def queued():
            reason = trouble()
            if reason:
                raise E2EFailure(f"no print job: {reason}")
            return sorted(self.jobs() - jobs_before)

        job = wait_for("a print job", queued, timeout)[0]
        log(f"print job {job} queued")
        wait_for(f"print job {job} to finish", lambda: job in self.finished_jobs(), timeout)
        new = sorted(self.pdfs() - pdfs_before)
        if len(new) != 1:
            raise E2EFailure(
                f"print job {job} finished with {len(new)} new PDF files, expected one; "
                f"the print service's log: /var/log/cups/error_log"
            )
        return job, new[0]


def pdf_pages(path):
    match = re.search(r"^Pages:\s+(\d+)", run("pdfinfo", path), re.MULTILINE)
    if not match:
        raise E2EFailure(f"pdfinfo gives no page count for {path}")
    return int(match.group(1))


def pdf_text(path):
    """The PDF's text with every run of blanks made one space."""
    return " ".join(run("pdftotext", "-enc", "UTF-8", path, "-").split())
