#!/usr/bin/env python3
"""Shows that the picture checker catches real faults: each case damages one of the
built pictures the way a wrong generator would, and the checker must name it."""
import io
import os
import struct
import unittest

import numpy as np
from PIL import Image

import encode
import image_formats
import verify_images
from verify_images import resource_script

BUILT_IMAGES = os.environ["ORBIVANE_BUILT_IMAGES"]


def jpeg_bytes(rgb, **options):
    out = io.BytesIO()
    Image.fromarray(rgb, "RGB" if rgb.ndim == 3 else "L").save(out, "JPEG", quality=90, **options)
    return out.getvalue()


def decoded(data):
    return np.asarray(Image.open(io.BytesIO(data)).convert("RGB"))


def tga_bytes(rgba, kind=2):
    if kind == encode.TGA_RLE:
        return encode.tga(rgba, kind)
    header = struct.pack("<BBBHHBHHHHBB", 0, 0, kind, 0, 0, 0, 0, 0,
                         rgba.shape[1], rgba.shape[0], 32, 0x28)   # top row first
    return header + rgba[..., [2, 1, 0, 3]].tobytes()


def tga_pixels(data):
    return np.rint(image_formats.tga(data)[1] * 255).astype(np.uint8)


def mirror_face(data):
    return jpeg_bytes(decoded(data)[:, ::-1].copy(), subsampling=0)


