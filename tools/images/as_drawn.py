"""How the saver's planet pass colours a map: the texture times the lit colour of
the body's material, which is the catalogue's body colour under the ambient level
plus light 0 at full strength (the pass normalises the normals its scaling grows),
while the night side shows the map at the ambient level alone. The contact sheet and
the picture checks look at the maps this way."""
import numpy as np

# The body colour of each planet's catalogue record.
BODIES = {
    "mercury": (0.7, 0.7, 0.7), "venus": (0.9, 0.7, 0.1), "earth": (0.4, 0.4, 1.0),
    "mars": (1.0, 0.7, 0.2), "jupiter": (1.0, 0.6, 0.3), "saturn": (1.0, 0.6, 0.1),
    "uranus": (0.0, 0.0, 1.0), "neptune": (0.1, 0.1, 1.0), "pluto": (0.3, 0.3, 0.4),
}
AMBIENT = 0x44 / 255       # the planet pass's ambient level with "Ambient" off


def shade(body, ambient=AMBIENT):
    """The lit material colour as a function of the cosine of the light's angle."""
    colour = BODIES[body]

    def lit_colour(lit):
        return np.clip((ambient + lit[..., None]) * np.array(colour), 0, 1)
    return lit_colour


def unlit(rgb, body, ambient=AMBIENT):
    """The map as the side away from the light shows it."""
    return rgb * np.array(BODIES[body]) * ambient
