#!/usr/bin/env python3
"""The Debian package, as an engineer installs it: built with cpack from this
build directory, installed with apt on this machine, used from where it was
installed, and removed again.

Checks: the package's dependencies name the Qt libraries and the charts'
font; the programs, the aircraft library, the desktop entry and the icon are
installed; the installed `pavechart-render --library` lists every aircraft of
the source tree's library from the installed directory; an aircraft of that
listing charts (chart data of both charts, and a PNG); removing the package
removes its files.

Needs root (it installs a package): not root, it exits 77, which CTest
reports as skipped. A package of the same name installed already fails the
test: that one may not be ours to remove.

Usage: package_test.py --build DIR --source DIR --work DIR
"""

import argparse
import glob
import json
import os
import shutil
import subprocess
import sys
import time

SKIP = 77
PACKAGE = "pavechart"
PREFIX = "/usr"
LIBRARY = PREFIX + "/share/pavechart/aircraft"
INSTALLED_FILES = [
    PREFIX + "/bin/pavechart",
    PREFIX + "/bin/pavechart-render",
    PREFIX + "/share/applications/pavechart.desktop",
    PREFIX + "/share/icons/hicolor/scalable/apps/pavechart.svg",
]


class Failure(Exception):
    pass


def log(message):
    print(message, flush=True)


def run(args, timeout=600, env=None, check=True):
    result = subprocess.run(
        args, stdin=subprocess.DEVNULL, stdout=subprocess.PIPE, stderr=subprocess.PIPE,
        timeout=timeout, env=env,
    )
    if check and result.returncode != 0:
        raise Failure(
            f"{' '.join(args)} ended with status {result.returncode}:\n"
            + result.stderr.decode(errors="replace")[-3000:]
        )
    return result


def is_installed():
    result = run(["dpkg-query", "-W", "-f=${Status}", PACKAGE], check=False)
    return result.returncode == 0 and result.stdout.decode().endswith(" installed")


def build_package(build, work):
    out = os.path.join(work, "deb")
    shutil.rmtree(out, ignore_errors=True)
    os.makedirs(out)
    run(["cpack", "-G", "DEB", "--config", os.path.join(build, "CPackConfig.cmake"), "-B", out],
        timeout=1800)
    debs = glob.glob(os.path.join(out, "*.deb"))
    if len(debs) != 1:
        raise Failure(f"cpack made {len(debs)} .deb files in {out}, expected one")
    log(f"built {os.path.basename(debs[0])}")
    return debs[0]


def check_dependencies(deb):
    depends = run(["dpkg-deb", "--field", deb, "Depends"]).stdout.decode().strip()
    log(f"Depends: {depends}")
    names = {part.strip().split(" ")[0] for part in depends.replace("|", ",").split(",")}
    wanted = ["fonts-liberation", "libqt6core6", "libqt6gui6", "libqt6widgets6",
              "libqt6printsupport6", "libqt6svg6"]
    missing = [name for name in wanted if name not in names]
    if missing:
        raise Failure("the package does not depend on " + ", ".join(missing))


def render(args, env):
    return run([PREFIX + "/bin/pavechart-render", *args], env=env, timeout=120)


def check_installed(source, work):
    for path in INSTALLED_FILES:
        if not os.path.isfile(path):
            raise Failure(f"{path} is not installed")
    # The installed tool finds its own library, whatever the environment.
    env = dict(os.environ)
    env.pop("PAVECHART_LIBRARY", None)
    env["QT_QPA_PLATFORM"] = "offscreen"
    listing = render(["--library"], env).stdout.decode()
    lines = [line.split("\t") for line in listing.splitlines()]
    shipped = sorted(os.path.basename(p) for p in glob.glob(os.path.join(source, "data/aircraft/*.json")))
    listed = sorted(os.path.basename(fields[0]) for fields in lines)
    if listed != shipped:
        raise Failure(f"--library lists {listed}, the source tree's library has {shipped}")
    for fields in lines:
        if os.path.dirname(fields[0]) != LIBRARY:
            raise Failure(f"--library lists {fields[0]}, which is not in {LIBRARY}")
    log(f"--library lists the {len(lines)} installed aircraft, e.g. {' | '.join(lines[0])}")

    aircraft = lines[-1][0]
    data = json.loads(render([aircraft], env).stdout)
    for chart in ("flexible", "rigid"):
        if not isinstance(data.get(chart), dict) or "error" in data[chart]:
            raise Failure(f"the {chart} chart of {aircraft} fails: {data.get(chart)}")
    png = os.path.join(work, "installed-rigid.png")
    render(["--format", "png", "--chart", "rigid", "-o", png, aircraft], env)
    with open(png, "rb") as f:
        if f.read(8) != b"\x89PNG\r\n\x1a\n":
            raise Failure(f"{png} is not a PNG")
    log(f"charted {aircraft}: chart data of both charts and a PNG")
    check_desktop_entry(aircraft, work)


