"""Checks of single pictures: planet maps (closed at the wrap and the poles, showing
their body, and the giants banded in the saver's own light), sprites (a shape that
fades out well inside the border, with no hard edge), the ring's bands and how it
shows where it crosses Saturn, and the name labels. Images are floats in [0, 1], top
row first."""
import numpy as np

import as_drawn

WRAP_SLACK = 2.0            # the wrap may differ this many times an inner column pair
POLE_SPREAD = 0.035         # largest spread of the first and last rows
EMPTY = 0.5 / 255           # alpha that rounds to 0


def _share(mask):
    return np.count_nonzero(mask) / mask.size


def _spread(rgb):
    """Largest standard deviation of a colour channel over the map."""
    return rgb.reshape(-1, 3).std(axis=0).max()


def _banded(rgb):
    """Belts and zones: away from the poles, the rows differ much more from each other
    than the texels of a row do."""
    rows = rgb.shape[0]
    middle = rgb[rows * 15 // 100: rows * 85 // 100]
    return middle.mean(axis=1).std(axis=0).max() > 1.5 * middle.std(axis=1).mean()


# What a person names each body by, as conditions on its map: mean colour m (r, g, b),
# and the map itself.
BODY_LOOKS = {
    "Pluto": lambda m, rgb: m[0] > m[1] > m[2] and _share(rgb.mean(-1) > 0.85) > 0.02
    and _share(rgb.max(-1) < 0.45) > 0.01,
    "Neptune": lambda m, rgb: m[2] > m[0] + 0.35 and m[2] > m[1] + 0.25,
    "Uranus": lambda m, rgb: m[1] > m[0] + 0.1 and m[2] > m[0] + 0.1,
    "Saturn": lambda m, rgb: m[0] > m[1] > m[2] and m.mean() > 0.6 and _spread(rgb) < 0.14
    and _banded(rgb),
    "Jupiter": lambda m, rgb: m[0] > m[1] > m[2] and _share(rgb[..., 0] - rgb[..., 1] > 0.3) > 0.001
    and _banded(rgb),
    "Mars": lambda m, rgb: m[0] > 1.5 * m[1] > 1.5 * m[2] and rgb[:3].mean() > 0.85,
    "Earth": lambda m, rgb: _share(rgb[..., 2] > rgb[..., 0] + 0.2) > 0.3
    and _share((rgb[..., 1] > rgb[..., 2] + 0.05) & (rgb.max(-1) < 0.8)) > 0.05
    and rgb[:3].mean() > 0.85 and rgb[-3:].mean() > 0.85,
    "Venus": lambda m, rgb: m[0] > m[2] + 0.2 and m[1] > m[2] + 0.15 and m.mean() > 0.65,
    "Mercury": lambda m, rgb: abs(m[0] - m[2]) < 0.06 and rgb.mean(-1).std() > 0.05,
}


# A giant's night side shows its map at the ambient level alone, through its body
# colour (as_drawn.py): its bands must differ there by this share of the brightness,
# or the disc reads as flat.
GIANTS = ("Jupiter", "Saturn", "Uranus", "Neptune")
BAND_CONTRAST = 0.12
LUMA = np.array([0.30, 0.59, 0.11])


def _band_contrast_unlit(rgb, body):
    rows = rgb.shape[0]
    seen = as_drawn.unlit(rgb, body.lower())[rows * 15 // 100: rows * 85 // 100] @ LUMA
    return seen.mean(axis=1).std() / seen.mean()


# The Earth's body colour passes all of the blue but 0.4 of red and green: land
# in natural colours turns violet through it, so its map must be made for it.
LAND_SHARE = 0.1


def _seen_land(rgb):
    seen = rgb * np.array(as_drawn.BODIES["earth"])
    return seen[..., 1] > seen[..., 2]


def check_body(name, body, rgb, problems):
    wrap = np.abs(rgb[:, 0] - rgb[:, -1]).mean()
    inner = np.abs(rgb[:, 1:] - rgb[:, :-1]).mean()
    if not wrap <= WRAP_SLACK * inner + 1 / 255:
        problems.append(f"{name}: seam at the wrap (difference {wrap:.4f}, "
                        f"neighbouring columns {inner:.4f})")
    for row, pole in ((0, "north"), (-1, "south")):
        if rgb[row].std(axis=0).max() > POLE_SPREAD:
            problems.append(f"{name}: the {pole} pole is pinched (its row varies by "
                            f"{rgb[row].std(axis=0).max():.3f})")
    if not BODY_LOOKS[body](rgb.reshape(-1, 3).mean(axis=0), rgb):
        problems.append(f"{name}: does not look like {body} (mean colour "
                        f"{np.round(rgb.reshape(-1, 3).mean(axis=0), 3).tolist()})")
    if body == "Earth" and _share(_seen_land(rgb)) < LAND_SHARE:
        problems.append(f"{name}: hardly any land shows green or brown in the saver's light "
                        f"({_share(_seen_land(rgb)):.3f} of the map), the rest turns violet")
    if body in GIANTS and _band_contrast_unlit(rgb, body) < BAND_CONTRAST:
        problems.append(f"{name}: flat in the saver's light (its bands differ by "
                        f"{_band_contrast_unlit(rgb, body):.3f} of its brightness away "
                        f"from the light)")


def _radial(rgba, radius):
    """Mean alpha on a thin circle of the given radius (1 is the half-width)."""
    size = rgba.shape[0]
    t = (np.arange(size) + 0.5) / size * 2 - 1
    r = np.hypot(*np.meshgrid(t, t))
    ring = np.abs(r - radius) < 1.5 / size
    return rgba[..., 3][ring]


def _fades_out(name, rgba, problems):
    margin = max(1, rgba.shape[0] // 32)
    alpha = rgba[..., 3]
    frame = np.ones(alpha.shape, bool)
    frame[margin:-margin, margin:-margin] = False
    if alpha[frame].max() > EMPTY:
        problems.append(f"{name}: alpha {alpha[frame].max():.3f} within {margin} texels "
                        f"of the border")


def _brightness(rgba):
    """Mean light (alpha times colour) on circles 0.01 apart, from the centre out."""
    size = rgba.shape[0]
    t = (np.arange(size) + 0.5) / size * 2 - 1
    r = np.hypot(*np.meshgrid(t, t))
    light = rgba[..., 3] * rgba[..., :3].mean(axis=-1)
    return np.array([light[np.abs(r - radius) < 1.5 / size].mean()
                     for radius in np.arange(0, 0.95, 0.01)])


def _soft(profile, steepest):
    """No edge: the light never falls by more than this share of its peak in 0.01."""
    return (-np.diff(profile)).max() <= steepest * profile.max()


def _even_disc(profile):
    """Its light never grows outwards (beyond a level of rounding) and its centre is
    nearly its brightest: a filled disc, not a drawn ring."""
    return np.diff(profile).max() <= 1 / 255 and profile[0] >= 0.8 * profile.max()


# The planet glow is a rim of light round the disc (its edge at r 0.69 to 0.76),
# gone well before the sprite's edge. The Sun's corona is gone 0.4 of the way
# out, so the Sun mid-screen leaves the sky round it black; its steepest fall is
# the Sun's own limb. The flare sprites add their light to the screen: a lens
# ghost is a faint even disc with a soft edge, never a drawn ring nor a bright
# smudge, and the burst's centre is a soft bloom, not a flat white top.
SPRITE_SHAPES = {
    "planet glow": lambda a, rgba: a(0.72).mean() > 0.25
    and a(0.72).mean() > a(0.8).mean() > a(0.88).mean() and a(0.85).mean() < 0.3 * a(0.72).mean()
    and _soft(_brightness(rgba), 0.12),
    "Sun glow": lambda a, rgba: rgba[rgba.shape[0] // 2, rgba.shape[1] // 2, :3].min() > 0.95
    and _warm_halo(rgba) and a(0.0).mean() > a(0.1).mean() > a(0.2).mean()
    and _brightness(rgba)[40:].max() < 1 / 255 and _soft(_brightness(rgba), 0.25),
    "flare circle": lambda a, rgba: _brightness(rgba).max() < 0.04
    and _even_disc(_brightness(rgba))
    and _soft(_brightness(rgba), 0.12),
    "flare burst": lambda a, rgba: 0.4 < a(0.0).mean() < 0.8 and a(0.03).mean() < 0.85 * a(0.0).mean()
    and a(0.1).std() > 0.5 * a(0.1).mean() and a(0.5).mean() < 0.01,
    "dust": lambda a, rgba: a(0.0).mean() > 0.9 and a(0.5).mean() < 0.05,
}


def _warm_halo(rgba):
    size = rgba.shape[0]
    halo = rgba[size // 2, int(size * 0.55), :3]   # r = 0.1, out of the core
    return halo[0] > halo[2] + 0.3


def check_sprite(name, sprite, rgba, problems):
    _fades_out(name, rgba, problems)
    if not SPRITE_SHAPES[sprite](lambda radius: _radial(rgba, radius), rgba):
        problems.append(f"{name}: does not have the shape of the {sprite}")


def check_ring(name, rgba, problems):
    if not np.all(rgba == rgba[:1]):
        problems.append(f"{name}: the bands do not run across the ring (rows differ)")
    alpha = rgba[0, :, 3]
    light = alpha * rgba[0, :, :3].mean(axis=-1)
    outer, inner = alpha[: len(alpha) // 2], alpha[len(alpha) // 2:]
    gap = light[len(light) // 8: 7 * len(light) // 8].min()
    if not (gap < 0.3 * light.max() and alpha.max() > 0.6):
        problems.append(f"{name}: no dark division between bright bands")
    if not (outer.mean() > 0 and inner.mean() > 0):
        problems.append(f"{name}: a side of the ring is empty")


def check_ring_over_saturn(name, ring_rgba, saturn_rgb, problems):
    """The ring and the planet share a material and a light, so where the ring crosses
    the disc only its own contrast shows it there: bright bands brighter than the
    disc, dark divisions darker."""
    rows = saturn_rgb.shape[0]
    colour = np.array(as_drawn.BODIES["saturn"])
    disc = saturn_rgb[rows * 3 // 10: rows * 7 // 10].reshape(-1, 3).mean(axis=0)
    alpha = ring_rgba[0, :, 3:]
    over = alpha * ring_rgba[0, :, :3] + (1 - alpha) * disc
    light = (over * colour).sum(axis=-1) / (disc * colour).sum()
    if light.max() < 1.1 or light.min() > 0.6:
        problems.append(f"{name}: hidden where it crosses Saturn (its light there runs from "
                        f"{light.min():.2f} to {light.max():.2f} of the disc's)")


def check_label(name, rgba, problems):
    _fades_out(name, rgba, problems)
    alpha = rgba[..., 3]
    text = alpha > 0.9
    height, width = alpha.shape
    if _share(text) < 0.01:
        problems.append(f"{name}: hardly any text")
        return
    rows, columns = np.nonzero(alpha > EMPTY)
    centre = ((columns.min() + columns.max()) / 2, (rows.min() + rows.max()) / 2)
    if abs(centre[0] - (width - 1) / 2) > width / 80 or abs(centre[1] - (height - 1) / 2) > height / 12:
        problems.append(f"{name}: text centred at {centre}, not in the middle")
    if rgba[text][:, :3].min() < 0.9:
        problems.append(f"{name}: the text is not white")
    if alpha[alpha > EMPTY].min() > 0.1 or not np.any((alpha > 0.05) & (alpha < 0.6)):
        problems.append(f"{name}: no anti-aliased or outlined edge")
