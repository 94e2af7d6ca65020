"""The configuration dialog's two pictures, in the style of the flight: a portrait of
the solar system (the Sun's glow, a ringed planet, stars) and a small planet emblem
that reads as a button, for the home-page link."""
import numpy as np
from PIL import Image, ImageDraw, ImageFont

import globe
import labels
import ring
import sprites
import surfaces_giants
import surfaces_rocky
from canvas import place, resized
from geometry import sphere_directions

SEED = 153
PORTRAIT = (218, 289)
EMBLEM = (54, 96)
STAR_COUNT = 260
SPACE = (0.01, 0.012, 0.03)
MAP_SIZE = (256, 128)
RING_TILT = 0.25
RING_FLATTENING = 0.30              # the ring seen from a little above
RING_INNER = 1.2 / 1.8              # Saturn's ring: inner over outer radius
PLANET_SHARE = 0.46                 # the globe's width over the ring's
EARTH_GLOW = (0.25, 0.45, 1.0)      # the program tints the white glow by the planet's colour


def _stars(canvas, rng, count):
    height, width = canvas.shape[:2]
    for _ in range(count):
        x, y = rng.randint(width), rng.randint(height)
        light = 0.25 + 0.75 * rng.uniform() ** 6
        tint = np.array((0.85, 0.9, 1.0)) if rng.uniform() < 0.6 else np.array((1.0, 0.92, 0.78))
        canvas[y, x] += light * tint


def _earth_glow(size):
    """The planet glow as the program draws it round the Earth: premultiplied RGBA."""
    glow = resized(sprites.render(sprites.planet_glow, 128), (size, size))
    glow[..., :3] *= EARTH_GLOW
    return glow


def _surface(body):
    return np.clip(body(sphere_directions(*MAP_SIZE)), 0, 1)


def _ringed_planet(size):
    """Saturn seen a little from above: the far half of the ring behind the globe,
    the near half in front. RGBA floats, straight alpha."""
    planet = globe.render(_surface(surfaces_giants.saturn), int(size * PLANET_SHARE),
                          tilt=RING_TILT)
    t = (np.arange(size) + 0.5) / size * 2 - 1
    x, y = np.meshgrid(t, t)
    c, s = np.cos(RING_TILT), np.sin(RING_TILT)
    along, across = c * x + s * y, (-s * x + c * y) / RING_FLATTENING
    u = (1.0 - np.hypot(along, across)) / (1.0 - RING_INNER)   # outer edge 0, inner edge 1
    colour, alpha = ring.sample(np.clip(u, 0, 1).ravel())
    alpha = alpha.reshape(u.shape) * ((u >= 0) & (u <= 1))
    ring_rgba = np.concatenate([colour.reshape(u.shape + (3,)), alpha[..., None]], -1)
    layers = (ring_rgba * (across < 0)[..., None],
              np.pad(planet, _centre_pad(planet.shape, (size, size))),
              ring_rgba * (across >= 0)[..., None])
    painted = np.zeros((size, size, 3))
    coverage = np.zeros((size, size, 1))
    for layer in layers:
        painted = painted * (1 - layer[..., 3:]) + layer[..., :3] * layer[..., 3:]
        coverage = coverage + layer[..., 3:] * (1 - coverage)
    colour = np.divide(painted, coverage, out=np.zeros_like(painted), where=coverage > 0)
    return np.concatenate([colour, coverage], -1)


def _centre_pad(shape, target):
    top, left = (target[0] - shape[0]) // 2, (target[1] - shape[1]) // 2
    return ((top, target[0] - shape[0] - top), (left, target[1] - shape[1] - left), (0, 0))


def portrait():
    """RGB floats, 218 x 289: the Sun's glow above, Saturn below, the Earth between."""
    width, height = PORTRAIT
    canvas = np.zeros((height, width, 3)) + SPACE
    _stars(canvas, np.random.RandomState(SEED), STAR_COUNT)
    place(canvas, resized(sprites.render(sprites.sun_glow, 512), (300, 300)), (40, 40),
          additive=True, premultiplied=True)
    place(canvas, _earth_glow(40), (150, 118), additive=True, premultiplied=True)
    place(canvas, globe.render(_surface(surfaces_rocky.earth), 26), (150, 118))
    place(canvas, resized(_ringed_planet(240), (200, 200)), (112, 212))
    return np.clip(canvas, 0, 1)


def emblem():
    """RGB floats, 54 x 96: a bevelled button holding a glowing planet and "www"."""
    width, height = EMBLEM
    canvas = np.zeros((height, width, 3)) + SPACE
    _stars(canvas, np.random.RandomState(SEED + 12), 30)
    place(canvas, _earth_glow(56), (27, 38), additive=True, premultiplied=True)
    place(canvas, globe.render(_surface(surfaces_rocky.earth), 38), (27, 38))
    image = Image.fromarray((np.clip(canvas, 0, 1) * 255).astype(np.uint8), "RGB")
    draw = ImageDraw.Draw(image)
    draw.rounded_rectangle((0, 0, width - 1, height - 1), radius=7, outline=(150, 170, 210),
                           width=2)
    draw.text((width / 2, 80), "www", fill=(225, 232, 250), anchor="mm",
              font=ImageFont.truetype(labels.FONT, 12))
    return np.asarray(image, dtype=float) / 255
