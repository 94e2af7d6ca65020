"""How the saver's planet pass colours a map: the texture times the lit colour of
the body's material, which is the catalogue's body colour under the ambient level
plus light 0. The pass scales the unit sphere by the radius and leaves normalising
to nobody, so light 0 reaches a planet weakened by one over its radius: the giants
are lit almost by the ambient level alone, on both sides. The contact sheet and the
picture checks look at the maps this way."""
import numpy as np

# (body colour, radius) of each planet's catalogue record.
BODIES = {
    "mercury": ((0.7, 0.7, 0.7), 0.38), "venus": ((0.9, 0.7, 0.1), 0.95),
    "earth": ((0.4, 0.4, 1.0), 1.0), "mars": ((1.0, 0.7, 0.2), 0.53),
    "jupiter": ((1.0, 0.6, 0.3), 11.21), "saturn": ((1.0, 0.6, 0.1), 9.45),
    "uranus": ((0.0, 0.0, 1.0), 4.01), "neptune": ((0.1, 0.1, 1.0), 3.88),
    "pluto": ((0.3, 0.3, 0.4), 0.18),
}
AMBIENT = 0x44 / 255       # the planet pass's ambient level with "Ambient" off


def shade(body, ambient=AMBIENT):
    """The lit material colour as a function of the cosine of the light's angle."""
    colour, radius = BODIES[body]

    def lit_colour(lit):
        return np.clip((ambient + lit[..., None] / radius) * np.array(colour), 0, 1)
    return lit_colour


def unlit(rgb, body, ambient=AMBIENT):
    """The map as the side away from the light shows it."""
    return rgb * np.array(BODIES[body][0]) * ambient
