"""A lit globe drawn from a sphere map, as the saver's sphere shows it: for the
dialog pictures and the contact sheet."""
import numpy as np

LIGHT = np.array([-0.55, 0.35, -0.76])
AMBIENT = 0.12
SUPERSAMPLE = 3


def plain_light(lit):
    return (AMBIENT + (1 - AMBIENT) * lit)[..., None]


def render(surface, size, tilt=0.4, turn=0.0, light=LIGHT, shade=plain_light):
    """RGBA floats of a globe of `size` pixels seen from -Z, north tilted to the right;
    `shade` turns the cosine of the light's angle into the colour the map is multiplied by."""
    n = size * SUPERSAMPLE
    t = (np.arange(n) + 0.5) / n * 2 - 1
    x, y = np.meshgrid(t, -t)
    inside = x * x + y * y < 1
    z = -np.sqrt(np.clip(1 - x * x - y * y, 0, 1))
    light = np.asarray(light) / np.linalg.norm(light)
    lit = np.clip(x * light[0] + y * light[1] + z * light[2], 0, 1)
    c, s = np.cos(tilt), np.sin(tilt)
    bx, by = c * x + s * y, -s * x + c * y            # undo the axial tilt
    c, s = np.cos(turn), np.sin(turn)
    bx, bz = c * bx - s * z, s * bx + c * z           # the planet's spin
    theta = np.mod(np.arctan2(bx, bz), 2 * np.pi)
    rows, columns = surface.shape[:2]
    column = np.minimum(((1 - theta / (2 * np.pi)) * columns).astype(int), columns - 1)
    row = np.minimum((np.arccos(np.clip(by, -1, 1)) / np.pi * rows).astype(int), rows - 1)
    rgb = surface[row, column] * shade(lit)
    rgba = np.concatenate([rgb * inside[..., None], inside[..., None].astype(float)], axis=-1)
    return rgba.reshape(size, SUPERSAMPLE, size, SUPERSAMPLE, 4).mean(axis=(1, 3))
