#!/usr/bin/env python3
"""Checks that the generated icon is a well-formed .ico that shows the design."""
import struct
import unittest

import make_icon


def parse_icon(data):
    reserved, kind, count = struct.unpack_from("<HHH", data, 0)
    images = {}
    for index in range(count):
        width, height, _, _, planes, bits, length, offset = struct.unpack_from(
            "<BBBBHHII", data, 6 + 16 * index)
        size = width or 256
        images[size] = (height or 256, planes, bits, data[offset:offset + length])
    return reserved, kind, images


def pixel(image, size, x, y):
    """(r, g, b, a) of a pixel, y counted from the top."""
    header_size = struct.unpack_from("<I", image, 0)[0]
    at = header_size + ((size - 1 - y) * size + x) * 4
    b, g, r, a = image[at:at + 4]
    return r, g, b, a


def mask_bit(image, size, x, y):
    stride = ((size + 31) // 32) * 4
    at = 40 + size * size * 4 + (size - 1 - y) * stride + x // 8
    return bool(image[at] & (0x80 >> (x % 8)))


class IconTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.data = make_icon.icon_file(make_icon.SIZES)
        cls.reserved, cls.kind, cls.images = parse_icon(cls.data)

    def test_directory_lists_every_size_as_32_bit_image(self):
        self.assertEqual((self.reserved, self.kind), (0, 1))
        self.assertTrue({16, 32, 48} <= set(self.images))
        for size, (height, planes, bits, image) in self.images.items():
            with self.subTest(size=size):
                self.assertEqual((height, planes, bits), (size, 1, 32))
                width, doubled_height, _, header_bits = struct.unpack_from("<IiiHH", image, 0)[1:]
                self.assertEqual((width, doubled_height, header_bits), (size, 2 * size, 32))
                stride = ((size + 31) // 32) * 4
                self.assertEqual(len(image), 40 + size * size * 4 + stride * size)

    def test_shows_planet_on_dark_blue_with_clear_corners(self):
        for size, (_, _, _, image) in self.images.items():
            with self.subTest(size=size):
                centre = pixel(image, size, size // 2, size // 2)
                self.assertEqual(centre[3], 255)
                self.assertGreater(centre[0], centre[2])  # warm planet
                sky = pixel(image, size, size // 2, size // 10)
                self.assertEqual(sky[3], 255)
                self.assertGreater(sky[2], sky[0] + 30)  # dark blue
                self.assertLess(max(sky[:3]), 140)
                # Rounded corners: at most partly covered, even at 16 pixels.
                self.assertLess(pixel(image, size, 0, 0)[3], 128)
                self.assertLess(pixel(image, size, size - 1, size - 1)[3], 128)

    def test_mask_marks_exactly_the_transparent_pixels(self):
        for size, (_, _, _, image) in self.images.items():
            for y in range(size):
                for x in range(size):
                    transparent = pixel(image, size, x, y)[3] == 0
                    self.assertEqual(mask_bit(image, size, x, y), transparent, (size, x, y))

    def test_output_is_deterministic(self):
        self.assertEqual(make_icon.icon_file(make_icon.SIZES), self.data)


if __name__ == "__main__":
    unittest.main()
