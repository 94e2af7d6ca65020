"""Checks of the six sky faces: seamless along the twelve cube edges, a Milky Way
round the sky, a steep star brightness law with tinted stars, and a denser "Stars"
set. Faces are RGB floats,
row 0 at v = 0, keyed "+X", "-X", "+Y", "-Y", "+Z", "-Z"."""
import numpy as np

# Where texture (u, v) lies on each face of the sky cube (half-size 1), as the sky
# box's vertex table places it.
FACE_POINT = {
    "+X": lambda u, v: (1 + 0 * u, 1 - 2 * v, 1 - 2 * u),
    "-X": lambda u, v: (-1 + 0 * u, 1 - 2 * v, -1 + 2 * u),
    "+Y": lambda u, v: (-1 + 2 * u, 1 + 0 * u, -1 + 2 * v),
    "-Y": lambda u, v: (-1 + 2 * u, -1 + 0 * u, 1 - 2 * v),
    "+Z": lambda u, v: (-1 + 2 * u, 1 - 2 * v, 1 + 0 * u),
    "-Z": lambda u, v: (1 - 2 * u, 1 - 2 * v, -1 + 0 * u),
}
# A side of a face: (u, v) along it for t in [0, 1], and its row of texels `inset`
# rows in from the edge.
SIDES = {
    "top": (lambda t: (t, 0 * t), lambda image, inset: image[inset]),
    "bottom": (lambda t: (t, 1 + 0 * t), lambda image, inset: image[-1 - inset]),
    "left": (lambda t: (0 * t, t), lambda image, inset: image[:, inset]),
    "right": (lambda t: (1 + 0 * t, t), lambda image, inset: image[:, -1 - inset]),
}
# Across a true edge the two faces' edge rows differ about as much as neighbouring
# rows inside a face do; a face turned or mirrored makes them differ 4 to 17 times
# as much.
SEAM_SLACK = 2.5
STAR_LEVEL = 0.16          # a local maximum this far over its surroundings is a star
BRIGHT_LEVEL = 0.70
BLOCK = 32
BAND_LEVEL = 0.05          # background this bright is the Milky Way's glow
DARK_LEVEL = 0.02


def side_points(face, side):
    along, _ = SIDES[side]
    t = np.array([0.0, 1.0])
    return np.stack(FACE_POINT[face](*along(t)), axis=-1)


def shared_edges():
    """[(face, side, other face, other side, reversed)] for every pair of sides that
    lie on one cube edge."""
    pairs = []
    keys = [(face, side) for face in FACE_POINT for side in SIDES]
    for index, (face, side) in enumerate(keys):
        ends = side_points(face, side)
        for other, other_side in keys[index + 1:]:
            if other == face:
                continue
            other_ends = side_points(other, other_side)
            if np.allclose(ends, other_ends):
                pairs.append((face, side, other, other_side, False))
            elif np.allclose(ends, other_ends[::-1]):
                pairs.append((face, side, other, other_side, True))
    return pairs


def check_seams(name, faces, problems):
    pairs = shared_edges()
    if len(pairs) != 12:
        problems.append(f"{name} sky: {len(pairs)} shared cube edges found, expected 12")
    for face, side, other, other_side, reverse in pairs:
        edge, inside = (SIDES[side][1](faces[face], inset) for inset in (0, 1))
        neighbour, beyond = (SIDES[other_side][1](faces[other], inset) for inset in (0, 1))
        if reverse:
            neighbour, beyond = neighbour[::-1], beyond[::-1]
        seam = np.abs(edge - neighbour).mean()
        rows_apart = (np.abs(edge - inside).mean() + np.abs(neighbour - beyond).mean()) / 2
        if not seam <= SEAM_SLACK * rows_apart:
            problems.append(f"{name} sky: seam between {face} {side} and {other} {other_side} "
                            f"(difference {seam:.4f}, neighbouring rows {rows_apart:.4f})")


def star_peaks(face):
    """Peak brightness and colour of every star: local maxima over the surroundings."""
    grey = face.mean(axis=-1)
    padded = np.pad(grey, 3, mode="edge")
    neighbours = [padded[3 + dy:3 + dy + grey.shape[0], 3 + dx:3 + dx + grey.shape[1]]
                  for dy in range(-1, 2) for dx in range(-1, 2) if dy or dx]
    local_max = np.all([grey >= n for n in neighbours], axis=0)
    surroundings = np.minimum.reduce([padded[3 + dy:3 + dy + grey.shape[0],
                                             3 + dx:3 + dx + grey.shape[1]]
                                      for dy in (-3, 3) for dx in (-3, 3)])
    star = local_max & (grey - surroundings > STAR_LEVEL)
    return grey[star], face[star]


def check_stars(name, faces, problems):
    peaks = [star_peaks(face) for face in faces.values()]
    brightness = np.concatenate([p[0] for p in peaks])
    colours = np.concatenate([p[1] for p in peaks])
    faint = np.count_nonzero(brightness < 0.4)
    bright = np.count_nonzero(brightness >= BRIGHT_LEVEL)
    if not faint > 4 * max(bright, 1) or bright == 0:
        problems.append(f"{name} sky: {faint} faint and {bright} bright stars: "
                        f"the brightness law is not steep")
    strong = colours[brightness > 0.3]
    blue = np.count_nonzero(strong[:, 2] > strong[:, 0] + 0.05)
    warm = np.count_nonzero(strong[:, 0] > strong[:, 2] + 0.12)
    if blue < 20 or warm < 20:
        problems.append(f"{name} sky: {blue} bluish and {warm} warm stars: not tinted")
    return len(brightness)


def band_light(face):
    """Brightest and darkest background of a face: medians of 32-texel blocks, which
    the scattered stars do not move."""
    grey = face.mean(axis=-1)
    size = grey.shape[0] // BLOCK
    blocks = grey[: size * BLOCK, : size * BLOCK].reshape(size, BLOCK, size, BLOCK)
    medians = np.median(blocks.transpose(0, 2, 1, 3).reshape(size, size, -1), axis=-1)
    return medians.max(), medians.min()


def check_milky_way(name, faces, problems):
    """A great circle crosses at least four faces of a cube; the rest of the sky is dark."""
    lights = [band_light(face) for face in faces.values()]
    crossed = sum(brightest > BAND_LEVEL for brightest, _ in lights)
    if crossed < 4:
        problems.append(f"{name} sky: the Milky Way shows on {crossed} faces, not along a "
                        f"great circle")
    if max(darkest for _, darkest in lights) > DARK_LEVEL:
        problems.append(f"{name} sky: a face has no dark background")


def check_sky(plain, dense, problems):
    check_seams("plain", plain, problems)
    check_seams("Stars", dense, problems)
    check_milky_way("plain", plain, problems)
    check_milky_way("Stars", dense, problems)
    plain_count = check_stars("plain", plain, problems)
    dense_count = check_stars("Stars", dense, problems)
    if not dense_count > 1.6 * plain_count:
        problems.append(f"the Stars sky shows {dense_count} stars, the plain one "
                        f"{plain_count}: not visibly denser")
