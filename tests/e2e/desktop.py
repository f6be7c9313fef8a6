"""Driving the real PaveChart binary the way a user does: a private X server
(Xvfb), real key and mouse events (xdotool), window lookup by title and
screenshots of single windows (ImageMagick's import).

Python standard library only. Every wait is bounded: a probe is polled until
it succeeds or its time runs out, and running out is a failure that says what
was awaited. Whatever this module starts, it stops again (use the classes as
context managers).
"""

import os
import select
import shutil
import signal
import subprocess
import sys
import time

TWIPS_PER_INCH = 1440.0


class E2EFailure(Exception):
    """A check of an end-to-end test failed."""


def log(message):
    print(message, flush=True)


def require_tools(*tools):
    missing = [tool for tool in tools if shutil.which(tool) is None]
    if missing:
        raise E2EFailure(
            "missing programs: " + ", ".join(missing) + " (scripts/ensure-packages installs them)"
        )


def wait_for(what, probe, timeout, interval=0.1):
    """Polls probe() until it returns something true and returns that; fails
    after `timeout` seconds."""
    deadline = time.monotonic() + timeout
    while True:
        value = probe()
        if value:
            return value
        if time.monotonic() >= deadline:
            raise E2EFailure(f"gave up after {timeout:g} s waiting for {what}")
        time.sleep(interval)


def stop_process(process, grace=5.0):
    """Ends a child process that this module started: SIGTERM, then SIGKILL."""
    if process is None or process.poll() is not None:
        return
    process.terminate()
    try:
        process.wait(timeout=grace)
    except subprocess.TimeoutExpired:
        process.kill()
        process.wait(timeout=grace)


class XServer:
    """A private Xvfb on a free display number, chosen by the server itself
    (-displayfd), with a fixed resolution in dots per inch."""

    def __init__(self, width=1600, height=1200, depth=24, dpi=96):
        self.width = width
        self.height = height
        self.depth = depth
        self.dpi = dpi
        self.process = None
        self.display = None

    def __enter__(self):
        self.start()
        return self

    def __exit__(self, *exc):
        self.stop()

    def start(self, timeout=20.0):
        read_end, write_end = os.pipe()
        try:
            self.process = subprocess.Popen(
                [
                    "Xvfb",
                    "-displayfd", str(write_end),
                    "-screen", "0", f"{self.width}x{self.height}x{self.depth}",
                    "-dpi", str(self.dpi),
                    "-nolisten", "tcp",
                    "-noreset",
                ],
                pass_fds=(write_end,),
                stdout=subprocess.DEVNULL,
                stderr=subprocess.DEVNULL,
                start_new_session=True,
            )
            os.close(write_end)
            write_end = -1
            number = b""
            deadline = time.monotonic() + timeout
            while not number.endswith(b"\n"):
                remaining = deadline - time.monotonic()
                if remaining <= 0 or self.process.poll() is not None:
                    raise E2EFailure("Xvfb did not start (no display number reported)")
                ready, _, _ = select.select([read_end], [], [], remaining)
                if ready:
                    chunk = os.read(read_end, 16)
                    if not chunk:
                        raise E2EFailure("Xvfb closed its display pipe without a number")
                    number += chunk
            self.display = ":" + number.decode().strip()
        except BaseException:
            self.stop()
            raise
        finally:
            os.close(read_end)
            if write_end >= 0:
                os.close(write_end)
        log(f"Xvfb on display {self.display}, {self.width}x{self.height}, {self.dpi} dpi")

    def stop(self):
        stop_process(self.process)
        self.process = None

    def environment(self):
        env = dict(os.environ)
        env["DISPLAY"] = self.display
        env.pop("WAYLAND_DISPLAY", None)
        return env


class Image:
    """An RGB picture read from a binary PPM (P6) file."""

    def __init__(self, width, height, pixels):
        self.width = width
        self.height = height
        self.pixels = pixels  # bytes, 3 per pixel, rows top to bottom

    @staticmethod
    def from_ppm(data):
        fields = []
        position = 0
        # Header: magic, width, height, maximum value; '#' starts a comment.
        while len(fields) < 4:
            while data[position : position + 1].isspace():
                position += 1
            if data[position : position + 1] == b"#":
                position = data.index(b"\n", position) + 1
                continue
            start = position
            while not data[position : position + 1].isspace():
                position += 1
            fields.append(data[start:position])
        position += 1  # the single blank after the maximum value
        if fields[0] != b"P6" or int(fields[3]) != 255:
            raise E2EFailure(f"unexpected picture format {fields[0]!r}, max {fields[3]!r}")
        width, height = int(fields[1]), int(fields[2])
        pixels = data[position : position + 3 * width * height]
        if len(pixels) != 3 * width * height:
            raise E2EFailure("screenshot is shorter than its header says")
        return Image(width, height, pixels)

    def pixel(self, x, y):
        i = 3 * (y * self.width + x)
        return tuple(self.pixels[i : i + 3])


def pixels_from_twips(twips, dpi):
    return int(round(twips * dpi / TWIPS_PER_INCH))


