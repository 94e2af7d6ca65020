"""Surfaces of the rocky bodies as functions of direction on the unit sphere (y is the
north pole): the Earth's oceans, land, ice and clouds; Mars' rust with dark regions
and polar caps; grey cratered Mercury; Venus' veil of cloud; Pluto with its heart.
Seeded per body."""
import numpy as np

import as_drawn
import continents
import craters
from blend import mix, ramp, smoothstep
from geometry import latitude, tangent_offsets
from noise import Noise

EARTH_SEED, MARS_SEED, MERCURY_SEED, VENUS_SEED, PLUTO_SEED = 148, 147, 150, 149, 135

COAST_ROUGHNESS = 2.2             # degrees the coasts wander from the outlines


def _through_earth_colour(seen):
    """The map colour that the saver, multiplying the map by the Earth's body
    colour (as_drawn.py), shows as `seen` in full light: land that reads brown and
    green instead of the violet that natural colours would turn into."""
    return tuple(min(1.0, c / body) for c, body in zip(seen, as_drawn.BODIES["earth"]))


# As seen in full light; the Earth's body colour lets no more than 0.4 of red and
# green through, so ice and clouds are a pale blue-grey at best.
DEEP_SEA, SHALLOW_SEA = (_through_earth_colour(c) for c in ((0.02, 0.06, 0.30), (0.04, 0.15, 0.46)))
FOREST, GRASS, DESERT = (_through_earth_colour(c) for c in
                         ((0.08, 0.17, 0.06), (0.17, 0.23, 0.08), (0.34, 0.28, 0.15)))
TUNDRA, MOUNTAIN, ICE = (_through_earth_colour(c) for c in
                         ((0.21, 0.21, 0.17), (0.24, 0.20, 0.14), (0.40, 0.40, 0.62)))
CLOUD = ICE

MARS_RAMP = ((-1.0, (0.36, 0.20, 0.13)), (-0.2, (0.55, 0.28, 0.16)), (0.2, (0.73, 0.38, 0.20)),
             (1.0, (0.84, 0.55, 0.34)))
MERCURY_RAMP = ((-1.0, (0.34, 0.33, 0.32)), (0.0, (0.54, 0.52, 0.50)), (1.0, (0.72, 0.70, 0.67)))
VENUS_RAMP = ((-1.0, (0.80, 0.68, 0.44)), (-0.2, (0.90, 0.81, 0.58)), (0.3, (0.95, 0.89, 0.68)),
              (1.0, (0.99, 0.96, 0.84)))
PLUTO_RAMP = ((-1.0, (0.55, 0.42, 0.30)), (0.0, (0.78, 0.66, 0.50)), (1.0, (0.88, 0.80, 0.66)))
PLUTO_DARK, PLUTO_HEART = (0.36, 0.21, 0.13), (0.97, 0.93, 0.86)
HEART = dict(latitude=np.radians(18), longitude=np.pi, size=0.50)


def _normalised_noise(values):
    return values / (values.std() + 1e-9)


def _box_blur(values, radius):
    """Mean over a (2 radius + 1) square, wrapping round in longitude."""
    out = sum(np.roll(values, shift, axis=1) for shift in range(-radius, radius + 1))
    padded = np.pad(out, ((radius, radius), (0, 0)), mode="edge")
    return sum(padded[k:k + values.shape[0]] for k in range(2 * radius + 1)) / (2 * radius + 1) ** 2


def _earth_land(directions, noise):
    """(land 0 to 1 with soft coasts, land near by, mountains) from the outlines,
    their coasts roughened by noise on the sphere."""
    longitude, lat = continents.geographic(directions)
    push = [noise.fbm(directions * 3.0 + 11.0 * k, 5) / 0.17 * COAST_ROUGHNESS for k in (1, 2)]
    longitude = longitude + push[0] / np.maximum(np.cos(np.radians(lat)), 0.2)
    lat = lat + push[1]
    found = continents.land(longitude, lat).astype(float)
    return _box_blur(found, 1), _box_blur(found, 4), continents.mountains(longitude, lat)


