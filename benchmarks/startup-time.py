#!/usr/bin/env python3
"""Start-up time of the clock: from starting the program to its first face on the screen.

Usage: benchmarks/startup-time.py [--runs N] HORVEL [HORVEL ...]

Starts one private Xvfb (1280x1024x24) and runs each given build N times (default 5), the builds
taking turns, each run a first start in a fresh throw-away home (no settings yet, no session bus,
SDL's dummy sound driver). The program logs each text it puts on the screen under
horvel.face.shown; the figure is the time from just before the program is started to that first
log line (Qt's "%{time boot}", the monotonic clock), and the program's run time by then, summed
over its threads (/proc/PID/task/*/schedstat). Prints the median and the range of both per build.
Exits non-zero only when the harness itself fails. Needs: Xvfb, python3. Use release builds.
"""
import argparse
import os
import shutil
import statistics
import subprocess
import sys
import tempfile
import time


def fail(message):
    print(f"startup-time: {message}", file=sys.stderr)
    sys.exit(2)


def start_xvfb(root):
    read_end, write_end = os.pipe()
    xvfb = subprocess.Popen(
        ["Xvfb", "-displayfd", str(write_end), "-screen", "0", "1280x1024x24", "-nolisten",
         "tcp", "-noreset"],
        pass_fds=(write_end,), stderr=open(os.path.join(root, "xvfb.log"), "w"))
    os.close(write_end)
    # Xvfb writes the number and then a newline once it accepts connections; the pipe stays open
    # until the line is whole, or Xvfb ends on the broken pipe.
    line = b""
    while not line.endswith(b"\n"):
        chunk = os.read(read_end, 64)
        if not chunk:
            break
        line += chunk
    os.close(read_end)
    number = line.decode().strip()
    if not number:
        fail("Xvfb gave no display number")
    return xvfb, ":" + number


def run_time_ns(pid):
    total = 0
    for task in os.listdir(f"/proc/{pid}/task"):
        try:
            with open(f"/proc/{pid}/task/{task}/schedstat") as stat:
                total += int(stat.read().split()[0])
        except OSError:
            pass
    return total


def one_start(program, display, root):
    home = tempfile.mkdtemp(dir=root)
    folders = {name: os.path.join(home, name)
               for name in ("home", "config", "data", "cache", "runtime", "program")}
    for folder in folders.values():
        os.makedirs(folder, mode=0o700)
    env = {
        "PATH": os.environ.get("PATH", "/usr/bin:/bin"),
        "DISPLAY": display, "HOME": folders["home"], "XDG_CONFIG_HOME": folders["config"],
        "XDG_DATA_HOME": folders["data"], "XDG_CACHE_HOME": folders["cache"],
        "XDG_RUNTIME_DIR": folders["runtime"], "XDG_CONFIG_DIRS": folders["config"],
        "DBUS_SESSION_BUS_ADDRESS": "unix:path=" + os.path.join(home, "no-bus"),
        "HORVEL_PROGRAM_DIR": folders["program"], "QT_QPA_PLATFORM": "xcb",
        "SDL_AUDIODRIVER": "dummy", "LC_ALL": "C.UTF-8",
        "QT_LOGGING_RULES": "horvel.face.shown.debug=true",
        "QT_MESSAGE_PATTERN": "%{time boot} %{category} %{message}",
    }
    started = time.monotonic()
    clock = subprocess.Popen([program], env=env, stdout=subprocess.DEVNULL,
                             stderr=subprocess.PIPE, text=True)
    said = []
    try:
        deadline = started + 60
        for line in clock.stderr:
            said.append(line)
            fields = line.split(maxsplit=2)  # Qt pads the time on the left
            if len(fields) >= 2 and fields[1] == "horvel.face.shown":
                cpu = run_time_ns(clock.pid)
                return float(fields[0]) - started, cpu / 1e6
            if time.monotonic() > deadline:
                break
        fail(f"{program} showed no face within 60 s; it said: {''.join(said[-5:])}")
    finally:
        clock.kill()
        clock.wait()
        shutil.rmtree(home, ignore_errors=True)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--runs", type=int, default=5)
    parser.add_argument("programs", nargs="+")
    args = parser.parse_args()
    for program in args.programs:
        if not os.access(program, os.X_OK):
            fail(f"no executable at '{program}'")
    root = tempfile.mkdtemp(prefix="horvel-startup.")
    xvfb, display = start_xvfb(root)
    try:
        results = {program: [] for program in args.programs}
        for _ in range(args.runs):
            for program in args.programs:
                results[program].append(one_start(program, display, root))
        print(f"display {display} (1280x1024x24), {args.runs} first starts of each, in turn")
        for program, runs in results.items():
            walls = [wall * 1000 for wall, _ in runs]
            cpus = [cpu for _, cpu in runs]
            print(f"{program}: first face after {statistics.median(walls):.0f} ms "
                  f"({min(walls):.0f}-{max(walls):.0f}), run time by then "
                  f"{statistics.median(cpus):.0f} ms ({min(cpus):.0f}-{max(cpus):.0f})")
    finally:
        xvfb.kill()
        xvfb.wait()
        shutil.rmtree(root, ignore_errors=True)


if __name__ == "__main__":
    main()
