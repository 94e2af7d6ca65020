"""The flights: where the eye is when, and what the camera looks at (the quick tour, the
race and the cruise in quick_travel.py, space_race.py and fly_and_fly.py).

Bodies (x, z): Pluto (400, 50), Neptune (580, 150), Uranus (500, 300), Saturn (400, 470),
Jupiter (220, 600), Mars (150, 700), Earth (160, 850), Venus (160, 900), Mercury (170, 950),
Sun (160, 1140). A planet's facts are typed while the eye is within 8 of its radii; a
planet is large on screen (2 degrees) within about 57 of its radii, so the eye comes
in slowly to the small ones and the view rests on each planet while it approaches.
"""

from camera_aim import Aim as A
from camera_spline import Waypoint as W
from camera_spline import add, length, scale, sub
from quick_travel import QUICK_TRAVEL
from space_race import SPACE_RACE
from fly_and_fly import FLY_AND_FLY
from flight_plans import flank_drift, shared_steps
from sunward_plans import around, circling, pause_points


def far_along(eye, look):
    """A point far out on the line of sight, to aim at while the eye moves on."""
    return add(eye, scale(sub(look, eye), 4))



SUN = (160, 0, 1140)
PLUTO, NEPTUNE, URANUS, SATURN = (400, 0, 50), (580, 0, 150), (500, 0, 300), (400, 0, 470)
JUPITER, MARS, EARTH, VENUS, MERCURY = (220, 0, 600), (150, 0, 700), (160, 0, 850), (160, 0, 900), (170, 0, 950)

# Hops from world to world: Pluto by day, one long leap high over the plane in
# to the Sun, then out again in hops, each a leap up and a soft landing on the
# next world's sunny side, slowing almost to a stop beside the small ones.
PLANET_JUMPING = {
    "file": "planet_jumping.cam",
    "steps": [(47, 5)],
    "turn_limit": 32,
    "smoothing": 1.5,
    "eye": [
        W(0, (267.76, 0, 16.04)),
        W(10, around(PLUTO, 2.2, -80, y=0.4), velocity=circling(PLUTO, -80, 0.5)),
        W(15, around(PLUTO, 1.3, -5, y=0.4), velocity=circling(PLUTO, -5, 0.25)),
        W(20, around(PLUTO, 2.6, 75, y=0.5), velocity=circling(PLUTO, 75, 0.5)),
        W(26, (430, 8, 120)),
        W(33, (312, 13, 330)),
        W(40, (322, 13, 560)),
        W(47, (290, 13, 790)),
        W(52, (205, 8, 925)),
        W(55, (190, 2, 969.68), hold="yz"),
        W(65, around(MERCURY, 1.8, 0, y=0.3), velocity=circling(MERCURY, 0, 0.8, -1)),
        W(70, around(MERCURY, 4.5, -70, y=0.5)),
        W(75, (165, 6, 928)),
        W(82, around(VENUS, 4, 30, y=0.5), velocity=circling(VENUS, 30, 0.8)),
        W(87, around(VENUS, 8, 75, y=1)),
        W(97, around(EARTH, 3.5, -40, y=0.5), velocity=circling(EARTH, -40, 1.5, -1)),
        W(102, around(EARTH, 8, -80, y=1)),
        W(112, (152, 13, 780)),
        W(120, (145.6, 1, 703), hold="x"),
        W(125, around(MARS, 2.5, -30, y=0.3), velocity=circling(MARS, -30, 0.8)),
        W(130, around(MARS, 7, 20, y=1)),
        W(137, (185, 13, 680)),
        W(145, around(JUPITER, 40, -50, y=2), velocity=circling(JUPITER, -50, 5)),
        W(154, around(JUPITER, 45, 30, y=2)),
        W(162, around(JUPITER, 95, 80, y=6)),
        W(172, around(SATURN, 32, -40, y=1), velocity=circling(SATURN, -40, 4)),
        W(180, around(SATURN, 90, 60, y=6)),
        W(190, around(URANUS, 16, 10, y=1), velocity=circling(URANUS, 10, 3)),
        W(195, around(URANUS, 30, 80, y=4)),
        W(205, (633.04, 8, 215), hold="x"),
        W(212, around(NEPTUNE, 16, 10, y=1), velocity=circling(NEPTUNE, 10, 2.5, -1)),
        W(218, around(NEPTUNE, 40, -70, y=6)),
        W(230, (282.32, 0, -71.56), hold="z"),
        W(235, (232.72, 0, -26.92)),
    ],
    "aim": [
        A(0, (330.16, 0, 35.08)),
        A(6, PLUTO, turn=5),
        A(20, PLUTO),
        A(25, URANUS, turn=5),
        A(32, URANUS),
        A(39, SUN, turn=6),
        A(50, SUN),
        A(58, MERCURY, turn=7),
        A(69, MERCURY),
        A(72, VENUS, turn=3),
        A(85, VENUS),
        A(89, EARTH, turn=4),
        A(101, EARTH),
        A(107, MARS, turn=5),
        A(129, MARS),
        A(136, JUPITER, turn=7),
        A(156, JUPITER),
        A(162, SATURN, turn=5),
        A(180, SATURN),
        A(185, URANUS, turn=5),
        A(196, URANUS),
        A(201, NEPTUNE, turn=4),
        A(221, NEPTUNE),
        A(229, (222.2, 0, -46.64), turn=8),
        A(235, (0, 0, 0), turn=6),
    ],
    "look_points": {0: (330.16, 0, 35.08), -2: (222.2, 0, -46.64), -1: (0, 0, 0)},
    "look_tangents": {-2: (-80, 0, 16), -1: (0, 0, 0)},
}

