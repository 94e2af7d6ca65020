"""Surfaces of the four giant planets as functions of direction on the unit sphere
(y is the north pole): belts and zones by latitude, bent by noise where they meet,
and the great spots. Seeded per body."""
import numpy as np

from blend import mix, ramp, smoothstep
from geometry import latitude, tangent_offsets
from noise import Noise

JUPITER_SEED, SATURN_SEED, URANUS_SEED, NEPTUNE_SEED = 146, 145, 144, 138

CREAM, PALE = (0.93, 0.87, 0.74), (0.88, 0.80, 0.66)
BROWN, RUST = (0.58, 0.38, 0.24), (0.66, 0.44, 0.28)
POLAR = (0.62, 0.55, 0.48)
# Jupiter's belts (dark) and zones (light) by latitude in degrees, south to north.
JUPITER_BANDS = ((-90, POLAR), (-66, POLAR), (-56, RUST), (-48, PALE), (-40, RUST), (-33, PALE),
                 (-29, BROWN),
                 (-24, CREAM), (-19, CREAM), (-16, BROWN), (-9, RUST), (-6, CREAM),
                 (5, (0.95, 0.86, 0.70)), (8, RUST), (12, BROWN), (18, RUST), (21, CREAM),
                 (25, PALE), (29, BROWN), (34, PALE), (41, RUST), (48, PALE), (56, RUST),
                 (66, POLAR), (90, POLAR))
RED_SPOT = dict(latitude=np.radians(-21.5), longitude=0.9, size=(0.30, 0.12),
                colour=(0.76, 0.36, 0.22), collar=(0.96, 0.90, 0.80))

# The saver multiplies each map by its body's colour, and a night side shows it at
# the ambient level alone (see as_drawn.py), so their bands differ strongly in the
# channels that colour passes: red and green for Saturn, blue for Uranus and
# Neptune. Weaker contrast leaves a flat disc on the screen.
SATURN_BANDS = ((-90, (0.58, 0.55, 0.46)), (-72, (0.66, 0.60, 0.48)), (-58, (0.84, 0.75, 0.56)),
                (-46, (0.64, 0.54, 0.40)), (-34, (0.92, 0.83, 0.62)), (-22, (0.68, 0.57, 0.41)),
                (-10, (0.98, 0.91, 0.72)), (0, (1.00, 0.95, 0.80)), (9, (0.97, 0.89, 0.69)),
                (15, (0.64, 0.52, 0.37)), (21, (0.60, 0.49, 0.35)), (28, (0.94, 0.85, 0.63)),
                (37, (0.70, 0.60, 0.45)), (47, (0.90, 0.80, 0.60)), (59, (0.70, 0.62, 0.48)),
                (74, (0.64, 0.60, 0.52)), (90, (0.58, 0.58, 0.55)))


def _pale_cyan(blue):
    """Uranus's haze: its pure blue material shows the blue alone, which carries
    the bands; red and green keep the map cyan where it is seen as it is."""
    return (0.50 * blue, 0.88 * blue, blue)


# Belts and zones in the blue channel, well below its top, so a lit disc keeps
# them instead of washing out into one flat blue; the sunlit south pole's hood
# is the brightest.
URANUS_BANDS = tuple((lat, _pale_cyan(blue)) for lat, blue in (
    (-90, 0.95), (-70, 0.92), (-60, 0.45), (-52, 0.88), (-42, 0.34), (-32, 0.80),
    (-20, 0.40), (-8, 0.74), (4, 0.32), (16, 0.78), (28, 0.36), (40, 0.82),
    (54, 0.42), (68, 0.74), (90, 0.66)))
URANUS_STORMS = ((np.radians(-38), 1.9, (0.10, 0.05)), (np.radians(30), -0.6, (0.08, 0.04)))
URANUS_CLOUD = (0.92, 1.0, 1.0)
URANUS_DARK_SPOT = dict(latitude=np.radians(22), longitude=2.4, size=(0.18, 0.07),
                        colour=_pale_cyan(0.12))
# Neptune's zones stay below the blue channel's top too; its belts, dark spots
# and white streaks carry the picture.
NEPTUNE_BANDS = tuple((lat, (0.28 * blue, 0.48 * blue, blue)) for lat, blue in (
    (-90, 0.36), (-62, 0.30), (-48, 0.82), (-30, 0.32), (-12, 0.80), (8, 0.74),
    (24, 0.32), (40, 0.74), (62, 0.30), (90, 0.40)))
