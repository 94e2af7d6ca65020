"""Camera-facing sprites: the planet glow, the Sun's glow, the two flare shapes and the
dust particle. Each is a pure function of the position in the sprite's square
[-1, 1] x [-1, 1]; every alpha reaches 0 well inside the border, so no square edge
ever shows. The program tints the planet glow, the flares and the dust by their
materials, so those are white and carry their shape in alpha."""
import numpy as np

from blend import smoothstep
from noise import Noise

SEED = 137
FADE_OUT = (0.80, 0.94)        # every sprite is gone beyond this radius

PLANET_GLOW = dict(inner=0.60, outer=0.93, strength=0.85)
SUN_CORE = (1.0, 1.0, 0.97)
SUN_HALO = (1.0, 0.80, 0.42)
SUN_RIM = (1.0, 0.50, 0.16)
SUN_RAY_COUNTS = (7, 12, 19)
# The flares add their light (their blend takes the destination as it is), so
# they stay faint: at full strength they would wash the screen out round the Sun.
FLARE_CIRCLE = dict(radius=0.74, width=0.03, fill=0.10, peak=0.45)
FLARE_RAYS = 96
DUST_RADIUS = 0.22


def grid(size):
    t = (np.arange(size) + 0.5) / size * 2 - 1
    return np.meshgrid(t, t)


def window(r):
    return 1 - smoothstep(*FADE_OUT, r)


def white(alpha):
    return np.ones(alpha.shape + (3,)), alpha


def planet_glow(x, y):
    """An even ring of light round the planet's disc (the planet covers r < 0.71)."""
    r = np.hypot(x, y)
    g = PLANET_GLOW
    fall = 1 - smoothstep(g["inner"], g["outer"], r)
    return white(g["strength"] * fall ** 1.8 * window(r))


def sun_glow(x, y):
    """A white core in a yellow-orange halo, with a few faint rays."""
    r = np.hypot(x, y)
    angle = np.arctan2(y, x)
    core = np.exp(-(r / 0.06) ** 2)
    halo = 0.95 * np.exp(-r / 0.11) + 0.40 * np.exp(-r / 0.28)
    rays = sum(np.abs(np.cos(count * angle / 2 + count)) ** 40 for count in SUN_RAY_COUNTS)
    rays = 0.09 * rays * np.exp(-r / 0.30) * smoothstep(0.03, 0.12, r)
    alpha = np.clip(core + halo + rays, 0, 1) * window(r)
    warm = smoothstep(0.02, 0.55, r)[..., None]
    halo_colour = np.array(SUN_HALO) + (np.array(SUN_RIM) - SUN_HALO) * warm
    core_weight = core[..., None]
    rgb = np.array(SUN_CORE) * core_weight + halo_colour * (1 - core_weight)
    return rgb, alpha


def flare_circle(x, y):
    """A thin soft circle with a faint veil inside it."""
    r = np.hypot(x, y)
    c = FLARE_CIRCLE
    ring = np.exp(-((r - c["radius"]) / c["width"]) ** 2)
    veil = c["fill"] * (1 - smoothstep(0.2, c["radius"], r))
    return white(c["peak"] * np.clip(ring + veil, 0, 1) * window(r))


def flare_burst(x, y):
    """A bright centre with many thin rays of random length and strength."""
    rng = np.random.RandomState(SEED)
    r = np.hypot(x, y)
    angle = np.arctan2(y, x)
    rays = np.zeros_like(r)
    for _ in range(FLARE_RAYS):
        direction = rng.uniform(-np.pi, np.pi)
        reach = rng.uniform(0.35, 0.9)
        width = rng.uniform(0.003, 0.010)
        strength = rng.uniform(0.08, 0.35)
        offset = np.angle(np.exp(1j * (angle - direction)))
        across = np.abs(offset) * np.maximum(r, 0.02)
        rays += strength * np.exp(-(across / width) ** 2) * (1 - smoothstep(0.0, reach, r)) ** 2
    shimmer = 0.5 + 0.5 * Noise(SEED).fbm(np.stack([x * 6, y * 6, np.zeros_like(x)], -1), 3)
    core = np.exp(-(r / 0.05) ** 2) + 0.25 * np.exp(-r / 0.09)
    return white(np.clip(core + rays * (0.6 + 0.4 * shimmer), 0, 1) * window(r))


def dust(x, y):
    """A small bright dot."""
    r = np.hypot(x, y)
    return white(np.clip(np.exp(-(r / DUST_RADIUS) ** 2) * 1.15, 0, 1) * window(r))


def render(sample, size):
    """RGBA floats in [0, 1], top row first; colour under alpha 0 carries nothing."""
    rgb, alpha = sample(*grid(size))
    return np.concatenate([rgb, alpha[..., None]], axis=-1)
