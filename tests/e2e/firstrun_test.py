#!/usr/bin/env python3
"""End-to-end test of the README's first command, `scripts/run`, as a new
user meets it: in a fresh clone of the repository, with nothing built.

1. With a display (a private Xvfb): scripts/run installs what is missing,
   builds and starts the desktop application, whose window must appear on
   that display; nothing of the build or of package installation may reach
   standard output. The application is then closed.
2. Without a display, in the same clone: scripts/run says how to start the
   application under xvfb-run (standard error) and writes the example's chart
   data (standard output).

The clone is of the committed state of the source repository (git clone),
made inside --work and removed afterwards unless --keep. A compiler cache the
environment configures (CMAKE_CXX_COMPILER_LAUNCHER, CCACHE_*) is used as it
is; without one the clone builds from nothing.

Usage: firstrun_test.py --source REPO --work DIR [--keep]
"""

import argparse
import json
import os
import shutil
import subprocess
import sys
import time

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from desktop import (  # noqa: E402
    Desktop,
    E2EFailure,
    XServer,
    log,
    main_guard,
    require_tools,
    stop_process,
    wait_for,
)

# The whole first run: configuring and building both programs from nothing on
# a slow machine, then the application's start.
BUILD_TIMEOUT = 2400.0


def clone(source, work):
    if subprocess.run(
        ["git", "-C", source, "rev-parse", "--is-inside-work-tree"],
        stdout=subprocess.DEVNULL,
        stderr=subprocess.DEVNULL,
    ).returncode != 0:
        raise E2EFailure(f"{source} is not a git work tree: there is nothing to clone")
    changed = subprocess.run(
        ["git", "-C", source, "status", "--porcelain", "--untracked-files=no"],
        stdout=subprocess.PIPE,
        check=True,
    ).stdout.strip()
    if changed:
        log("note: the source has uncommitted changes; the clone has the committed state only")
    target = os.path.join(work, "clone")
    shutil.rmtree(target, ignore_errors=True)
    os.makedirs(work, exist_ok=True)
    subprocess.run(["git", "clone", "--quiet", source, target], check=True)
    head = subprocess.run(
        ["git", "-C", target, "log", "-1", "--format=%h %s"], stdout=subprocess.PIPE, check=True
    ).stdout.decode().strip()
    log(f"cloned {source} into {target}: {head}")
    return target


def user_environment():
    """The environment of a user's shell: no display, no Qt test settings."""
    env = dict(os.environ)
    for name in ("DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "XAUTHORITY"):
        env.pop(name, None)
    return env


def application_windows(desktop, pid):
    """Ids of the visible windows of process `pid` titled with the
    application's name."""
    result = desktop.run("xdotool", "search", "--onlyvisible", "--pid", str(pid), check=False)
    ids = [int(line) for line in result.stdout.decode().split()]
    named = []
    for window in ids:
        title = desktop.run("xdotool", "getwindowname", str(window), check=False)
        if "PaveChart" in title.stdout.decode():
            named.append(window)
    return named


def with_display(checkout, work):
    stdout_path = os.path.join(work, "run-display.stdout")
    stderr_path = os.path.join(work, "run-display.stderr")
    with XServer() as server:
        desktop = Desktop(server)
        env = user_environment()
        env["DISPLAY"] = server.display
        with open(stdout_path, "wb") as out, open(stderr_path, "wb") as err:
            run = subprocess.Popen(
                ["scripts/run"],
                cwd=checkout,
                env=env,
                stdin=subprocess.DEVNULL,
                stdout=out,
                stderr=err,
                start_new_session=True,
            )
        try:
            start = time.monotonic()

            # scripts/run ends in `exec` of the application: the same process
            # owns the window once the build is done.
            def probe():
                if run.poll() is not None:
                    raise E2EFailure(
                        f"scripts/run ended with status {run.returncode} and no window;"
                        f" its messages:\n{tail(stderr_path)}"
                    )
                return application_windows(desktop, run.pid)

            try:
                windows = wait_for("the application's window", probe, BUILD_TIMEOUT, interval=1.0)
            except E2EFailure as failure:
                raise E2EFailure(f"{failure}\nlast messages:\n{tail(stderr_path)}") from None
            log(f"window {windows[0]} of pid {run.pid} appeared after "
                f"{time.monotonic() - start:.0f} s")
            desktop.save_png(windows[0], os.path.join(work, "first-run.png"))
        finally:
            stop_process(run)
        wait_for("the application to end", lambda: run.poll() is not None, 20.0)
    with open(stdout_path, "rb") as f:
        output = f.read()
    if output:
        raise E2EFailure(
            "scripts/run wrote to standard output while starting the application:\n"
            + output.decode(errors="replace")[:2000]
        )


def without_display(checkout):
    result = subprocess.run(
        ["scripts/run"],
        cwd=checkout,
        env=user_environment(),
        stdin=subprocess.DEVNULL,
        stdout=subprocess.PIPE,
        stderr=subprocess.PIPE,
        timeout=BUILD_TIMEOUT,
    )
    messages = result.stderr.decode(errors="replace")
    if result.returncode != 0:
        raise E2EFailure(
            f"without a display scripts/run ended with status {result.returncode}:\n{messages}"
        )
    if "xvfb-run -a build/src/app/pavechart" not in messages:
        raise E2EFailure("without a display scripts/run does not say how to start it:\n" + messages)
    try:
        data = json.loads(result.stdout)
    except ValueError as error:
        raise E2EFailure(f"without a display the output is not chart data ({error})") from None
    # The example's chart data: the aircraft and both charts, none of them
    # an error object.
    if not isinstance(data, dict) or sorted(data) != ["aircraft", "flexible", "rigid"]:
        raise E2EFailure("without a display the chart data has the keys "
                         f"{sorted(data) if isinstance(data, dict) else type(data).__name__}, "
                         "expected aircraft, flexible and rigid")
    failed = [key for key, part in data.items() if not isinstance(part, dict) or "error" in part]
    if failed:
        raise E2EFailure(f"without a display the chart data has errors in {', '.join(failed)}")
    log(f"without a display: the hint and chart data ({len(result.stdout)} bytes, keys "
        f"{', '.join(sorted(data))})")


def tail(path, lines=30):
    try:
        with open(path, "rb") as f:
            text = f.read().decode(errors="replace")
    except OSError:
        return ""
    return "\n".join(text.splitlines()[-lines:])


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--source", required=True)
    parser.add_argument("--work", required=True)
    parser.add_argument("--keep", action="store_true", help="keep the clone and its build")
    args = parser.parse_args()
    require_tools("git", "Xvfb", "xdotool", "import")
    work = os.path.abspath(args.work)

    def body():
        checkout = clone(os.path.abspath(args.source), work)
        try:
            with_display(checkout, work)
            without_display(checkout)
        finally:
            if not args.keep:
                shutil.rmtree(checkout, ignore_errors=True)

    main_guard(body)


if __name__ == "__main__":
    main()