def half_map(data):
    rgb = decoded(data)
    return jpeg_bytes(np.repeat(rgb[:, : rgb.shape[1] // 2], 2, axis=1), subsampling=0)


def pinched_pole(data):
    rgb = decoded(data).copy()
    rgb[0] = rgb[rgb.shape[0] // 2]
    return jpeg_bytes(rgb, subsampling=0)


def opaque_corner(data):
    rgba = tga_pixels(data)
    rgba[:2, :2] = 255
    return tga_bytes(rgba)


def radial_sprite(size, shape):
    """A white sprite whose alpha is shape(r), r = 1 at the half-width."""
    t = (np.arange(size) + 0.5) / size * 2 - 1
    r = np.hypot(*np.meshgrid(t, t))
    rgba = np.ones((size, size, 4))
    rgba[..., 3] = np.where(r < 0.9, shape(r), 0)
    return tga_bytes(np.rint(rgba * 255).astype(np.uint8), kind=10)


def hard_white_disc(data):
    """The Sun glow with a white disc of even light pasted over its core."""
    rgba = tga_pixels(data)
    t = np.arange(rgba.shape[0]) + 0.5 - rgba.shape[0] / 2
    disc = np.hypot(*np.meshgrid(t, t)) < rgba.shape[0] * 0.06
    rgba[disc] = 255
    return tga_bytes(rgba, kind=10)


def natural_land(data):
    """The Earth with its land's blue raised to its green, as natural colours have it."""
    rgb = decoded(data).copy()
    rgb[..., 2] = np.maximum(rgb[..., 2], rgb[..., 1])
    return jpeg_bytes(rgb, subsampling=0)


def hazy(data):
    """The Sun glow under a wide orange haze, which lifts the sky round the Sun."""
    rgba = tga_pixels(data).astype(float)
    t = (np.arange(rgba.shape[0]) + 0.5) / rgba.shape[0] * 2 - 1
    r = np.hypot(*np.meshgrid(t, t))
    haze = 255 * 0.35 * np.exp(-r / 0.2) * (r < 0.8)
    rgba[..., :3] = np.where((rgba[..., 3] == 0)[..., None], (255, 140, 50), rgba[..., :3])
    rgba[..., 3] = np.maximum(rgba[..., 3], haze)
    return tga_bytes(np.rint(rgba).astype(np.uint8), kind=10)


def washed_out(data):
    """The map with its contrast cut to a tenth round its mean colour."""
    rgb = decoded(data).astype(float)
    mean = rgb.reshape(-1, 3).mean(axis=0)
    return jpeg_bytes(np.rint(mean + 0.1 * (rgb - mean)).astype(np.uint8), subsampling=0)


def ring_like_saturn(data):
    """The ring in the colour of Saturn's disc, its alpha kept."""
    rgba = tga_pixels(data)
    rgba[..., :3] = decoded(picture("DDS", 145)).reshape(-1, 3).mean(axis=0)
    return tga_bytes(rgba)


def shifted_label(data):
    return tga_bytes(np.roll(tga_pixels(data), 48, axis=1))


# (what is damaged, how, words the checker's report must contain)
FAULTS = (
    (("DDS", 110), mirror_face, "seam between"),
    (("DDS", 157), mirror_face, "seam between"),
    (("DDS", 148), half_map, "seam at the wrap"),
    (("DDS", 148), natural_land, "turns violet"),
    (("DDS", 150), pinched_pole, "north pole is pinched"),
    (("DDS", 146), lambda data: picture("DDS", 147), "does not look like Jupiter"),
    (("DDS", 138), lambda data: picture("DDS", 144), "does not look like Neptune"),
    (("DDS", 113), lambda data: jpeg_bytes(decoded(data), progressive=True), "not baseline"),
    (("DDS", 145), lambda data: jpeg_bytes(decoded(data)[..., 0]), "1 components"),
    (("DDS", 135), lambda data: jpeg_bytes(decoded(data)[:128]), "needs 512 x 256"),
    (("DDS", 141), lambda data: tga_bytes(tga_pixels(data)), "type 2, needs 10"),
    (("DDS", 143), lambda data: data[:-40], "cut short"),
    (("DDS", 137), opaque_corner, "of the border"),
    (("DDS", 179), lambda data: picture("DDS", 137), "shape of the dust"),
    (("DDS", 142), lambda data: picture("DDS", 137), "shape of the flare circle"),
    # A drawn outline instead of a lens ghost: a thin bright ring, nearly empty inside.
    (("DDS", 142), lambda data: radial_sprite(128, lambda r: 0.05 + 0.4 * np.exp(-((r - 0.74) / 0.03) ** 2)),
     "shape of the flare circle"),
    # A burst with a flat white top.
    (("DDS", 143), lambda data: radial_sprite(512, lambda r: np.clip(1.3 - 4 * r, 0, 1)),
     "shape of the flare burst"),
    (("DDS", 141), hard_white_disc, "shape of the Sun glow"),
    (("DDS", 141), hazy, "shape of the Sun glow"),
    # A lens ghost bright enough to read as a smudge in the dark.
    (("DDS", 142), lambda data: radial_sprite(128, lambda r: 0.2 * (1 - np.clip((r - 0.3) / 0.5, 0, 1))),
     "shape of the flare circle"),
    # A wide haze round the planet instead of a rim of light.
    (("DDS", 137), lambda data: radial_sprite(128, lambda r: 0.32 * np.exp(-(np.maximum(r - 0.7, 0) / 0.15) ** 2)),
     "shape of the planet glow"),
    (("DDS", 151), lambda data: tga_bytes(np.rot90(tga_pixels(data)).copy()), "rows differ"),
    (("DDS", 151), ring_like_saturn, "hidden where it crosses Saturn"),
    (("DDS", 144), washed_out, "flat in the saver's light"),
    (("DDS", 145), washed_out, "flat in the saver's light"),
    (("DDS", 197), shifted_label, "not in the middle"),
    (("DDS", 195), lambda data: picture("DDS", 194), "same picture as"),
    (("BITMAP", 153), lambda data: picture("BITMAP", 165), "needs 218 x 289"),
)


def picture(kind, number):
    return BUILT[(kind, number)]


BUILT = verify_images.Pictures.built(BUILT_IMAGES, resource_script.image_resources(verify_images.RESOURCES_DIR)).files


class CheckerFindsFaultsTest(unittest.TestCase):
    def test_the_built_pictures_pass(self):
        self.assertEqual(verify_images.check_all(verify_images.Pictures(BUILT)), [])

    def test_each_fault_is_named(self):
        for key, damage, words in FAULTS:
            with self.subTest(picture=key, expected=words):
                files = dict(BUILT)
                files[key] = damage(files[key])
                problems = verify_images.check_all(verify_images.Pictures(files))
                named = [p for p in problems if words in p]
                self.assertTrue(named, problems)

    def test_the_denser_sky_must_be_denser(self):
        files = dict(BUILT)
        for plain, dense in zip(verify_images.SKY, verify_images.STARS):
            files[("DDS", dense)] = BUILT[("DDS", plain)]
        problems = verify_images.check_all(verify_images.Pictures(files))
        self.assertTrue([p for p in problems if "not visibly denser" in p], problems)

    def test_a_sky_without_the_milky_way_is_named(self):
        files = dict(BUILT)
        for number in verify_images.SKY:
            faint = np.clip(decoded(BUILT[("DDS", number)]).astype(int) - 40, 0, 255)
            files[("DDS", number)] = jpeg_bytes(faint.astype(np.uint8), subsampling=0)
        problems = verify_images.check_all(verify_images.Pictures(files))
        self.assertTrue([p for p in problems if "plain sky: the Milky Way shows on" in p],
                        problems)

    def test_a_missing_picture_is_named(self):
        files = dict(BUILT)
        del files[("DDS", 201)]
        problems = verify_images.check_all(verify_images.Pictures(files))
        self.assertTrue([p for p in problems if p.startswith("DDS 201: missing")], problems)


if __name__ == "__main__":
    unittest.main()
