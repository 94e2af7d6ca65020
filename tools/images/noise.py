"""Seeded 3D gradient noise, evaluated on whole arrays of points.

The lattice is fixed by the seed alone (numpy's legacy RandomState, whose stream
never changes), so the same seed gives the same values on every run. Sampling in
3D on the unit sphere keeps maps seamless at the wrap and unpinched at the poles.
"""
import numpy as np

LATTICE = 256


class Noise:
    def __init__(self, seed):
        rng = np.random.RandomState(seed)
        self.permutation = np.tile(rng.permutation(LATTICE), 2)
        gradients = rng.normal(size=(LATTICE, 3))
        gradients /= np.linalg.norm(gradients, axis=1, keepdims=True)
        self.gradients = gradients.astype(np.float32)

    def _hash(self, x, y, z):
        p = self.permutation
        return p[p[p[x] + y] + z]

    def __call__(self, points):
        """Noise in about [-1, 1] at points of shape (..., 3)."""
        points = np.asarray(points, dtype=np.float32)
        cell = np.floor(points)
        offset = points - cell
        cell = cell.astype(np.int32) & (LATTICE - 1)
        fade = offset * offset * offset * (offset * (offset * 6 - 15) + 10)
        p, g = self.permutation, self.gradients
        x, y, z = (offset[..., axis] for axis in range(3))
        planes = []
        for dx in (0, 1):
            hx = p[cell[..., 0] + dx]
            rows = []
            for dy in (0, 1):
                hxy = p[hx + cell[..., 1] + dy]
                ends = []
                for dz in (0, 1):
                    grad = g[p[hxy + cell[..., 2] + dz]]
                    ends.append(grad[..., 0] * (x - dx) + grad[..., 1] * (y - dy)
                                + grad[..., 2] * (z - dz))
                rows.append(ends[0] + fade[..., 2] * (ends[1] - ends[0]))
            planes.append(rows[0] + fade[..., 1] * (rows[1] - rows[0]))
        return (planes[0] + fade[..., 0] * (planes[1] - planes[0])) * 1.6

    def fbm(self, points, octaves, lacunarity=2.0, gain=0.5):
        """Fractal sum of octaves, scaled back to about [-1, 1]."""
        total, amplitude, norm = 0.0, 1.0, 0.0
        for octave in range(octaves):
            total = total + amplitude * self(points * lacunarity ** octave + 17.0 * octave)
            norm += amplitude
            amplitude *= gain
        return total / norm

    def warped(self, points, octaves, warp):
        """fBm of points pushed about by three further noise fields: swirled shapes."""
        shift = np.stack([self.fbm(points + 31.0 * (axis + 1), 3) for axis in range(3)], axis=-1)
        return self.fbm(points + warp * shift, octaves)
