"""Compares one pinned moment of the flight as the Windows build draws it under
Wine and as the native hack draws it, region by region: the nearest planet, the
names, the panel's text and the sky. Positions and sizes must agree within a
few pixels; the fonts differ between the two systems (GDI there, FreeType with
a metric twin here), so the panel is compared by where its text stands and how
much of it there is, not glyph by glyph. A region neither build draws (no panel
yet) agrees. The native picture's sky must also show no seam: where two faces of
the sky box meet, no column may stand out from the columns beside it. Writes a
difference picture.

    compare_builds.py WINDOWS.png LINUX.png DIFFERENCE.png
"""
import sys

import numpy as np
from PIL import Image

# Tolerances, set from looking at both builds' pictures of the same moments.
POSITION_PIXELS = 6      # centroids and edges of the planet, names and panel
PLANET_SHARE = 0.10      # share by which the planet's area may differ
SMALL_REGION = 20        # pixels by which a region may differ whatever its size
NAME_SHARE = 0.25        # names: the same label textures, filtered by two rasterisers
PANEL_SHARE = 0.35       # panel text: two fonts of the same metrics
SKY_LEVEL = 12           # mean brightness of the sky, 0..255
CELL_LEVEL = 48          # mean difference of any cell of an 8 x 6 grid, 0..255
COLUMN_STEP = 1.0        # grey levels by which a column of the sky may stand out


def load(path):
    return np.asarray(Image.open(path).convert("RGB")).astype(np.int32)


def masks(rgb):
    r, g, b = rgb[..., 0], rgb[..., 1], rgb[..., 2]
    top, bottom = rgb.max(axis=2), rgb.min(axis=2)
    height = rgb.shape[0]
    rows = np.arange(height)[:, None]
    planet = (top > 90) & (top - bottom > 60) & (rows < height * 2 // 3)
    names = (bottom > 190) & (rows < height // 2)
    panel = (r > 160) & (g > 160) & (b < 90) & (rows > height * 3 // 4)
    sky = ~(planet | names | panel)
    return {"planet": planet, "names": names, "panel": panel, "sky": sky}


def extent(mask):
    ys, xs = np.nonzero(mask)
    if len(xs) == 0:
        return None
    return {"count": len(xs), "x": xs.mean(), "y": ys.mean(), "left": xs.min(), "top": ys.min()}


def compare_region(name, windows, linux, share, problems, keys=("x", "y", "left", "top")):
    a, b = extent(windows), extent(linux)
    if a is None and b is None:
        print(f"{name}: drawn by neither build")
        return
    if a is None or b is None:
        problems.append(f"{name}: drawn by one build only (windows {a}, linux {b})")
        return
    print(f"{name}: windows {a['count']} px at ({a['x']:.1f}, {a['y']:.1f}), "
          f"linux {b['count']} px at ({b['x']:.1f}, {b['y']:.1f})")
    if abs(a["count"] - b["count"]) > max(share * max(a["count"], b["count"]), SMALL_REGION):
        problems.append(f"{name}: {a['count']} against {b['count']} pixels")
    for key in keys:
        if abs(a[key] - b[key]) > POSITION_PIXELS:
            problems.append(f"{name}: {key} {a[key]:.1f} against {b[key]:.1f}")


def largest_column_step(rgb):
    """The median over a column's height of its step from the mean of its two
    neighbours, at the column where it is largest: a seam stands out along its
    whole height, stars and bodies do not."""
    grey = rgb.mean(axis=2)
    step = grey[:, 1:-1] - (grey[:, :-2] + grey[:, 2:]) / 2
    medians = np.abs(np.median(step, axis=0))
    column = int(np.argmax(medians))
    return float(medians[column]), column + 1


def main(argv):
    if len(argv) != 4:
        raise SystemExit(__doc__)
    windows, linux = load(argv[1]), load(argv[2])
    if windows.shape != linux.shape:
        raise SystemExit(f"sizes differ: {windows.shape} against {linux.shape}")
    a, b = masks(windows), masks(linux)
    problems = []
    compare_region("planet", a["planet"], b["planet"], PLANET_SHARE, problems)
    # White stars share the names' colour: one star more moves an edge, not the centre.
    compare_region("names", a["names"], b["names"], NAME_SHARE, problems, ("x", "y"))
    # The panel's lines start at the same place; their lengths follow the font.
    compare_region("panel", a["panel"], b["panel"], PANEL_SHARE, problems, ("y", "left", "top"))
    sky_a = windows.max(axis=2)[a["sky"] & b["sky"]].mean()
    sky_b = linux.max(axis=2)[a["sky"] & b["sky"]].mean()
    print(f"sky: mean brightness windows {sky_a:.1f}, linux {sky_b:.1f}")
    if abs(sky_a - sky_b) > SKY_LEVEL:
        problems.append(f"sky: brightness {sky_a:.1f} against {sky_b:.1f}")

    step, column = largest_column_step(linux)
    print(f"sky: the native picture's largest column step is {step:.2f} grey levels (column {column})")
    if step > COLUMN_STEP:
        problems.append(f"sky: column {column} stands out by {step:.2f} levels, a seam")

    difference = np.abs(windows - linux).max(axis=2)
    height, width = difference.shape
    for row in range(6):
        for column in range(8):
            cell = difference[row * height // 6:(row + 1) * height // 6,
                              column * width // 8:(column + 1) * width // 8]
            if cell.mean() > CELL_LEVEL:
                problems.append(f"cell ({column}, {row}) differs by {cell.mean():.1f} on average")
    Image.fromarray(np.clip(difference * 2, 0, 255).astype(np.uint8)).save(argv[3])

    for problem in problems:
        print("DIFFERENT:", problem)
    print(f"{len(problems)} differences beyond the tolerances")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
