"""File formats the program reads: baseline JPEG, 32-bit TGA (plain or run-length)
and Windows bitmaps. Every encoder is a pure function of the pixels it is given."""
import io
import struct

import numpy as np
from PIL import Image

TGA_PLAIN, TGA_RLE = 2, 10
# Eight alpha bits, rows stored bottom row first (the format's usual origin).
TGA_DESCRIPTOR = 0x08
MAX_PACKET = 128


def to_bytes(image):
    """Float image in [0, 1] to rounded 8-bit channels."""
    return np.clip(np.rint(np.asarray(image) * 255.0), 0, 255).astype(np.uint8)


def jpeg(rgb, quality):
    """Baseline JFIF with three full-resolution components: the loader needs both,
    and chroma at full resolution keeps one-texel stars their colour."""
    out = io.BytesIO()
    Image.fromarray(rgb, "RGB").save(out, "JPEG", quality=quality, subsampling=0,
                                     optimize=True, progressive=False)
    return out.getvalue()


def _rle_row(row):
    """Packets of one row: runs of equal pixels repeat, the rest go raw."""
    packed = row.view(np.uint32).ravel()
    starts = np.flatnonzero(np.concatenate(([True], packed[1:] != packed[:-1])))
    lengths = np.diff(np.append(starts, packed.size))
    out, raw = bytearray(), []

    def flush_raw():
        while raw:
            chunk = raw[:MAX_PACKET]
            del raw[:MAX_PACKET]
            out.append(len(chunk) - 1)
            out.extend(b"".join(chunk))

    for start, length in zip(starts, lengths):
        pixel = row[start].tobytes()
        if length == 1:
            raw.append(pixel)
            continue
        flush_raw()
        while length > 0:
            count = min(length, MAX_PACKET)
            out.append(0x80 | (count - 1))
            out.extend(pixel)
            length -= count
    flush_raw()
    return bytes(out)


def tga(rgba, image_type):
    """32-bit TGA; colour under alpha 0 is cleared so empty areas pack into runs."""
    height, width = rgba.shape[:2]
    bgra = rgba[..., [2, 1, 0, 3]].copy()
    bgra[bgra[..., 3] == 0] = 0
    header = struct.pack("<BBBHHBHHHHBB", 0, 0, image_type, 0, 0, 0, 0, 0,
                         width, height, 32, TGA_DESCRIPTOR)
    rows = bgra[::-1]
    if image_type == TGA_PLAIN:
        return header + rows.tobytes()
    return header + b"".join(_rle_row(np.ascontiguousarray(row)) for row in rows)


def bitmap(rgb, colours=None):
    """Windows bitmap: 24 bits, or 8 bits with a palette of at most `colours` entries."""
    image = Image.fromarray(rgb, "RGB")
    if colours:
        image = image.quantize(colours, method=Image.Quantize.MEDIANCUT,
                               dither=Image.Dither.NONE)
    out = io.BytesIO()
    image.save(out, "BMP")
    return out.getvalue()
