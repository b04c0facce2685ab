#!/usr/bin/env python3
"""Cold start and peak memory of whole processes, against a bare SDL program as the floor.

    bench/process_figures.py [BUILD_DIR] [--runs N]

The game starts, draws its first frame, prints a line and quits, windowed (under SDL's
offscreen driver, so no display is needed; the software renderer unless SDL_RENDER_DRIVER
names another) and headless, on a fresh save and on the late game's (written by
BUILD_DIR/bench/late_game_save). The floor is BUILD_DIR/bench/bare_sdl: a window of the game's
size with one frame shown (or, headless, SDL started), then a line. Cold start is the time
from starting the process to that line, the median of N runs (7 by default); peak memory is
the largest resident set of the whole process, as BUILD_DIR/bench/peak_rss measures it. Sound goes to SDL's dummy driver unless SDL_AUDIODRIVER
says otherwise, as a machine with a sound card would open its device without complaint.
"""

import argparse
import os
import pathlib
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

GOALS = {"windowed": (100, 60), "headless": (30, 20)}  # milliseconds, MiB
SCRIPT = "start\nframes 1\nprint *:BankUI.coinsText\nquit\n"


def run(meter, command, env):
    """Seconds to the process's first line of output and its peak resident KiB."""
    start = time.perf_counter()
    process = subprocess.Popen([meter, *command], env=env, stdout=subprocess.PIPE,
                               stderr=subprocess.PIPE, text=True, errors="replace")
    first = process.stdout.readline()
    seconds = time.perf_counter() - start
    _, errors = process.communicate()
    if process.returncode != 0 or not first:
        raise RuntimeError(f"{' '.join(map(str, command))} failed:\n{errors}")
    kib = int(errors.strip().splitlines()[-1].split()[1])
    return seconds, kib


def measure(meter, runs, make_command, env):
    times, peaks = [], []
    for i in range(runs):
        elapsed, peak = run(meter, make_command(i), env)
        times.append(elapsed)
        peaks.append(peak)
    return statistics.median(times) * 1000, max(peaks) / 1024


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("build", nargs="?", default="build")
    parser.add_argument("--runs", type=int, default=7)
    args = parser.parse_args()
    build = pathlib.Path(args.build)
    game, bare = build / "lakeside", build / "bench/bare_sdl"
    writer, meter = build / "bench/late_game_save", build / "bench/peak_rss"
    for program in (game, bare, writer, meter):
        if not program.exists():
            sys.exit(f"process_figures: {program} is missing; run make bench first")

    env = dict(os.environ, SDL_VIDEODRIVER="offscreen")
    env.setdefault("SDL_AUDIODRIVER", "dummy")
    renderer = env.get("SDL_RENDER_DRIVER") or "software"
    work = pathlib.Path(tempfile.mkdtemp(prefix="lakeside-process-"))
    try:
        script = work / "one_frame.txt"
        script.write_text(SCRIPT)
        late = work / "late.db"
        subprocess.run([writer, late], check=True)

        def game_command(mode, save):
            def make(i):
                path = work / f"{save}-{mode}-{i}.db"  # every run on its own copy
                if save == "late":
                    shutil.copy(late, path)
                command = [game, "--save", path, "--log-level", "error", "--script", script]
                return command + (["--headless"] if mode == "headless" else [])
            return make

        print(f"Whole processes, {args.runs} runs each (windowed: {renderer} renderer, "
              f"offscreen driver)")
        print(f"{'process':34s} {'cold start':>12s} {'peak RSS':>12s}   goal")
        for mode in ("windowed", "headless"):
            floor_command = [bare] + (["--headless"] if mode == "headless" else [])
            floor_ms, floor_mib = measure(meter, args.runs, lambda i: floor_command, env)
            print(f"{'bare SDL program, ' + mode:34s} {floor_ms:9.1f} ms {floor_mib:8.1f} MiB")
            goal_ms, goal_mib = GOALS[mode]
            for save in ("fresh", "late"):
                ms, mib = measure(meter, args.runs, game_command(mode, save), env)
                met = "met" if ms <= goal_ms and mib <= goal_mib else "NOT met"
                print(f"{'game ' + mode + ', ' + save + ' save':34s} {ms:9.1f} ms {mib:8.1f} MiB"
                      f"   <= {goal_ms} ms, <= {goal_mib} MiB: {met} "
                      f"(+{ms - floor_ms:.1f} ms, +{mib - floor_mib:.1f} MiB over the floor)")
    finally:
        shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    main()
