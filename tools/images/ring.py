"""The ring texture: bands across the ring, u = 0 at the outer edge and u = 1 at the
inner edge, the same all the way round (v). Modelled on Saturn's rings from the
outside in: the A ring with the Encke gap, the Cassini division, the bright B ring
and the faint C ring."""
import numpy as np

from noise import Noise

SEED = 151
SIZE = 64
# (u where the band starts, its colour, its alpha), outer edge first. The ring and
# Saturn are lit alike, so where the ring crosses the disc only its own contrast
# shows it: the B ring is brighter than the planet, and the gaps are dark and nearly
# opaque (as the ring's shadow on the disc looks), not clear.
BANDS = (
    (0.00, (0.86, 0.81, 0.71), 0.72),   # A ring
    (0.07, (0.22, 0.20, 0.18), 0.55),   # Encke gap
    (0.10, (0.88, 0.83, 0.73), 0.78),   # A ring, inner part
    (0.26, (0.14, 0.13, 0.12), 0.70),   # Cassini division
    (0.33, (1.00, 0.97, 0.88), 0.96),   # B ring
    (0.72, (0.50, 0.47, 0.42), 0.45),   # C ring
)
EDGE_FADE = 0.04
FINE_STRUCTURE = 0.18


def sample(u):
    """(rgb, alpha) at positions u across the ring."""
    starts = np.array([band[0] for band in BANDS])
    index = np.searchsorted(starts, u, side="right") - 1
    colour = np.array([band[1] for band in BANDS])[index]
    alpha = np.array([band[2] for band in BANDS])[index]
    ripple = Noise(SEED)(np.stack([u * 40, np.zeros_like(u), np.zeros_like(u)], -1))
    alpha = alpha * (1 + FINE_STRUCTURE * ripple)
    colour = colour * (1 + 0.5 * FINE_STRUCTURE * ripple)[:, None]
    edges = np.minimum(u, 1 - u)
    alpha = alpha * np.clip(edges / EDGE_FADE, 0, 1)
    return np.clip(colour, 0, 1), np.clip(alpha, 0, 1)


def render():
    u = (np.arange(SIZE) + 0.5) / SIZE
    rgb, alpha = sample(u)
    column = np.concatenate([rgb, alpha[:, None]], axis=-1)
    return np.broadcast_to(column[None, :, :], (SIZE, SIZE, 4)).copy()
