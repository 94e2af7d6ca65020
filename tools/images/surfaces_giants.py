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
URANUS_BANDS = ((-90, (0.86, 0.98, 1.00)), (-68, (0.80, 0.96, 1.00)), (-58, (0.40, 0.58, 0.64)),
                (-46, (0.68, 0.92, 1.00)), (-32, (0.38, 0.56, 0.62)), (-18, (0.64, 0.89, 0.98)),
                (-4, (0.44, 0.64, 0.70)), (10, (0.66, 0.90, 0.99)), (24, (0.36, 0.54, 0.60)),
                (38, (0.62, 0.86, 0.95)), (54, (0.36, 0.53, 0.58)), (70, (0.56, 0.80, 0.88)),
                (90, (0.62, 0.84, 0.92)))
URANUS_STORMS = ((np.radians(-38), 1.9, (0.10, 0.05)), (np.radians(30), -0.6, (0.08, 0.04)))
NEPTUNE_BANDS = ((-90, (0.12, 0.18, 0.50)), (-62, (0.10, 0.16, 0.44)), (-48, (0.26, 0.40, 1.00)),
                 (-30, (0.12, 0.20, 0.52)), (-12, (0.28, 0.45, 1.00)), (8, (0.26, 0.42, 0.96)),
                 (24, (0.12, 0.21, 0.54)), (40, (0.24, 0.38, 0.92)), (62, (0.11, 0.18, 0.46)),
                 (90, (0.14, 0.22, 0.54)))
DARK_SPOT = dict(latitude=np.radians(-22), longitude=-1.2, size=(0.32, 0.14),
                 colour=(0.04, 0.07, 0.22), cloud=(0.92, 0.95, 1.0))
# A second, smaller dark spot on the far side, so one is in sight more often.
SMALL_DARK_SPOT = dict(latitude=np.radians(-54), longitude=1.9, size=(0.14, 0.07))
STREAKS = (0.90, 0.94, 1.0)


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
    colour *= (1 + 0.05 * _zonal_streaks(directions, noise, 14.0))[..., None]
    for lat, lon, size in URANUS_STORMS:
        storm = _oval(directions, dict(latitude=lat, longitude=lon, size=size))
        colour = mix(colour, (0.92, 1.0, 1.0), 0.9 * (1 - smoothstep(0.3, 1.0, storm)))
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
