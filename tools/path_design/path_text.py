"""Writes camera keys in the shipped text style: six decimals, every value followed by a blank."""

NAMES = ("tim", "px", "py", "pz", "vx", "vy", "vz", "lx", "ly", "lz", "cx", "cy", "cz")


def real(value):
    if abs(value) < 5e-7:
        value = 0.0
    return "%.6f" % value


def key_line(number, time, position, position_tangent, look_at, look_at_tangent):
    values = (time,) + tuple(position) + tuple(position_tangent) + tuple(look_at) + tuple(look_at_tangent)
    return "pt=%d " % number + "".join("%s=%s " % (n, real(v)) for n, v in zip(NAMES, values))


def path_text(keys, unread_key=None, empty_last_line=False):
    """keys: (time, position, tangent, look-at, look-at tangent) tuples, one per line."""
    text = "".join(key_line(i + 1, *key) + "\r\n" for i, key in enumerate(keys))
    if empty_last_line:
        text += "\r\n"
    if unread_key is not None:
        text += key_line(len(keys) + 1, *unread_key)
    return text