def check_desktop_entry(aircraft, work):
    """The installed desktop entry's Exec= line, as a desktop runs it on a
    file: the program it names, found on the system's PATH, is the installed
    one, and it starts and opens the file (it lists it among its recent
    files, in a settings folder of the test's own)."""
    entry = PREFIX + "/share/applications/pavechart.desktop"
    with open(entry, encoding="utf-8") as f:
        execs = [line[5:].strip() for line in f if line.startswith("Exec=")]
    if len(execs) != 1 or execs[0].split()[-1] != "%f":
        raise Failure(f"{entry}: expected one Exec= line ending in %f, got {execs}")
    command = [aircraft if word == "%f" else word for word in execs[0].split()]
    program = shutil.which(command[0], path="/usr/local/bin:/usr/bin:/bin")
    if program is None or os.path.realpath(program) != PREFIX + "/bin/pavechart":
        raise Failure(f"{entry}: Exec= runs {program}, not the installed {PREFIX}/bin/pavechart")
    home = os.path.join(work, "desktop-home")
    shutil.rmtree(home, ignore_errors=True)
    os.makedirs(home)
    env = dict(os.environ, HOME=home, XDG_CONFIG_HOME=os.path.join(home, ".config"),
               QT_QPA_PLATFORM="offscreen", PATH="/usr/local/bin:/usr/bin:/bin")
    process = subprocess.Popen(command, env=env, stdin=subprocess.DEVNULL,
                               stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
    try:
        deadline = time.monotonic() + 60
        while not opened(home, aircraft):
            if process.poll() is not None:
                raise Failure(f"{' '.join(command)} ended with status {process.returncode}:\n"
                              + process.stderr.read().decode(errors="replace")[-3000:])
            if time.monotonic() > deadline:
                raise Failure(f"{' '.join(command)} did not open {aircraft} within 60 s")
            time.sleep(0.2)
    finally:
        process.terminate()
        try:
            process.wait(timeout=10)
        except subprocess.TimeoutExpired:
            process.kill()
            process.wait()
    log(f"the desktop entry's Exec= ({execs[0]}) runs {PREFIX}/bin/pavechart, which opens {aircraft}")


def opened(home, aircraft):
    """Whether the program has listed `aircraft` among its recent files."""
    for settings in glob.glob(os.path.join(home, ".config", "**", "*.conf"), recursive=True):
        with open(settings, encoding="utf-8", errors="replace") as f:
            if aircraft in f.read():
                return True
    return False


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--build", required=True)
    parser.add_argument("--source", required=True)
    parser.add_argument("--work", required=True)
    args = parser.parse_args()

    if os.geteuid() != 0:
        log("SKIPPED: installing a package needs root (CI runs as root)")
        sys.exit(SKIP)
    if is_installed():
        log(f"FAILED: a package named {PACKAGE} is installed already and is left alone; "
            f"remove it (apt-get remove {PACKAGE}) to run this test")
        sys.exit(1)
    os.makedirs(args.work, exist_ok=True)
    env = dict(os.environ, DEBIAN_FRONTEND="noninteractive")
    try:
        deb = build_package(os.path.abspath(args.build), os.path.abspath(args.work))
        check_dependencies(deb)
        try:
            run(["apt-get", "install", "-y", "--no-install-recommends", deb], env=env)
            log(f"installed {PACKAGE}")
            check_installed(os.path.abspath(args.source), os.path.abspath(args.work))
        finally:
            if is_installed():
                run(["apt-get", "remove", "-y", PACKAGE], env=env)
                log(f"removed {PACKAGE}")
        left = [path for path in INSTALLED_FILES + [LIBRARY] if os.path.exists(path)]
        if left:
            raise Failure("still there after removing the package: " + ", ".join(left))
    except (Failure, subprocess.TimeoutExpired) as failure:
        log(f"FAILED: {failure}")
        sys.exit(1)
    log("passed")


if __name__ == "__main__":
    main()
