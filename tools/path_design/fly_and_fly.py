"""An endless cruise a little above the plane, easing off only for the smallest
worlds: in to the Sun looking back at the giants, out from world to world, each
passed on its lit flank and seen as a ball below the middle of the view with its
name above it, round the far north and home down the east flank, looking back at
Neptune and Uranus."""

from camera_spline import Curve
from camera_spline import Waypoint as W
from flight_plans import (EARTH, JUPITER, MARS, MERCURY, NEPTUNE, SATURN, SUN, URANUS, VENUS,
                          following, pass_by)

START, START_LOOK = (523.84, 2.0, 620.48), (482.92, 0.0, 577.24)
END, END_LOOK = (560.44, 2.0, 636.52), (534.96, 0.0, 604.88)
CRUISE = 1.5  # eye height between the worlds
LOW = 1.0     # beside the small ones, which the height would put too far below the middle

EYE = [
    W(0, START),
    W(15, (430.0, CRUISE, 655.0)),
    W(32, (335.0, CRUISE, 730.0)),
    W(46, (255.0, CRUISE, 860.0)),
    W(60, (215.0, CRUISE, 974.24), hold="z"),
    # Mercury from 7.5 radii: nearer, the eye's height would put it at the bottom.
    *pass_by(MERCURY, 80, -55, -1, near=7.5, height=LOW),
    *pass_by(VENUS, 100, -55, -1, height=LOW),
    *pass_by(EARTH, 120, -55, -1, height=LOW),
    W(135, (124.36, CRUISE, 780.0), hold="x"),
    *pass_by(MARS, 150, 55, 1, height=LOW),
    *pass_by(JUPITER, 175, 55, 1, approach=10, leave=10, height=CRUISE),
    *pass_by(SATURN, 205, 55, 1, approach=10, leave=10, height=CRUISE),
    *pass_by(URANUS, 235, 55, 1, height=CRUISE),
    W(250, (625.44, CRUISE, 235.0), hold="x"),
    *pass_by(NEPTUNE, 270, -55, -1, height=CRUISE),
    W(290, (500.0, CRUISE, 16.24), hold="z"),
    W(305, (515.0, CRUISE, 100.0)),
    W(330, (538.0, CRUISE, 250.0)),
    W(355, (558.0, CRUISE, 330.0)),
    W(385, (550.0, CRUISE, 460.0)),
    W(420, END),
]

EYE_AT = Curve(EYE)

# The visited planet through its pass; between passes the body the eye leaves while
# it shows a disc, then the next.
AIMS = following(lambda t: EYE_AT.at(t)[0], [
    (0, 44, [SATURN, JUPITER]),
    (44, 57, [SUN]),
    (57, 83, [MERCURY]),
    (83, 105, [VENUS]),
    (105, 125, [EARTH]),
    (125, 130, [JUPITER]),
    (130, 155, [MARS]),
    (155, 185, [JUPITER]),
    (185, 215, [SATURN]),
    (215, 240, [URANUS]),
    (240, 337, [NEPTUNE]),
    (337, 386, [URANUS]),
    (386, 420, [SATURN]),
], key_step=5)

FLY_AND_FLY = {
    "file": "fly_and_fly.cam",
    "steps": [(84, 5)],
    "empty_last_line": True,
    "tracking": True,
    "eye": EYE,
    "aim": AIMS,
    "look_points": {0: START_LOOK, -1: END_LOOK},
}
