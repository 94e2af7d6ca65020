"""Compositing on a float RGB canvas: pictures placed by their centre, over or added."""
import numpy as np
from PIL import Image


def resized(rgba, size):
    """RGBA floats scaled to (width, height) with premultiplied alpha."""
    premultiplied = np.concatenate([rgba[..., :3] * rgba[..., 3:], rgba[..., 3:]], -1)
    channels = [np.asarray(Image.fromarray(premultiplied[..., k].astype(np.float32), "F")
                           .resize(size, Image.Resampling.BOX if size[0] < rgba.shape[1]
                                   else Image.Resampling.BILINEAR)) for k in range(4)]
    return np.stack(channels, -1)


def place(canvas, rgba, centre, additive=False, premultiplied=False):
    """Draws rgba (straight alpha unless premultiplied) centred at (x, y) on canvas."""
    height, width = rgba.shape[:2]
    left, top = int(round(centre[0] - width / 2)), int(round(centre[1] - height / 2))
    x0, y0 = max(left, 0), max(top, 0)
    x1, y1 = min(left + width, canvas.shape[1]), min(top + height, canvas.shape[0])
    if x0 >= x1 or y0 >= y1:
        return
    part = rgba[y0 - top:y1 - top, x0 - left:x1 - left]
    alpha = part[..., 3:]
    colour = part[..., :3] if premultiplied else part[..., :3] * alpha
    target = canvas[y0:y1, x0:x1]
    target[...] = target + colour if additive else target * (1 - alpha) + colour
