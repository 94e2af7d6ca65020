"""Small blending helpers shared by the image modules."""
import numpy as np


def smoothstep(edge0, edge1, x):
    t = np.clip((x - edge0) / (edge1 - edge0), 0.0, 1.0)
    return t * t * (3 - 2 * t)


def mix(a, b, t):
    """Colour a where t = 0, b where t = 1; t is (...) and the colours broadcast."""
    t = np.asarray(t)[..., None]
    return np.asarray(a) * (1 - t) + np.asarray(b) * t


def ramp(t, stops):
    """Colour along a list of (position, colour) stops, positions rising."""
    positions = np.array([p for p, _ in stops])
    colours = np.array([c for _, c in stops], dtype=float)
    t = np.clip(t, positions[0], positions[-1])
    return np.stack([np.interp(t, positions, colours[:, k]) for k in range(3)], axis=-1)