DARK_SPOT = dict(latitude=np.radians(-22), longitude=-1.2, size=(0.32, 0.14),
                 colour=(0.04, 0.07, 0.12), cloud=(0.92, 0.95, 1.0))
# A second, smaller dark spot on the far side, so one is in sight more often.
SMALL_DARK_SPOT = dict(latitude=np.radians(-54), longitude=1.9, size=(0.14, 0.07))
STREAKS = (0.62, 0.80, 1.0)


def _bent_latitude(directions, noise, amount, scale):
    """Latitude in degrees, pushed about by swirling noise: turbulent band edges."""
    swirl = noise.warped(directions * scale, 5, 0.8)
    return np.degrees(latitude(directions)) + amount * swirl


def _zonal_streaks(directions, noise, stretch):
    """Fine east-west streaks: noise that changes fast with latitude only."""
    return noise.fbm(directions * np.array([2.0, stretch, 2.0]), 4)


def _oval(directions, spot):
    east, north = tangent_offsets(directions, spot["latitude"], spot["longitude"])
    return np.hypot(east / spot["size"][0], north / spot["size"][1])


def jupiter(directions):
    noise = Noise(JUPITER_SEED)
    bent = _bent_latitude(directions, noise, 9.0, 3.5)
    colour = ramp(bent, JUPITER_BANDS)
    colour *= (1 + 0.10 * _zonal_streaks(directions, noise, 30.0))[..., None]
    oval = _oval(directions, RED_SPOT)
    swirl = 0.9 + 0.1 * noise(directions * 25.0)
    spot = mix(RED_SPOT["collar"], np.array(RED_SPOT["colour"]), 1 - smoothstep(0.55, 0.95, oval))
    colour = mix(colour, spot * swirl[..., None], 1 - smoothstep(1.0, 1.35, oval))
    return colour


def saturn(directions):
    noise = Noise(SATURN_SEED)
    bent = _bent_latitude(directions, noise, 2.0, 2.5)
    colour = ramp(bent, SATURN_BANDS)
    return np.clip(colour * (1 + 0.06 * _zonal_streaks(directions, noise, 24.0))[..., None], 0, 1)


def uranus(directions):
    noise = Noise(URANUS_SEED)
    colour = ramp(_bent_latitude(directions, noise, 2.5, 2.0), URANUS_BANDS)
    colour *= (1 + 0.08 * _zonal_streaks(directions, noise, 14.0))[..., None]
    spot = 1 - smoothstep(0.6, 1.1, _oval(directions, URANUS_DARK_SPOT))
    colour = mix(colour, URANUS_DARK_SPOT["colour"], 0.9 * spot)
    storms = [dict(latitude=lat, longitude=lon, size=size) for lat, lon, size in URANUS_STORMS]
    # A bright cloud rides on the dark spot's poleward edge, as on Neptune.
    storms.append(dict(URANUS_DARK_SPOT, latitude=URANUS_DARK_SPOT["latitude"] + 0.11,
                       size=(0.12, 0.025)))
    for storm in storms:
        colour = mix(colour, URANUS_CLOUD, 0.9 * (1 - smoothstep(0.3, 1.0, _oval(directions, storm))))
    return np.clip(colour, 0, 1)


def neptune(directions):
    noise = Noise(NEPTUNE_SEED)
    colour = ramp(_bent_latitude(directions, noise, 5.0, 3.0), NEPTUNE_BANDS)
    colour *= (1 + 0.06 * _zonal_streaks(directions, noise, 16.0))[..., None]
    oval = _oval(directions, DARK_SPOT)
    colour = mix(colour, DARK_SPOT["colour"], 1 - smoothstep(0.7, 1.1, oval))
    small = _oval(directions, SMALL_DARK_SPOT)
    colour = mix(colour, DARK_SPOT["colour"], 0.9 * (1 - smoothstep(0.6, 1.1, small)))
    companion = dict(DARK_SPOT, latitude=DARK_SPOT["latitude"] - 0.13, size=(0.16, 0.025))
    cloud = 1 - smoothstep(0.3, 1.0, _oval(directions, companion))
    colour = mix(colour, DARK_SPOT["cloud"], 0.8 * cloud)
    streaks = _zonal_streaks(directions, Noise(NEPTUNE_SEED + 1), 22.0)
    streaks = smoothstep(0.50, 0.85, streaks * 2.5)
    return np.clip(mix(colour, STREAKS, 0.8 * streaks), 0, 1)
