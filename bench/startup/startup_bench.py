#!/usr/bin/env python3
"""Times raft's start-up as whole processes, each beside its peer, in turn (A B A B ...):
  headless:   raft --headless --frames 1                  beside a program that does nothing
  screenshot: raft --frames 1 --screenshot PATH           beside the least program that draws one
                                                          frame off-screen (SDL, EGL) and reads it back
Each pair's wall time is taken from just before the start to the reaping of the process, its CPU time
from the kernel's accounting of the finished process. Prints per figure the minimum, median and
maximum of the counted runs, and the median of the pair-by-pair ratios (so that a drift of the
machine's speed during the runs counts in both). The game's saves and caches go to a temporary
folder, never to the player's.
  bench/startup/startup_bench.py [--build DIR] [--runs N] [--warmup N] [--only headless|screenshot]
DIR is the release build folder (default build/release beside this checkout). Exits 0 when every run
exited with 0, 1 otherwise, 2 when a program is missing.
"""
import argparse
import os
import statistics
import subprocess
import sys
import tempfile
import time
from pathlib import Path


def run_once(command, env):
    """Runs the command to its end, its output thrown away: (wall s, user+sys s, exit code)."""
    start = time.perf_counter()
    process = subprocess.Popen(command, env=env, stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                               stderr=subprocess.DEVNULL)
    _, status, usage = os.wait4(process.pid, 0)
    wall = time.perf_counter() - start
    process.returncode = os.waitstatus_to_exitcode(status)
    return wall, usage.ru_utime + usage.ru_stime, process.returncode


def spread(values, scale=1000.0):
    return "{:8.2f} {:8.2f} {:8.2f}".format(min(values) * scale, statistics.median(values) * scale,
                                          max(values) * scale)


def compare(name, ours, peer, runs, warmup, env):
    """Times the two in turn; prints the figures; True when every counted run exited with 0."""
    figures = {"ours": ([], []), "peer": ([], [])}
    ratios = []
    failed = []
    for index in range(warmup + runs):
        pair = {}
        for key, command in (("ours", ours), ("peer", peer)):
            wall, cpu, code = run_once(command, env)
            if code != 0:
                failed.append("{} exited with {}".format(" ".join(map(str, command)), code))
            pair[key] = (wall, cpu)
        if index >= warmup:
            for key in figures:
                figures[key][0].append(pair[key][0])
                figures[key][1].append(pair[key][1])
            ratios.append(pair["ours"][0] / pair["peer"][0])
    print("{} ({} runs each after {} warm-up, ms: min median max)".format(name, runs, warmup))
    for key, command in (("ours", ours), ("peer", peer)):
        print("  {:4} {}".format(key, " ".join(str(part) for part in command)))
        print("       wall {}   cpu {}".format(spread(figures[key][0]), spread(figures[key][1])))
    print("  wall ratio ours/peer: min {:.2f} median {:.2f} max {:.2f}".format(
        min(ratios), statistics.median(ratios), max(ratios)))
    for failure in sorted(set(failed)):
        print("  FAILED: " + failure)
    return not failed


def main():
    checkout = Path(__file__).resolve().parents[2]
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--build", type=Path, default=checkout / "build" / "release")
    parser.add_argument("--runs", type=int, default=21)
    parser.add_argument("--warmup", type=int, default=2)
    parser.add_argument("--only", choices=("headless", "screenshot"))
    args = parser.parse_args()

    raft = args.build / "app" / "raft"
    empty = args.build / "bench" / "startup" / "startup_empty_program"
    minimal = args.build / "bench" / "startup" / "startup_minimal_frame"
    for program in (raft, empty, minimal):
        if not os.access(program, os.X_OK):
            print("startup_bench: {} is missing: build the release preset".format(program), file=sys.stderr)
            return 2

    with tempfile.TemporaryDirectory(prefix="raft-startup-bench-") as folder:
        env = dict(os.environ, XDG_DATA_HOME=str(Path(folder) / "data"),
                   XDG_CACHE_HOME=str(Path(folder) / "cache"))
        print("machine: {} cores, load average {:.2f} {:.2f} {:.2f}".format(os.cpu_count(), *os.getloadavg()))
        passed = True
        if args.only in (None, "headless"):
            passed &= compare("headless start-up", [raft, "--headless", "--frames", "1"], [empty], args.runs,
                              args.warmup, env)
        if args.only in (None, "screenshot"):
            shot = Path(folder) / "frame.png"
            passed &= compare("screenshot start-up", [raft, "--frames", "1", "--screenshot", shot], [minimal],
                              args.runs, args.warmup, env)
        return 0 if passed else 1


if __name__ == "__main__":
    sys.exit(main())
