"""The Earth's land, drawn by hand as coarse outlines in (longitude, latitude) degrees
and roughened by noise on the sphere, so the continents are the ones people know
while the coasts look natural and stay seamless."""
import numpy as np

from geometry import latitude

LAND = (
    # North America
    ((-166, 66), (-162, 70), (-141, 70), (-125, 71), (-110, 69), (-95, 72), (-82, 70),
     (-80, 63), (-66, 60), (-56, 52), (-64, 46), (-70, 42), (-75, 36), (-81, 31), (-80, 25),
     (-83, 29), (-89, 30), (-97, 27), (-97, 21), (-91, 18), (-87, 21), (-88, 15), (-83, 10),
     (-78, 8), (-80, 7), (-86, 11), (-92, 14), (-105, 20), (-110, 24), (-112, 31), (-117, 33),
     (-122, 37), (-124, 42), (-124, 48), (-131, 55), (-140, 60), (-150, 61), (-158, 57),
     (-164, 60)),
    # Greenland
    ((-52, 61), (-43, 60), (-35, 66), (-22, 70), (-19, 77), (-25, 82), (-40, 83), (-62, 82),
     (-72, 78), (-58, 75), (-54, 68)),
    # South America
    ((-78, 8), (-72, 12), (-62, 10), (-52, 5), (-44, -2), (-35, -6), (-37, -13), (-41, -22),
     (-48, -27), (-53, -34), (-58, -38), (-65, -42), (-66, -48), (-69, -52), (-72, -54),
     (-75, -50), (-73, -40), (-71, -30), (-70, -18), (-76, -14), (-81, -6), (-80, 0), (-77, 4)),
    # Africa
    ((-17, 21), (-17, 14), (-12, 7), (-4, 5), (6, 4), (9, 3), (9, -2), (13, -9), (12, -17),
     (15, -27), (18, -34), (26, -34), (32, -28), (35, -22), (40, -16), (40, -6), (44, -1),
     (51, 11), (43, 12), (38, 18), (33, 28), (32, 31), (20, 32), (10, 37), (0, 36), (-6, 36),
     (-10, 30)),
    # Eurasia
    ((-9, 37), (-9, 43), (-2, 44), (-4, 48), (2, 51), (6, 53), (8, 57), (5, 61), (14, 67),
     (24, 71), (40, 67), (44, 68), (60, 70), (70, 73), (80, 73), (100, 77), (113, 74),
     (130, 71), (150, 71), (170, 70), (180, 69), (180, 65), (170, 60), (163, 59), (156, 51),
     (155, 57), (143, 59), (137, 54), (141, 48), (135, 43), (129, 41), (129, 35), (126, 35),
     (125, 40), (121, 39), (122, 31), (121, 26), (110, 21), (108, 17), (109, 12), (105, 9),
     (100, 13), (100, 7), (104, 1), (98, 8), (98, 16), (94, 19), (90, 22), (86, 20), (80, 15),
     (77, 8), (73, 17), (70, 22), (66, 25), (57, 25), (56, 27), (50, 30), (48, 29), (51, 24),
     (56, 26), (59, 22), (52, 16), (43, 13), (39, 21), (35, 28), (34, 31), (36, 36), (30, 36),
     (26, 39), (23, 37), (21, 40), (19, 42), (13, 45), (16, 41), (18, 40), (16, 38), (12, 42),
     (10, 44), (5, 43), (3, 42), (0, 39), (-6, 36)),
    # Australia
    ((114, -22), (115, -34), (118, -35), (124, -33), (131, -31), (138, -35), (146, -39),
     (150, -37), (153, -29), (153, -25), (146, -19), (142, -11), (136, -12), (131, -11),
     (126, -14), (122, -18)),
    # Islands: Britain, Iceland, Japan, Madagascar, Borneo, Sumatra, New Guinea, New Zealand
    ((-5, 50), (1, 51), (-2, 56), (-5, 59), (-6, 55), (-3, 54)),
    ((-24, 64), (-14, 64), (-14, 66), (-22, 66)),
    ((130, 31), (135, 34), (140, 35), (142, 40), (142, 45), (139, 42), (136, 36), (131, 34)),
    ((44, -25), (47, -25), (50, -15), (49, -12), (44, -16)),
    ((109, 1), (113, 4), (118, 7), (119, 1), (116, -4), (110, -3)),
    ((95, 5), (98, 4), (106, -5), (104, -6), (100, -2)),
    ((131, -1), (141, -3), (150, -10), (141, -9), (138, -8)),
    ((172, -34), (178, -38), (175, -42), (167, -46), (171, -44), (174, -39)),
)
WATER = (  # seas inside the outlines: Hudson Bay, the Black Sea, the Caspian
    ((-95, 59), (-88, 56), (-80, 52), (-77, 60), (-85, 64), (-94, 62)),
    ((28, 42), (41, 41), (38, 46), (31, 46)),
    ((47, 45), (53, 45), (54, 38), (49, 37)),
)
# Mountain ranges: (from, to) in degrees, and how wide they are.
RANGES = (
    ((-70, 8), (-72, -50), 3.0), ((-150, 62), (-108, 35), 4.0), ((70, 36), (100, 28), 5.0),
    ((6, 46), (14, 47), 1.5), ((40, 66), (60, 45), 1.5),
)


def geographic(directions):
    """(longitude, latitude) in degrees; longitude 0 in the middle of the map, the date
    line at the seam (+Z), east to the right as seen from outside."""
    theta = np.mod(np.arctan2(directions[..., 0], directions[..., 2]), 2 * np.pi)
    return 180 - np.degrees(theta), np.degrees(latitude(directions))


def _inside(longitude, latitude, outline):
    inside = np.zeros(longitude.shape, bool)
    points = np.array(outline, dtype=float)
    for (x0, y0), (x1, y1) in zip(points, np.roll(points, -1, axis=0)):
        if y0 == y1:
            continue
        crosses = (y0 > latitude) != (y1 > latitude)
        meet = x0 + (latitude - y0) * (x1 - x0) / (y1 - y0)
        inside ^= crosses & (longitude < meet)
    return inside


def land(longitude, latitude):
    """True on land."""
    found = np.zeros(longitude.shape, bool)
    for outline in LAND:
        found |= _inside(longitude, latitude, outline)
    for outline in WATER:
        found &= ~_inside(longitude, latitude, outline)
    return found


def mountains(longitude, latitude):
    """0 to 1 near the great ranges."""
    height = np.zeros(longitude.shape)
    for (x0, y0), (x1, y1), width in RANGES:
        along = np.clip(((longitude - x0) * (x1 - x0) + (latitude - y0) * (y1 - y0))
                        / ((x1 - x0) ** 2 + (y1 - y0) ** 2), 0, 1)
        apart = np.hypot(longitude - x0 - along * (x1 - x0), latitude - y0 - along * (y1 - y0))
        height = np.maximum(height, np.exp(-(apart / width) ** 2))
    return height