# A slow contemplative drift from Mercury out to Pluto and back through the middle:
# at every world the camera all but stops and drifts past its lit flank for 20 s
# (40 s at the giants), so that it is seen as a ball, then eases away to the next.
# Where the time step changes the camera is at its slowest, so the speed is the same
# on both sides of the key.
DRIFT_SPEED = 0.15  # units per second at the ends of a pause
STOPS = [  # planet, passing distance (on the lit flank), pause seconds, drift length, pace of the leg to it
    (MERCURY, 2, 20, 2, 1.0),
    (VENUS, 5, 20, 6, 1.0),
    (EARTH, 5, 20, 6, 1.0),
    (MARS, 2.8, 20, 4, 1.0),
    (JUPITER, 57, 40, 24, 1.0),
    (SATURN, 48, 40, 20, 1.0),
    (URANUS, 20, 20, 8, 1.0),
    (NEPTUNE, 14, 20, 8, 1.0),
    (PLUTO, 1.1, 20, 1.4, 1.0),
]
ROUTE_AFTER = {  # transit waypoints after a stop, before the next one
    EARTH: [W(None, (143.272, 0, 745), hold="x")],
}
PAUSE_ENDS = {  # drifts placed by hand: Neptune's begins at the path's easternmost key
    NEPTUNE: ((592.968, 0, 168), (585.7, 0, 169.2)),
}


def slow_across():
    start = W(0, (184, 0, 982.7), velocity=(0, 0, 0))
    finish = [W(None, (385, 0, 47.488), hold="z"), W(None, (330, 0, 300)), W(None, (310, 0, 480)),
              W(None, (330, 0, 650)), W(None, (260, 0, 850)), W(None, (250, 0, 980)),
              W(None, (205, 0, 1038.096), hold="z"), W(None, (209.36, 0, 1011.576))]
    centres = [stop[0] for stop in STOPS]
    legs, transit, lengths = [], [], []
    previous = start.point
    for k, (planet, distance, seconds, chord, _) in enumerate(STOPS):
        before = centres[k - 1] if k else start.point
        after = centres[k + 1] if k + 1 < len(STOPS) else finish[0].point
        first, last, u = flank_drift(planet, before, after, distance, chord)
        if planet in PAUSE_ENDS:
            first, last = PAUSE_ENDS[planet]
            u = tuple(c / length(sub(last, first)) for c in sub(last, first))
        slow = tuple(DRIFT_SPEED * c for c in u)
        route = ROUTE_AFTER.get(centres[k - 1], []) if k else []
        points = [w.point for w in route] + [first]
        lengths.append(sum(length(sub(b, a)) for a, b in zip([previous] + points, points)))
        transit.append((route, W(None, first, velocity=slow)))
        legs.append(([(1, seconds)], W(None, last, velocity=slow)))
        previous = last
    points = [w.point for w in finish]
    lengths.append(sum(length(sub(b, a)) for a, b in zip([previous] + points, points)))
    # 166 steps of 4 s in transit, and the leg from Jupiter to Saturn in 11 of 6 s.
    counts = shared_steps(lengths[:5] + lengths[6:], 166)
    counts = counts[:5] + [11] + counts[5:]
    out, previous = [], start.point
    for k, ((route, arrival), pause) in enumerate(zip(transit, legs)):
        step = 6 if k == 5 else 4
        out += split_leg(previous, route + [arrival], counts[k], step)
        out.append(pause)
        previous = pause[1].point
    out += split_leg(previous, finish, counts[-1], 4)
    return start, out


def split_leg(previous, waypoints, steps, step):
    """Shares a leg's steps out over its waypoints by distance (each gets at least one)."""
    points = [previous] + [w.point for w in waypoints]
    lengths = [length(sub(b, a)) for a, b in zip(points, points[1:])]
    counts = shared_steps(lengths, steps)
    return [([(n, step)], w) for n, w in zip(counts, waypoints)]


SLOW_START, SLOW_LEGS = slow_across()

SLOW_ACROSS = {
    "file": "slow_across.cam",
    "start": SLOW_START,
    "legs": SLOW_LEGS,
    "aim": [
        A(0, MERCURY),
        A(30, MERCURY),
        A(42, VENUS, turn=10),
        A(66, VENUS),
        A(78, EARTH, turn=10),
        A(102, EARTH),
        A(116, MARS, turn=12),
        A(170, MARS),
        A(185, JUPITER, turn=12),
        A(250, JUPITER),
        A(268, SATURN, turn=14),
        A(356, SATURN),
        A(372, URANUS, turn=14),
        A(432, URANUS),
        A(448, NEPTUNE, turn=14),
        A(526, NEPTUNE),
        A(542, SATURN, turn=12),
        A(560, SATURN),
        A(574, PLUTO, turn=10),
        A(600, PLUTO),
        A(614, SATURN, turn=12),
        A(740, SATURN),
        A(760, JUPITER, turn=14),
        A(850, JUPITER),
        A(870, SUN, turn=14),
        A(895, SUN),
        A(915, MERCURY, turn=14),
        A(935, MERCURY),
        A(950, JUPITER, turn=12),
    ],
    "look_points": {0: (173.96, 0, 958.96), -1: (208.24, 0, 964.024)},
}

PATHS = [QUICK_TRAVEL, SLOW_ACROSS, SPACE_RACE, FLY_AND_FLY, PLANET_JUMPING]
