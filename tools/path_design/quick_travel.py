"""A quick tour: Pluto first, a dash in past the giants to the edge of the Sun's
glare, then out again from world to world, each passed on its lit flank so that it
reads as a ball, the view going from one to the next as soon as the next one shows
a disc, and home past Neptune to Pluto."""

from camera_spline import Curve
from camera_spline import Waypoint as W
from flight_plans import (EARTH, JUPITER, MARS, MERCURY, NEPTUNE, PLUTO, SATURN, URANUS, VENUS,
                          following, pass_by, visit)

START, START_LOOK = (386.64, 0.0, 31.04), (399.52, 0.0, 49.68)
END, END_LOOK = (366.2, 0.0, 33.64), (393.08, 0.0, 50.92)

EYE = [
    W(0, START, tangent=(1.28, 0, 5.28)),
    *visit(PLUTO, 10, (-80, -55, -30), edge=12.8, approach=5, leave=5),
    W(20, (422.0, 0.0, 66.0)),
    W(25, (500.0, 0.0, 112.0)),
    W(30, (535.0, 0.0, 170.0)),
    W(36, (495.0, 0.0, 225.0)),
    W(42, (460.0, 0.0, 265.0)),
    W(50, (430.0, 0.0, 320.0)),
    W(58, (350.0, 0.0, 390.0)),
    W(66, (305.0, 0.0, 480.0)),
    W(74, (315.0, 0.0, 555.0)),
    W(82, (318.0, 0.0, 630.0)),
    W(90, (300.0, 0.0, 700.0)),
    W(95, (255.0, 0.0, 820.0)),
    W(100, (205.0, 0.0, 945.0)),
    W(105, (190.0, 0.0, 993.52), hold="z"),
    *pass_by(MERCURY, 115, -55, -1),
    *pass_by(VENUS, 130, -55, -1),
    *pass_by(EARTH, 145, -55, -1),
    W(155, (145.96, 0.0, 765.0), hold="x"),
    *pass_by(MARS, 165, 55, 1),
    *pass_by(JUPITER, 185, 55, 1),
    # In past the ring's edge, the eye due north of Saturn in its ring's plane.
    *pass_by(SATURN, 205, 50, 1, spread=32),
    *pass_by(URANUS, 225, 55, 1),
    W(235, (587.9, 0.0, 245.0), hold="x"),
    *pass_by(NEPTUNE, 245, -55, -1),
    # Slowing into the last key: the frame after it shows the last segment once more.
    W(260, END, velocity=(-4.0, 0.0, -2.5)),
]

EYE_AT = Curve(EYE)

# What the view holds when: the visited planet through its pass, and between passes
# the body the eye leaves while it shows a disc, then the next.
AIMS = following(lambda t: EYE_AT.at(t)[0], [
    (0, 15, [PLUTO]),
    (15, 44, [NEPTUNE, URANUS]),
    (44, 62, [URANUS, SATURN]),
    (62, 80, [SATURN, JUPITER]),
    (80, 103, [JUPITER]),
    (103, 120, [MERCURY]),
    (120, 135, [VENUS]),
    (135, 150, [EARTH]),
    (150, 155, [JUPITER]),
    (155, 170, [MARS]),
    (170, 190, [JUPITER]),
    (190, 193, [JUPITER, SATURN]),
    (193, 210, [SATURN]),
    (210, 216, [SATURN, URANUS]),
    (216, 230, [URANUS]),
    (230, 236, [URANUS, NEPTUNE]),
    (236, 260, [NEPTUNE]),
], key_step=5)

QUICK_TRAVEL = {
    "file": "quick_travel.cam",
    "steps": [(52, 5)],
    "tracking": True,
    "unread_step": 5,
    "eye": EYE,
    "aim": AIMS,
    "look_points": {0: START_LOOK, -1: END_LOOK},
    "look_tangents": {0: (2.48, 0, 0.88)},
}
