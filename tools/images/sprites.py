"""Camera-facing sprites: the planet glow, the Sun's glow, the two flare shapes and the
dust particle. Each is a pure function of the position in the sprite's square
[-1, 1] x [-1, 1]; every alpha reaches 0 well inside the border, so no square edge
ever shows. The program tints the planet glow, the flares and the dust by their
materials, so those are white and carry their shape in alpha."""
import numpy as np

from blend import mix, smoothstep

SEED = 137
FADE_OUT = (0.80, 0.94)        # every sprite is gone beyond this radius

# Light that hugs the disc's edge (the disc covers r < 0.69 to 0.76, by body) and
# is gone soon after: a rim of light in the glow's colour, not a coloured ring.
PLANET_GLOW = dict(limb=0.69, reach=0.075, strength=0.32)
SUN_CORE = (1.0, 1.0, 0.97)
SUN_HALO = (1.0, 0.84, 0.50)
SUN_RIM = (1.0, 0.55, 0.20)
SUN_CORE_RADIUS = 0.055        # the Sun itself: 10 of the glow's 200 units
# A bright corona close round the core that is gone 0.4 of the way out, so
# the Sun mid-screen leaves the sky round it as black as the star field.
SUN_CORONA = ((0.50, 0.045), (0.24, 0.13))     # (strength, reach) of its two parts
# The flares add their light (their blend takes the destination as it is), and
# their places and colours are the program's: a lens ghost is a faint, soft,
# even disc, so a ghost in the dark with the Sun off screen reads as nothing
# drawn, neither a ring nor a smudge.
FLARE_GHOST = dict(fade=(0.30, 0.80), peak=0.022)
FLARE_RAYS = 28
DUST_RADIUS = 0.22


def grid(size):
    t = (np.arange(size) + 0.5) / size * 2 - 1
    return np.meshgrid(t, t)


def window(r):
    return 1 - smoothstep(*FADE_OUT, r)


def white(alpha):
    return np.ones(alpha.shape + (3,)), alpha


def planet_glow(x, y):
    """Light round the planet's disc (which covers r < 0.71), fading smoothly outwards."""
    r = np.hypot(x, y)
    g = PLANET_GLOW
    beyond = np.maximum(r - g["limb"], 0)
    return white(g["strength"] * np.exp(-(beyond / g["reach"]) ** 2) * window(r))


def sun_glow(x, y):
    """A white core that shades into a yellow, then orange corona close round it."""
    r = np.hypot(x, y)
    core = np.exp(-(r / SUN_CORE_RADIUS) ** 2)
    (inner, inner_reach), (outer, outer_reach) = SUN_CORONA
    halo = inner * np.exp(-r / inner_reach) + outer * np.exp(-(r / outer_reach) ** 2)
    alpha = np.clip(core + halo, 0, 1) * window(r)
    warm = smoothstep(0.04, 0.25, r)
    halo_colour = mix(SUN_HALO, SUN_RIM, warm)
    return mix(halo_colour, SUN_CORE, core), alpha


def flare_circle(x, y):
    """A lens ghost: a faint even disc with a soft edge."""
    r = np.hypot(x, y)
    g = FLARE_GHOST
    return white(g["peak"] * (1 - smoothstep(*g["fade"], r)) * window(r))


def flare_burst(x, y):
    """A soft bright centre with thin rays that fade out close to it."""
    rng = np.random.RandomState(SEED)
    r = np.hypot(x, y)
    angle = np.arctan2(y, x)
    rays = np.zeros_like(r)
    for _ in range(FLARE_RAYS):
        direction = rng.uniform(-np.pi, np.pi)
        reach = rng.uniform(0.10, 0.32)
        width = rng.uniform(0.0015, 0.0035)
        strength = rng.uniform(0.10, 0.30)
        offset = np.angle(np.exp(1j * (angle - direction)))
        across = np.abs(offset) * np.maximum(r, 0.02)
        rays += strength * np.exp(-(across / width) ** 2) * np.exp(-r / reach) ** 2
    rays *= smoothstep(0.0, 0.03, r)           # the centre is the core's, not the rays'
    core = 0.50 * np.exp(-(r / 0.035) ** 2) + 0.14 * np.exp(-r / 0.06)
    return white(np.clip(core + rays, 0, 1) * window(r))


def dust(x, y):
    """A small bright dot."""
    r = np.hypot(x, y)
    return white(np.clip(np.exp(-(r / DUST_RADIUS) ** 2) * 1.15, 0, 1) * window(r))


def render(sample, size):
    """RGBA floats in [0, 1], top row first; colour under alpha 0 carries nothing."""
    rgb, alpha = sample(*grid(size))
    return np.concatenate([rgb, alpha[..., None]], axis=-1)
