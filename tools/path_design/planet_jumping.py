"""Planet jumping: one long leap in past the giants to the Sun, then world by world
out again: a quick jump, a slow circling look at the next world's lit flank, the next
jump. Going outwards the eye meets each world from its sunny side with the next one
beyond it, so the view keeps a disc while it jumps; Pluto last, then home."""

from camera_aim import Aim
from camera_spline import Curve, add, length, scale, sub
from camera_spline import Waypoint as W
from flight_plans import (EARTH, JUPITER, MARS, MERCURY, NEPTUNE, PLUTO, SATURN, SUN, URANUS,
                          VENUS, following, pass_by)

START, START_LOOK = (267.76, 0.0, 16.04), (330.16, 0.0, 35.08)
BEFORE_END, BEFORE_END_LOOK = (282.32, 0.0, -71.56), (222.2, 0.0, -46.64)
END, END_LOOK = (232.72, 0.0, -26.92), (0.0, 0.0, 0.0)

EDGE = 18  # radii at which a pass begins and ends: the disc still reads as a world there
# Seen from nearly east the inner worlds stand against empty sky, the names of the
# others well off the edges of the view.
INNER_ANGLE = 72

EYE = [
    # Off the line at speed, far enough past each giant to leave its facts untyped.
    W(0, START, velocity=(12.0, 0.0, 56.0)),
    W(5, (315.0, 6.0, 300.0)),
    W(10, (312.0, 10.0, 500.0)),
    W(15, (300.0, 12.0, 690.0)),
    W(20, (235.0, 10.0, 865.0)),
    # The Sun crosses the view: ahead, at the edge, then just off it.
    W(25, (185.0, 4.0, 969.68), velocity=(-8.0, -0.5, 0.0)),
    *pass_by(MERCURY, 35, INNER_ANGLE, 1, spread=14, edge=EDGE, height=0.3),
    *pass_by(VENUS, 50, INNER_ANGLE, 1, spread=14, edge=EDGE, height=0.8),
    *pass_by(EARTH, 65, INNER_ANGLE, 1, spread=14, edge=EDGE, height=0.8),
    W(80, (145.6, 1.0, 780.0), hold="x"),
    *pass_by(MARS, 95, 55, 1, edge=EDGE, height=0.4),
    *pass_by(JUPITER, 120, 55, 1, edge=EDGE, approach=10, leave=10, height=9.0),
    *pass_by(SATURN, 145, 55, 1, edge=EDGE, approach=10, leave=10, height=8.0),
    *pass_by(URANUS, 170, 55, 1, edge=EDGE, height=3.0),
    # Out at the east edge of the system, clear of Neptune's eastern flank.
    *pass_by(NEPTUNE, 190, 55, 1, edge=13, height=3.0),
    W(200, (633.04, 2.0, 140.0), hold="x"),
    # The leap to Pluto, flat out in the middle; in past its north, down its lit western flank.
    W(205, (505.0, 1.0, 75.0), velocity=(-46.0, -0.2, -8.0)),
    *pass_by(PLUTO, 215, -55, -1, edge=EDGE, height=0.05),
    W(225, (335.0, 0.0, -10.0), velocity=(-14.0, 0.0, -16.0)),
    W(230, BEFORE_END, hold="z"),
    W(235, END),
]

EYE_AT = Curve(EYE)


def beyond(eye, body):
    """A point far out past the body on the line from the eye."""
    return add(eye, scale(sub(body, eye), 300 / length(sub(body, eye))))


# The view goes on to the next world as each pass ends.
AIMS = following(lambda t: EYE_AT.at(t)[0], [
    (0, 5, [SATURN]),
    (5, 12, [SATURN, JUPITER]),
    (12, 15, [JUPITER]),
    (15, 23, [SUN]),
    (23, 40, [MERCURY]),
    (40, 55, [VENUS]),
    (55, 69, [EARTH]),
    (69, 85, [JUPITER]),
    (85, 100, [MARS]),
    (100, 130, [JUPITER]),
    (130, 162, [SATURN]),
    (162, 177, [URANUS]),
    (177, 203, [NEPTUNE]),
], key_step=5)
# Rushing in on Pluto the view holds a point far beyond it, and takes Pluto itself
# once the eye has slowed beside it; leaving, it turns to the giants far off, then to
# the last key's view.
PLUTO_AHEAD = beyond(EYE_AT.at(205.5)[0], PLUTO)
AIMS += [Aim(205.5, PLUTO_AHEAD, turn=2.5), Aim(208.5, PLUTO_AHEAD), Aim(210, PLUTO, turn=1.5),
         Aim(220, PLUTO), Aim(223, SATURN, turn=3), Aim(225, SATURN),
         Aim(229.5, BEFORE_END_LOOK, turn=4)]

PLANET_JUMPING = {
    "file": "planet_jumping.cam",
    "steps": [(47, 5)],
    "tracking": True,
    "eye": EYE,
    "aim": AIMS,
    "look_points": {0: START_LOOK, -2: BEFORE_END_LOOK, -1: END_LOOK},
    "look_tangents": {-2: (-80, 0, 16), -1: (0, 0, 0)},
}
