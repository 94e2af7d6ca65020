"""Tunes the five camera paths in a folder, in place, against the path checker.

Usage: tune_paths.py [--tries] <path_checker> <camera folder> <seconds a round> [rounds] [seeds]
With --tries the round is counted in tries of each tuner instead of seconds.

Each round runs tune_path.py --quick from every path with several seeds at once
(one process each, so 5 x seeds of them), then keeps, per path, the best of the
results by its shortfall at all six speeds, if it is better than the path it
started from. A round's seeds follow from the round's number: the same
paths, rounds, seeds and tries give the same paths on any machine (in seconds,
a slower machine gets through fewer tries).
"""

import os
import subprocess
import sys
import tempfile

sys.dont_write_bytecode = True

from tune_path import Path, measure, shortfall

HERE = os.path.dirname(os.path.abspath(__file__))
PATHS = ((170, "quick_travel.cam"), (175, "slow_across.cam"), (176, "space_race.cam"),
         (177, "fly_and_fly.cam"), (178, "planet_jumping.cam"))
KEEPS_LAST_SEGMENT = (178,)  # its end turns to the world's origin, as the flight test expects


def full_shortfall(checker, resource, name, scratch):
    with open(name, newline="") as f:
        text = f.read()
    return shortfall(measure(checker, resource, text, scratch), Path(text).roughness())


def run_round(checker, folder, budget, seeds, round_number, work):
    runs = []
    for resource, file_name in PATHS:
        for seed in range(seeds):
            out = os.path.join(work, "%d_%d.cam" % (resource, seed))
            keep = ["--keep-last-segment"] if resource in KEEPS_LAST_SEGMENT else []
            command = [sys.executable, os.path.join(HERE, "tune_path.py"), "--quick", *keep, *budget[1],
                       checker, str(resource), os.path.join(folder, file_name), str(budget[0]),
                       str(1000 * round_number + seed), out]
            runs.append((resource, file_name, out, subprocess.Popen(command, stdout=subprocess.DEVNULL)))
    for run in runs:
        run[3].wait()
    scratch = os.path.join(work, "scratch.cam")
    for resource, file_name in PATHS:
        path_file = os.path.join(folder, file_name)
        best, best_score = None, full_shortfall(checker, resource, path_file, scratch)
        print("round %d, %s: %.4f" % (round_number, file_name, best_score), end="", flush=True)
        for _, _, out, _ in (r for r in runs if r[0] == resource):
            if os.path.exists(out):
                score = full_shortfall(checker, resource, out, scratch)
                if score < best_score:
                    best, best_score = out, score
        if best:
            os.replace(best, path_file)
        print(" -> %.4f" % best_score, flush=True)


def main():
    arguments = [a for a in sys.argv[1:] if a != "--tries"]
    budget = (float(arguments[2]), ["--tries"] if "--tries" in sys.argv else [])
    checker, folder = os.path.abspath(arguments[0]), arguments[1]
    rounds = int(arguments[3]) if len(arguments) > 3 else 1
    seeds = int(arguments[4]) if len(arguments) > 4 else 3
    with tempfile.TemporaryDirectory() as work:
        for round_number in range(1, rounds + 1):
            run_round(checker, folder, budget, seeds, round_number, work)


if __name__ == "__main__":
    main()
