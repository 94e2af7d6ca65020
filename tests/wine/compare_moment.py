#!/usr/bin/python3
"""Compares a picture of the saver with its reference, or makes the reference.

    compare_moment.py check <reference.png> <screenshot.png> <difference.png>
    compare_moment.py reduce <screenshot.png> <reference.png>

References are screenshots reduced to half size by averaging 2 x 2 blocks, which
keeps them small and takes the edge off single pixels. A check reduces the
screenshot the same way, blurs both a little more and fails when more than a
few pixels differ plainly, or when a coarse cell's mean colour moves: a
mirrored label, a planet drawn over a nearer one or a missing ring all do,
the rounding of the software rasteriser does not. On failure it writes the
reference, the screenshot and their difference side by side.

It also checks the sky on the full screenshot: where two faces of the sky box
meet, no column may differ from the columns beside it (the median over the
column's height) by more than one grey level.
"""
import sys

import numpy as np
from PIL import Image, ImageFilter

BLUR_RADIUS = 1.5
PLAIN_DIFFERENCE = 20        # levels of 255, after blurring
MOST_DIFFERING_PIXELS = 25   # of 320 x 240
GRID = (16, 12)
MOST_CELL_CHANGE = 4.0       # levels of 255, mean colour of a cell
MOST_COLUMN_STEP = 1.0       # grey levels


def reduce(picture):
    rgb = np.asarray(picture.convert("RGB"), dtype=np.float64)
    h, w = rgb.shape[0] // 2 * 2, rgb.shape[1] // 2 * 2
    rgb = rgb[:h, :w]
    halves = (rgb[0::2, 0::2] + rgb[1::2, 0::2] + rgb[0::2, 1::2] + rgb[1::2, 1::2]) / 4
    return Image.fromarray(np.rint(halves).astype(np.uint8), "RGB")


def blurred(picture):
    smooth = picture.filter(ImageFilter.GaussianBlur(BLUR_RADIUS))
    return np.asarray(smooth, dtype=np.float64)


def cell_means(rgb):
    columns, rows = GRID
    h, w = rgb.shape[0] // rows * rows, rgb.shape[1] // columns * columns
    cells = rgb[:h, :w].reshape(rows, h // rows, columns, w // columns, 3)
    return cells.mean(axis=(1, 3))


def largest_column_step(screenshot):
    grey = np.asarray(screenshot.convert("L"), dtype=np.float64)
    step = grey[:, 1:-1] - (grey[:, :-2] + grey[:, 2:]) / 2
    medians = np.abs(np.median(step, axis=0))
    column = int(np.argmax(medians))
    return float(medians[column]), column + 1


def difference_picture(reference, actual, difference):
    amplified = np.clip(difference * 4, 0, 255).astype(np.uint8)
    sheet = Image.new("RGB", (reference.width * 3, reference.height))
    sheet.paste(reference, (0, 0))
    sheet.paste(actual, (reference.width, 0))
    sheet.paste(Image.fromarray(amplified, "RGB"), (reference.width * 2, 0))
    return sheet


def check(reference_path, screenshot_path, difference_path):
    screenshot = Image.open(screenshot_path).convert("RGB")
    reference = Image.open(reference_path).convert("RGB")
    actual = reduce(screenshot)
    failures = []
    if actual.size != reference.size:
        failures.append(f"size {actual.size} is not the reference's {reference.size}")
    else:
        a, b = blurred(reference), blurred(actual)
        difference = np.abs(a - b)
        differing = int((difference.max(axis=2) > PLAIN_DIFFERENCE).sum())
        cell_change = float(np.abs(cell_means(a) - cell_means(b)).max())
        print(f"{differing} pixels differ by more than {PLAIN_DIFFERENCE} levels "
              f"(at most {MOST_DIFFERING_PIXELS}); the largest change of a cell's mean is "
              f"{cell_change:.2f} (at most {MOST_CELL_CHANGE})")
        if differing > MOST_DIFFERING_PIXELS:
            failures.append(f"{differing} pixels differ plainly")
        if cell_change > MOST_CELL_CHANGE:
            failures.append(f"a cell's mean colour moved by {cell_change:.2f}")
        if failures:
            difference_picture(reference, actual, difference).save(difference_path)
            print(f"reference | screenshot | difference x 4: {difference_path}")
    step, column = largest_column_step(screenshot)
    print(f"largest step of a column against its neighbours: {step:.2f} grey levels "
          f"(column {column}, at most {MOST_COLUMN_STEP})")
    if step > MOST_COLUMN_STEP:
        failures.append(f"column {column} stands out from its neighbours by {step:.2f} levels")
    for failure in failures:
        print(f"FAIL: {failure}")
    return 1 if failures else 0


def main(arguments):
    if len(arguments) == 4 and arguments[0] == "check":
        return check(*arguments[1:])
    if len(arguments) == 3 and arguments[0] == "reduce":
        reduce(Image.open(arguments[1])).save(arguments[2], optimize=True)
        return 0
    print(__doc__, file=sys.stderr)
    return 2


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
