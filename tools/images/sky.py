"""The night sky as one function of direction, sampled onto the six sky box faces.

Stars are points on the sphere with a steep brightness law (many faint, few bright),
tinted blue-white to orange, drawn with a point spread measured in angle, so a star
on a face edge lands on both faces alike. Under them a faint Milky Way follows one
great circle, with a brighter bulge and dark dust lanes. Seeded: the same seeds
always give the same sky."""
import numpy as np

from geometry import (face_frame, face_lattice, face_normal, face_points, lattice_to_texels,
                      normalised)
from noise import Noise

FACE_SIZE = 512
TEXEL_ANGLE = 2.0 / FACE_SIZE      # angle of one texel at a face's centre

NORMAL_STARS = (108, 5200, 1.0)   # (seed, count, brightness) of the plain sky
EXTRA_STARS = (154, 14000, 0.6)   # fainter stars added on top for the denser "Stars" sky
BAND_STAR_SHARE = 0.35            # share of stars crowded toward the Milky Way

BRIGHTNESS_SLOPE = 1.35           # N(brighter than F) falls as F ** -slope
FAINTEST = 0.10
BRIGHTEST = 7.0
STAR_SPREAD = 0.50                # point spread sigma, texels
HALO_FROM = 1.8                   # stars at least this bright get a soft halo
HALO_SPREAD = 2.4
HALO_SHARE = 0.05
# (weight, colour) of star tints, hot to cool.
TINTS = ((0.18, (0.72, 0.80, 1.00)), (0.30, (0.88, 0.92, 1.00)), (0.27, (1.00, 1.00, 1.00)),
         (0.15, (1.00, 0.93, 0.78)), (0.10, (1.00, 0.80, 0.58)))

GALACTIC_POLE = normalised(np.array([0.42, 0.74, -0.52]))
GALACTIC_CENTRE = normalised(np.cross(GALACTIC_POLE, [0.0, 0.0, 1.0]))
BAND_WIDTH = 0.20                 # radians, half-width of the glow
BAND_LIGHT = (0.150, 0.155, 0.185)
BULGE_LIGHT = (0.120, 0.100, 0.075)
BULGE_SIZE = 0.45
GRAIN = 0.35                      # star clouds: the band's light is mottled finely
LANE_WIDTH = 0.07
LANE_DEPTH = 0.85
MILKY_WAY_SEED = 110
MILKY_WAY_CELLS = 256             # the glow is smooth: sampled coarsely, then resampled


def milky_way(directions):
    """Faint band light at unit directions (..., 3), rgb."""
    noise = Noise(MILKY_WAY_SEED)
    height = directions @ GALACTIC_POLE
    clouds = 0.55 + 0.45 * np.clip(noise.warped(directions * 3.0, 5, 0.6) * 2.2, -1, 1)
    clouds *= 1 + GRAIN * np.clip(noise.fbm(directions * 40.0 + 3.0, 3) * 3.0, -1, 1)
    band = np.exp(-(height / BAND_WIDTH) ** 2) * clouds
    bulge = np.exp(-(np.arccos(np.clip(directions @ GALACTIC_CENTRE, -1, 1)) / BULGE_SIZE) ** 2)
    lane_path = height + 0.05 * noise.fbm(directions * 2.0 + 5.0, 4)
    lanes = np.exp(-(lane_path / LANE_WIDTH) ** 2)
    filaments = 1 - np.abs(noise.fbm(directions * 7.0 + 9.0, 5)) * 5.0
    lanes *= np.clip(filaments, 0, 1)
    light = band[..., None] * BAND_LIGHT + (bulge * clouds)[..., None] * BULGE_LIGHT
    return light * (1 - LANE_DEPTH * np.clip(lanes, 0, 1))[..., None]


