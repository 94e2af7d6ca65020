"""Reads the picture formats the program loads, by their published layouts, with no
help from the generator: JPEG frame headers, 32-bit TGA (plain and run-length) and
Windows bitmap headers. Each reader raises ValueError on data it cannot take."""
import io
import struct

import numpy as np
from PIL import Image

SOF_BASELINE, SOF_PROGRESSIVE = 0xC0, 0xC2
STANDALONE_MARKERS = {0x01} | set(range(0xD0, 0xD8))


def jpeg_frame(data):
    """(frame marker, width, height, component count) of a JPEG's first frame header."""
    if data[:2] != b"\xff\xd8":
        raise ValueError("not a JPEG")
    at = 2
    while at + 4 <= len(data):
        if data[at] != 0xFF:
            raise ValueError(f"no marker at byte {at}")
        marker = data[at + 1]
        if marker in STANDALONE_MARKERS:
            at += 2
            continue
        length = struct.unpack_from(">H", data, at + 2)[0]
        if 0xC0 <= marker <= 0xCF and marker not in (0xC4, 0xC8, 0xCC):
            _, height, width, components = struct.unpack_from(">BHHB", data, at + 4)
            return marker, width, height, components
        at += 2 + length
    raise ValueError("no frame header")


def jpeg_pixels(data):
    return np.asarray(Image.open(io.BytesIO(data)).convert("RGB"), dtype=float) / 255


def tga(data):
    """(image type, RGBA floats with the top row first) of a 32-bit TGA."""
    if len(data) < 18:
        raise ValueError("TGA header cut short")
    id_length, colour_map, kind = struct.unpack_from("<BBB", data, 0)
    width, height, depth, descriptor = struct.unpack_from("<HHBB", data, 12)
    if colour_map or kind not in (2, 10) or depth != 32 or descriptor & 0x0F != 8:
        raise ValueError(f"not a 32-bit true-colour TGA with alpha (type {kind}, "
                         f"{depth} bits, descriptor {descriptor:#x})")
    pixels = (_tga_rle if kind == 10 else _tga_plain)(data, 18 + id_length, width * height)
    rows = pixels.reshape(height, width, 4)[..., [2, 1, 0, 3]]
    if not descriptor & 0x20:          # stored bottom row first
        rows = rows[::-1]
    return kind, rows.astype(float) / 255


def _tga_plain(data, at, count):
    if len(data) != at + 4 * count:
        raise ValueError(f"TGA holds {len(data) - at} pixel bytes, needs {4 * count}")
    return np.frombuffer(data, np.uint8, 4 * count, at).reshape(count, 4)


def _tga_rle(data, at, count):
    out = bytearray()
    while len(out) < 4 * count:
        if at >= len(data):
            raise ValueError("TGA run-length data cut short")
        header = data[at]
        length = (header & 0x7F) + 1
        if header & 0x80:
            out += data[at + 1:at + 5] * length
            at += 5
        else:
            out += data[at + 1:at + 1 + 4 * length]
            at += 1 + 4 * length
    if len(out) != 4 * count or at != len(data):
        raise ValueError("TGA run-length packets overrun the image")
    return np.frombuffer(bytes(out), np.uint8).reshape(count, 4)


def bitmap_header(data):
    """(width, height, bits per pixel, palette entries) of a .bmp file."""
    if data[:2] != b"BM":
        raise ValueError("not a bitmap file")
    width, height, _, bits, _, _, _, _, used = struct.unpack_from("<iiHHIIiiI", data, 18)
    palette = used or (1 << bits if bits <= 8 else 0)
    return width, abs(height), bits, palette
