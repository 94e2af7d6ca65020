#!/usr/bin/env python3
"""Checks the picture generator's geometry, encoders and determinism. The pictures'
content is checked over the built files by verify_images.py."""
import os
import unittest

import numpy as np

import encode
import geometry
import image_formats  # the checker's reader, written apart from the encoder
import make_images
import sprites

BUILT_IMAGES = os.environ.get("ORBIVANE_BUILT_IMAGES")


class GeometryTest(unittest.TestCase):
    def test_sphere_map_follows_the_sphere_builder(self):
        directions = geometry.sphere_directions(512, 256)
        self.assertGreater(directions[0, :, 1].min(), 0.99)      # v = 0: north pole
        self.assertLess(directions[-1, :, 1].max(), -0.99)
        equator = directions[128]
        for column, expected in ((0, (0, 0, 1)), (511, (0, 0, 1)),   # the seam at +Z
                                 (384, (1, 0, 0)), (128, (-1, 0, 0))):  # u = 3/4, 1/4
            with self.subTest(column=column):
                np.testing.assert_allclose(equator[column], expected, atol=0.01)

    def test_sky_faces_follow_the_sky_box_table(self):
        # (face, texel (row, column) near a corner, the cube corner it is near)
        cases = (("pos_x", (0, 0), (1, 1, 1)), ("pos_x", (511, 511), (1, -1, -1)),
                 ("neg_x", (0, 0), (-1, 1, -1)), ("pos_y", (511, 0), (-1, 1, 1)),
                 ("neg_y", (0, 0), (-1, -1, 1)), ("pos_z", (0, 511), (1, 1, 1)),
                 ("neg_z", (0, 0), (1, 1, -1)))
        for face, (row, column), corner in cases:
            with self.subTest(face=face, texel=(row, column)):
                points = geometry.face_points(geometry.FACE_NAMES.index(face), 512)
                np.testing.assert_allclose(points[row, column], corner, atol=0.01)

    def test_lattice_resampling_keeps_edge_values_on_the_edge(self):
        face = geometry.FACE_NAMES.index("pos_x")
        lattice = geometry.face_lattice(face, 8)
        texels = geometry.lattice_to_texels(lattice, 64)
        np.testing.assert_allclose(texels, geometry.face_points(face, 64), atol=1e-9)


class EncoderTest(unittest.TestCase):
    def test_tga_round_trips_plain_and_run_length(self):
        rgba = encode.to_bytes(sprites.render(sprites.flare_circle, 128))
        rgba[rgba[..., 3] == 0] = 0
        for kind in (encode.TGA_PLAIN, encode.TGA_RLE):
            with self.subTest(kind=kind):
                found, decoded = image_formats.tga(encode.tga(rgba, kind))
                self.assertEqual(found, kind)
                np.testing.assert_array_equal(encode.to_bytes(decoded), rgba)

    def test_run_length_packs_long_runs_and_raw_stretches(self):
        row = np.zeros((1, 300, 4), np.uint8)
        row[0, 140:150] = np.arange(10)[:, None]        # a raw stretch inside a long run
        data = encode.tga(row, encode.TGA_RLE)
        self.assertLess(len(data), 18 + 5 * 4 + 1 + 40)
        np.testing.assert_array_equal(encode.to_bytes(image_formats.tga(data)[1]), row)

    def test_jpeg_is_baseline_with_three_components(self):
        rgb = np.zeros((16, 32, 3), np.uint8)
        marker, width, height, components = image_formats.jpeg_frame(encode.jpeg(rgb, 90))
        self.assertEqual((marker, width, height, components),
                         (image_formats.SOF_BASELINE, 32, 16, 3))


class DeterminismTest(unittest.TestCase):
    def test_same_pictures_on_every_run(self):
        cheap = [(name, job) for name, job in make_images.jobs() if name.endswith(".tga")]
        first = {name: job() for name, job in cheap}
        second = {name: job() for name, job in cheap}
        self.assertEqual(first, second)
        self.assertNotEqual(first["label_mars.tga"], first["label_earth.tga"])

    @unittest.skipUnless(BUILT_IMAGES, "needs ORBIVANE_BUILT_IMAGES, the build's pictures")
    def test_a_fresh_run_makes_the_built_files_byte_for_byte(self):
        for name, data in make_images.all_images():
            with self.subTest(name=name), open(os.path.join(BUILT_IMAGES, name), "rb") as built:
                self.assertEqual(data, built.read())


if __name__ == "__main__":
    unittest.main()
