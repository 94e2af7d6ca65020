"""Tunes the five camera paths in a folder, in place, against the path checker.

Usage: tune_paths.py <path_checker> <camera folder> <seconds a round> [rounds] [seeds]

Each round runs tune_path.py --quick from every path with several seeds at once
(one process each, so 5 x seeds of them), then keeps, per path, the best of the
results by its shortfall at all six speeds, if it is better than the path it
started from. A round's seeds follow from the round's number: the same
paths, rounds and seeds give the same tries, though a slower machine gets
through fewer of them in the same seconds.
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


def run_round(checker, folder, seconds, seeds, round_number, work):
    runs = []
    for resource, file_name in PATHS:
        for seed in range(seeds):
            out = os.path.join(work, "%d_%d.cam" % (resource, seed))
            keep = ["--keep-last-segment"] if resource in KEEPS_LAST_SEGMENT else []
            command = [sys.executable, os.path.join(HERE, "tune_path.py"), "--quick", *keep,
                       checker, str(resource), os.path.join(folder, file_name), str(seconds),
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
    checker, folder, seconds = os.path.abspath(sys.argv[1]), sys.argv[2], float(sys.argv[3])
    rounds = int(sys.argv[4]) if len(sys.argv) > 4 else 1
    seeds = int(sys.argv[5]) if len(sys.argv) > 5 else 3
    with tempfile.TemporaryDirectory() as work:
        for round_number in range(1, rounds + 1):
            run_round(checker, folder, seconds, seeds, round_number, work)


if __name__ == "__main__":
    main()