class Desktop:
    """Key and mouse events and window lookup on one X display."""

    def __init__(self, server):
        self.server = server
        self.env = server.environment()

    def run(self, *args, check=True, timeout=20.0):
        result = subprocess.run(
            list(args),
            env=self.env,
            stdout=subprocess.PIPE,
            stderr=subprocess.PIPE,
            timeout=timeout,
        )
        if check and result.returncode != 0:
            raise E2EFailure(
                f"{' '.join(args)} failed with status {result.returncode}: "
                f"{result.stderr.decode(errors='replace').strip()}"
            )
        return result

    def windows(self, title):
        """Ids of the mapped (visible) windows whose title is exactly `title`."""
        pattern = "^" + "".join("\\" + c if c in ".[]()*+?{}|^$\\" else c for c in title) + "$"
        result = self.run("xdotool", "search", "--onlyvisible", "--name", pattern, check=False)
        return [int(line) for line in result.stdout.decode().split()]

    def wait_window(self, title, timeout=30.0):
        """The one visible window titled `title`, once it is there."""
        ids = wait_for(f"a window titled {title!r}", lambda: self.windows(title), timeout)
        if len(ids) != 1:
            raise E2EFailure(f"{len(ids)} windows titled {title!r}, expected one")
        return ids[0]

    def wait_no_window(self, title, timeout=30.0):
        wait_for(f"the window titled {title!r} to go", lambda: not self.windows(title), timeout)

    def geometry(self, window):
        """(x, y, width, height) of a window's client area on the screen, pixels."""
        out = self.run("xdotool", "getwindowgeometry", "--shell", str(window)).stdout.decode()
        values = dict(line.split("=", 1) for line in out.split() if "=" in line)
        return tuple(int(values[k]) for k in ("X", "Y", "WIDTH", "HEIGHT"))

    def focused_window(self):
        result = self.run("xdotool", "getwindowfocus", "-f", check=False)
        text = result.stdout.decode().strip()
        return int(text) if result.returncode == 0 and text.isdigit() else None

    def click(self, x, y):
        self.run("xdotool", "mousemove", "--sync", str(x), str(y))
        self.run("xdotool", "click", "1")

    def type(self, text):
        if text:
            self.run("xdotool", "type", "--delay", "15", "--", text)

    def key(self, *names):
        self.run("xdotool", "key", "--delay", "30", *names)

    def screenshot(self, window):
        data = self.run(
            "import", "-silent", "-window", str(window), "-depth", "8", "ppm:-", timeout=60
        ).stdout
        return Image.from_ppm(data)

    def save_png(self, window, path):
        self.run("import", "-silent", "-window", str(window), f"png:{path}", timeout=60)


class Application:
    """The PaveChart binary running on an X server; its output goes to a log
    file that is shown when a test fails. `extra_env` sets variables for it;
    a value of None removes one."""

    def __init__(self, binary, server, log_path, extra_env=None):
        self.binary = binary
        self.server = server
        self.log_path = log_path
        self.extra_env = extra_env or {}
        self.process = None
        self.log_file = None

    def __enter__(self):
        self.start()
        return self

    def __exit__(self, *exc):
        self.stop()

    def start(self):
        env = self.server.environment()
        env["QT_QPA_PLATFORM"] = "xcb"
        # The screen's resolution decides every window position in pixels;
        # Qt is given the same one as the X server, whatever the desktop
        # settings of the machine running the test.
        env["QT_FONT_DPI"] = str(self.server.dpi)
        for name in ("QT_SCALE_FACTOR", "QT_SCREEN_SCALE_FACTORS", "QT_ENABLE_HIGHDPI_SCALING"):
            env.pop(name, None)
        for name, value in self.extra_env.items():
            if value is None:
                env.pop(name, None)
            else:
                env[name] = value
        self.log_file = open(self.log_path, "wb")
        self.process = subprocess.Popen(
            [self.binary],
            env=env,
            stdin=subprocess.DEVNULL,
            stdout=self.log_file,
            stderr=subprocess.STDOUT,
            start_new_session=True,
        )
        log(f"started {self.binary} (pid {self.process.pid})")

    def running(self):
        return self.process is not None and self.process.poll() is None

    def wait_exit(self, timeout=20.0):
        try:
            return self.process.wait(timeout=timeout)
        except subprocess.TimeoutExpired:
            raise E2EFailure(f"the application did not end within {timeout:g} s") from None

    def stop(self):
        stop_process(self.process)
        if self.log_file is not None:
            self.log_file.close()
            self.log_file = None

    def output(self):
        try:
            with open(self.log_path, "rb") as f:
                return f.read().decode(errors="replace")
        except OSError:
            return ""


def main_guard(run, done="passed"):
    """Runs a test body; prints a failure plainly and exits 1, else 0.
    SIGTERM (ctest's timeout) unwinds like a failure, so that every
    context manager still stops what it started."""

    def on_term(signum, frame):
        raise E2EFailure(f"stopped by signal {signum}")

    signal.signal(signal.SIGTERM, on_term)
    try:
        run()
    except E2EFailure as failure:
        log(f"FAILED: {failure}")
        sys.exit(1)
    log(done)
    sys.exit(0)
