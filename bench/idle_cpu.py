#!/usr/bin/env python3
"""The processor time a still game takes in a window, for each scene on each save.

    bench/idle_cpu.py [BUILD_DIR] [--settle SECONDS] [--seconds SECONDS]

The game runs in its window loop under SDL's offscreen driver (the software renderer unless
SDL_RENDER_DRIVER names another), nobody touching it. After it has settled (6 s by default,
past the few seconds after which a still game draws every other step) its processor time is
read from /proc over the next seconds (5 by default) and shown as a share of one core. Sound
goes to SDL's dummy driver unless SDL_AUDIODRIVER says otherwise.
"""

import argparse
import os
import pathlib
import shutil
import signal
import subprocess
import sys
import tempfile
import time

GOAL_PERCENT = 10


def cpu_seconds(pid):
    """User and system time of a process so far."""
    fields = pathlib.Path(f"/proc/{pid}/stat").read_text().rsplit(")", 1)[1].split()
    ticks = int(fields[11]) + int(fields[12])  # utime and stime
    return ticks / os.sysconf("SC_CLK_TCK")


def idle_share(command, env, settle, seconds):
    process = subprocess.Popen(command, env=env, stdout=subprocess.DEVNULL,
                               stderr=subprocess.DEVNULL)
    try:
        time.sleep(settle)
        if process.poll() is not None:
            raise RuntimeError(f"{' '.join(map(str, command))} ended early")
        wall, cpu = time.monotonic(), cpu_seconds(process.pid)
        time.sleep(seconds)
        return 100 * (cpu_seconds(process.pid) - cpu) / (time.monotonic() - wall)
    finally:
        process.send_signal(signal.SIGTERM)  # SDL turns it into a quit
        try:
            process.wait(timeout=10)
        except subprocess.TimeoutExpired:
            process.kill()
            process.wait()


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("build", nargs="?", default="build")
    parser.add_argument("--settle", type=float, default=6)
    parser.add_argument("--seconds", type=float, default=5)
    args = parser.parse_args()
    build = pathlib.Path(args.build)
    game, writer = build / "lakeside", build / "bench/late_game_save"
    for program in (game, writer):
        if not program.exists():
            sys.exit(f"idle_cpu: {program} is missing; run make bench first")

    env = dict(os.environ, SDL_VIDEODRIVER="offscreen")
    env.setdefault("SDL_AUDIODRIVER", "dummy")
    renderer = env.get("SDL_RENDER_DRIVER") or "software"
    work = pathlib.Path(tempfile.mkdtemp(prefix="lakeside-idle-"))
    try:
        late = work / "late.db"
        subprocess.run([writer, late], check=True)
        print(f"A still game in its window ({renderer} renderer), share of one core over "
              f"{args.seconds:g} s after {args.settle:g} s")
        for scene in ("Pond", "Restaurant"):
            for save in ("fresh", "late"):
                path = work / f"{scene}-{save}.db"
                if save == "late":
                    shutil.copy(late, path)
                command = [game, "--save", path, "--scene", scene, "--log-level", "error"]
                share = idle_share(command, env, args.settle, args.seconds)
                met = "met" if share <= GOAL_PERCENT else "NOT met"
                print(f"  {scene + ' scene, ' + save + ' save':32s} {share:5.1f} % of a core"
                      f"   <= {GOAL_PERCENT} %: {met}")
    finally:
        shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    main()
