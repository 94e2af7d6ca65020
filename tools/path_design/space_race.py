"""A race: off the line round Pluto's lit flank, in past Neptune, Uranus and the
giants to a hard stop by the Sun, then home again through the inner worlds and past
the giants; each world visited is taken on its lit flank at speed, so that it reads
as a ball."""

from camera_spline import Curve
from camera_spline import Waypoint as W
from flight_plans import (EARTH, JUPITER, MERCURY, NEPTUNE, PLUTO, SATURN, SUN, URANUS, VENUS,
                          around, following, pass_by, visit)

START, START_LOOK = (376.96, 0.0, 5.52), (397.68, 0.0, 46.32)
END, END_LOOK = (387.24, 0.0, -48.8), (397.2, 0.0, 30.0)

EYE = [
    # Off the line fast, braking into Pluto's visit.
    W(0, START, velocity=(13.0, 0, 25.0)),
    *visit(PLUTO, 7, (-80, -55, -30), edge=12.8, approach=4, leave=4),
    # Flat out until Neptune shows a large disc, then round its south side.
    W(16.5, (520.6, 0.0, 117.0), velocity=(44.0, 0.0, 18.0)),
    W(21, (580.0, 0.0, 98.0)),
    W(30, (642.44, 0.0, 120.0), hold="x"),
    *pass_by(NEPTUNE, 40, 55, -1),
    *pass_by(URANUS, 56, 55, -1),
    # Saturn shows a large disc from outside the range of a visit.
    W(70, around(SATURN, 100, 80)),
    *pass_by(JUPITER, 85, 70, -1, spread=15),
    W(105, (143.64, 0.0, 1015.64), hold="xz"),
    # Home: the inner worlds met from the sunward side, the next one ahead.
    *pass_by(MERCURY, 114, 55, 1),
    # Venus passed slowly, close enough to show a large disc, too far for a visit.
    W(124, around(VENUS, 12.5, 70), velocity=(0.0, 0.0, -5.0)),
    *pass_by(EARTH, 134, 55, 1),
    # Past the giants, each outside the range of a visit.
    W(148, (330.0, 0.0, 700.0)),
    W(160, (490.0, 0.0, 540.0)),
    W(170, (440.0, 0.0, 330.0)),
    W(180, (505.0, 0.0, 228.0)),
    W(186, (548.0, 0.0, 200.0)),
    W(207, (515.0, 0.0, 125.0)),
    # Slowing into the last key: the frame after it shows the last segment once more.
    W(215, END, velocity=(-2.0, 0.0, -5.0)),
]

EYE_AT = Curve(EYE)

# The visited planet through its pass; between passes the next one, or the body the
# eye leaves while it shows a disc.
AIMS = following(lambda t: EYE_AT.at(t)[0], [
    (0, 12, [PLUTO]),
    (12, 45, [NEPTUNE]),
    (45, 60, [URANUS]),
    (60, 75, [SATURN]),
    (75, 94, [JUPITER]),
    (94, 104, [SUN]),
    (104, 118, [MERCURY]),
    (118, 124.5, [VENUS]),
    (124.5, 141, [EARTH]),
    (141, 158, [JUPITER, SATURN]),
    (158, 172, [SATURN, URANUS]),
    (172, 184, [URANUS, NEPTUNE]),
    (184, 215, [NEPTUNE]),
], key_step=5)

SPACE_RACE = {
    "file": "space_race.cam",
    "steps": [(43, 5)],
    "tracking": True,
    "eye": EYE,
    "aim": AIMS,
    "look_points": {0: START_LOOK, -1: END_LOOK},
}