def earth(directions):
    noise = Noise(EARTH_SEED)
    lat = np.degrees(latitude(directions))
    land, coast, ranges = _earth_land(directions, noise)
    sea = mix(DEEP_SEA, SHALLOW_SEA, smoothstep(0.05, 0.6, coast))
    wet = _normalised_noise(noise.fbm(directions * 2.5 + 40.0, 5))
    dry_belt = np.exp(-((np.abs(lat) - 24) / 10) ** 2) + 0.5 * coast - 0.35 * wet
    ground = mix(mix(FOREST, GRASS, smoothstep(8, 30, np.abs(lat))), DESERT,
                 smoothstep(0.85, 1.15, dry_belt))
    ground = mix(ground, TUNDRA, smoothstep(52, 66, np.abs(lat)))
    rock = ranges * (0.6 + 0.4 * np.clip(noise.fbm(directions * 12.0, 4) * 4, -1, 1))
    ground = mix(ground, MOUNTAIN, np.clip(rock, 0, 1) * 0.85)
    surface = mix(sea, ground, land)
    ice_edge = 5 * noise.fbm(directions * 4.0 + 70.0, 4) / 0.2
    ice = np.maximum(smoothstep(76, 80, lat + ice_edge), smoothstep(66, 70, -lat + ice_edge))
    longitude = continents.geographic(directions)[0]
    greenland = land * smoothstep(62, 66, lat) * ((longitude > -75) & (longitude < -15))
    surface = mix(surface, ICE, np.maximum(ice, greenland))
    cloud = _normalised_noise(noise.warped(directions * np.array([2.2, 3.5, 2.2]) + 90.0, 6, 1.6))
    cover = 0.2 * np.exp(-(lat / 10) ** 2) + 0.35 * np.exp(-((np.abs(lat) - 58) / 12) ** 2)
    clouds = smoothstep(0.0 - cover, 2.2 - cover, cloud) ** 1.5 * 0.8
    return mix(surface, CLOUD, clouds)


def mars(directions):
    noise = Noise(MARS_SEED)
    lat = np.degrees(latitude(directions))
    albedo = _normalised_noise(noise.warped(directions * 1.8, 6, 0.6)) * 0.35 + 0.15
    dark = smoothstep(0.8, 1.3, _normalised_noise(noise.fbm(directions * 1.5 + 20.0, 5))
                      - 0.012 * lat)
    colour = ramp(albedo - 0.9 * dark, MARS_RAMP)
    east, north = tangent_offsets(directions, np.radians(-8), -0.6)
    canyon = np.exp(-(north / 0.025) ** 2) * (1 - smoothstep(0.45, 0.7, np.abs(east)))
    colour = mix(colour, MARS_RAMP[0][1], 0.6 * canyon)
    height = craters.heights(directions, MARS_SEED, 90, 0.015, 0.12)
    colour = colour * craters.shading(height, 0.25)[..., None]
    cap_edge = 78 + 3 * noise.fbm(directions * 5.0 + 60.0, 4) / 0.2
    caps = np.maximum(smoothstep(cap_edge - 1.5, cap_edge + 1.5, lat),
                      smoothstep(cap_edge + 3.5, cap_edge + 6.5, -lat))
    return mix(colour, (0.95, 0.93, 0.90), caps)


def mercury(directions):
    noise = Noise(MERCURY_SEED)
    albedo = _normalised_noise(noise.fbm(directions * 2.2, 6)) * 0.35
    height = craters.heights(directions, MERCURY_SEED, 700, 0.012, 0.22)
    colour = ramp(albedo, MERCURY_RAMP) * craters.shading(height, 1.6)[..., None]
    young = craters.heights(directions, MERCURY_SEED + 1, 12, 0.01, 0.03)
    rays = smoothstep(0.0, 0.02, young) * 0.25
    return np.clip(colour + rays[..., None], 0, 1)


def venus(directions):
    noise = Noise(VENUS_SEED)
    lat = latitude(directions)
    spin = 1.8 * np.abs(lat)
    turned = np.stack([directions[..., 0] * np.cos(spin) - directions[..., 2] * np.sin(spin),
                       directions[..., 1] * 3.0,
                       directions[..., 0] * np.sin(spin) + directions[..., 2] * np.cos(spin)], -1)
    swirl = _normalised_noise(noise.warped(turned * 1.6, 4, 1.2)) * 0.45
    return ramp(swirl, VENUS_RAMP)


def pluto(directions):
    noise = Noise(PLUTO_SEED)
    lat = np.degrees(latitude(directions))
    colour = ramp(_normalised_noise(noise.warped(directions * 2.0, 6, 0.7)) * 0.5, PLUTO_RAMP)
    east, north = tangent_offsets(directions, HEART["latitude"], HEART["longitude"])
    x, y = east / HEART["size"], north / HEART["size"] + 0.15
    edge = 0.15 * noise.fbm(directions * 8.0 + 30.0, 4) / 0.2
    shape = (x * x + y * y - 1) ** 3 - x * x * y ** 3 + edge * 0.3
    heart = 1 - smoothstep(-0.08, 0.04, shape)
    belt = np.exp(-((lat + 4) / 16) ** 2) * smoothstep(0.3, 0.9, np.abs(east) / HEART["size"] - 1.2)
    belt *= 0.6 + 0.4 * np.clip(noise.fbm(directions * 4.0 + 50.0, 4) * 4, -1, 1)
    colour = mix(colour, PLUTO_DARK, np.clip(belt, 0, 1))
    return mix(colour, PLUTO_HEART, heart)