def star_catalogue(seed, count, dimming):
    """(directions, brightness, colours) of seeded stars, their light scaled by dimming."""
    rng = np.random.RandomState(seed)
    directions = normalised(rng.normal(size=(count, 3)))
    crowded = rng.uniform(size=count) < BAND_STAR_SHARE
    height = np.clip(rng.normal(0, 0.22, size=count), -0.9, 0.9)
    towards_plane = directions - (directions @ GALACTIC_POLE)[:, None] * GALACTIC_POLE
    towards_plane = normalised(towards_plane)
    in_band = towards_plane * np.sqrt(1 - height ** 2)[:, None] + height[:, None] * GALACTIC_POLE
    directions = np.where(crowded[:, None], in_band, directions)
    brightness = FAINTEST * rng.uniform(1e-6, 1, size=count) ** (-1 / BRIGHTNESS_SLOPE)
    brightness = np.minimum(brightness, BRIGHTEST) * dimming
    weights = np.array([w for w, _ in TINTS])
    tint = rng.choice(len(TINTS), size=count, p=weights / weights.sum())
    return directions, brightness, np.array([c for _, c in TINTS])[tint]


def merge(*catalogues):
    return tuple(np.concatenate(parts) for parts in zip(*catalogues))


def _splat(image, texel_directions, stars, spread, share, reach):
    """Adds the stars' spread light to one face; texel_directions is (size, size, 3)."""
    directions, brightness, colours, columns, rows = stars
    size = image.shape[0]
    steps = np.arange(-reach, reach + 1)
    x = np.rint(columns)[:, None, None].astype(int) + steps[None, None, :]
    y = np.rint(rows)[:, None, None].astype(int) + steps[None, :, None]
    x, y = np.broadcast_arrays(x, y)
    inside = (x >= 0) & (x < size) & (y >= 0) & (y < size)
    star = np.broadcast_to(np.arange(len(brightness))[:, None, None], x.shape)[inside]
    x, y = x[inside], y[inside]
    apart = np.linalg.norm(texel_directions[y, x] - directions[star], axis=-1) / TEXEL_ANGLE
    light = share * brightness[star] * np.exp(-0.5 * (apart / spread) ** 2)
    np.add.at(image, (y, x), light[:, None] * colours[star])


def _stars_near_face(face, stars, margin):
    """The stars whose light can reach the face, with their texel coordinates."""
    directions, brightness, colours = stars
    origin, u_axis, v_axis = face_frame(face)
    facing = directions @ face_normal(face)
    keep = facing > 0.3
    projected = directions[keep] / facing[keep, None] - origin
    u = projected @ u_axis / (u_axis @ u_axis)
    v = projected @ v_axis / (v_axis @ v_axis)
    columns, rows = u * FACE_SIZE - 0.5, v * FACE_SIZE - 0.5
    near = ((columns > -margin) & (columns < FACE_SIZE + margin)
            & (rows > -margin) & (rows < FACE_SIZE + margin))
    return (directions[keep][near], brightness[keep][near], colours[keep][near],
            columns[near], rows[near])


def render_face(face, stars):
    """One sky face as rgb floats in [0, 1], row 0 at v = 0."""
    texel_directions = normalised(face_points(face, FACE_SIZE))
    light = lattice_to_texels(milky_way(normalised(face_lattice(face, MILKY_WAY_CELLS))),
                              FACE_SIZE)
    # Windows in texels: wide enough for the spreads where a texel is smallest in angle,
    # at the face's corners, so a star near an edge lights both faces alike.
    near = _stars_near_face(face, stars, margin=16)
    _splat(light, texel_directions, near, STAR_SPREAD, 1.0, reach=4)
    bright = near[1] >= HALO_FROM
    _splat(light, texel_directions, tuple(part[bright] for part in near),
           HALO_SPREAD, HALO_SHARE, reach=12)
    return 1 - np.exp(-light)


def skies():
    """(plain stars, dense stars) catalogues: the dense sky holds every plain star."""
    plain = star_catalogue(*NORMAL_STARS)
    return plain, merge(plain, star_catalogue(*EXTRA_STARS))
