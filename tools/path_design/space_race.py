"""A race: off the line round Pluto's lit flank, flat out in down the east flank past
Neptune and the giants to a hard stop by the Sun, then home again through the
worlds, each taken on its lit flank at speed, so that it reads as a ball."""

from camera_spline import Curve
from camera_spline import Waypoint as W
from flight_plans import (EARTH, JUPITER, MERCURY, NEPTUNE, PLUTO, SATURN, URANUS, following,
                          pass_by, visit)

START, START_LOOK = (376.96, 0.0, 5.52), (397.68, 0.0, 46.32)
END, END_LOOK = (387.24, 0.0, -48.8), (397.2, 0.0, 30.0)

EYE = [
    W(0, START, velocity=(0.4, 0, 0.8)),
    *visit(PLUTO, 10, (-80, -55, -30), edge=12.8, approach=5, leave=5),
    W(20, (430.0, 0.0, 70.0)),
    W(25, (560.0, 0.0, 95.0)),
    W(30, (642.44, 0.0, 165.0), hold="x"),
    W(35, (600.0, 0.0, 250.0)),
    W(40, (565.0, 0.0, 330.0)),
    W(47, (500.0, 0.0, 480.0)),
    W(55, (350.0, 0.0, 640.0)),
    W(60, (270.0, 0.0, 760.0)),
    W(65, (215.0, 0.0, 940.0)),
    W(70, (200.0, 0.0, 1015.64), hold="z"),
    *pass_by(MERCURY, 85, -55, -1),
    W(95, (143.64, 0.0, 900.0), hold="x"),
    *pass_by(EARTH, 105, -55, -1),
    *pass_by(JUPITER, 130, 55, 1),
    W(150, (520.0, 0.0, 520.0)),
    *pass_by(URANUS, 170, 55, 1),
    *pass_by(NEPTUNE, 200, -55, -1),
    # Slowing into the last key: the frame after it shows the last segment once more.
    W(215, END, velocity=(-2.0, 0.0, -5.0)),
]

EYE_AT = Curve(EYE)

# The visited planet through its pass; between passes the body the eye leaves while
# it shows a disc, then the next.
AIMS = following(lambda t: EYE_AT.at(t)[0], [
    (0, 15, [PLUTO]),
    (15, 36, [NEPTUNE, URANUS]),
    (36, 48, [URANUS, SATURN]),
    (48, 56, [SATURN, JUPITER]),
    (56, 78, [JUPITER]),
    (78, 90, [MERCURY]),
    (90, 110, [EARTH]),
    (110, 135, [JUPITER]),
    (135, 157, [JUPITER, URANUS]),
    (157, 178, [URANUS]),
    (178, 215, [NEPTUNE]),
], key_step=5)

SPACE_RACE = {
    "file": "space_race.cam",
    "steps": [(43, 5)],
    "tracking": True,
    "eye": EYE,
    "aim": AIMS,
    "look_points": {0: START_LOOK, -1: END_LOOK},
}
