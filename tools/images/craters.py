"""Crater fields on sphere maps: a height map from seeded craters, and the shading a
low sun from the west would give it, so the bowls read as bowls."""
import numpy as np

SIZE_SLOPE = 1.8          # many small craters, few large ones


def heights(directions, seed, count, smallest, largest):
    """Height map (rows, columns) of `count` craters with angular radii in a range."""
    rng = np.random.RandomState(seed)
    centres = rng.normal(size=(count, 3))
    centres /= np.linalg.norm(centres, axis=1, keepdims=True)
    radii = smallest * (1 - rng.uniform(size=count) * (1 - (smallest / largest) ** SIZE_SLOPE)) \
        ** (-1 / SIZE_SLOPE)
    rows = directions.shape[0]
    row_latitude = np.pi / 2 - (np.arange(rows) + 0.5) / rows * np.pi
    height = np.zeros(directions.shape[:2])
    for centre, radius in zip(centres, radii):
        centre_latitude = np.arcsin(centre[1])
        band = np.flatnonzero(np.abs(row_latitude - centre_latitude) < 2.2 * radius)
        distance = np.arccos(np.clip(directions[band] @ centre, -1, 1)) / radius
        bowl = np.where(distance < 1, distance ** 2 - 1, 0.0)
        rim = 0.35 * np.exp(-((distance - 1) / 0.18) ** 2)
        ejecta = 0.08 * np.exp(-np.maximum(distance - 1, 0) * 2.5) * (distance >= 1)
        height[band] += (bowl + rim + ejecta) * radius ** 0.6
    return height


def shading(height, strength):
    """Brightness factor from the east-west slope, seamless across the map's wrap."""
    rows, columns = height.shape
    cos_latitude = np.maximum(np.sin((np.arange(rows) + 0.5) / rows * np.pi), 0.25)
    slope = (np.roll(height, -1, axis=1) - np.roll(height, 1, axis=1)) / cos_latitude[:, None]
    return np.clip(1 + strength * slope * columns / 512, 0.35, 1.6)
