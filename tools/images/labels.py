"""Name labels: the body's name in white, anti-aliased, centred on a transparent
512 x 128 image, with a faint dark outline so it still reads over a bright glow.
The label is drawn 4r x r whatever its image, so the image is large enough for
a near name to stay crisp; the saver's smaller levels of it make a far name a
soft small word."""
import numpy as np
from PIL import Image, ImageDraw, ImageFilter, ImageFont

FONT = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"
SIZE = (512, 128)
FONT_PIXELS = 92
OUTLINE_ALPHA = 0.45
OUTLINE_PIXELS = 9          # width of the dilation that makes the outline
OUTLINE_SOFTENING = 2       # box blur radius that softens the outline's edge


def text_coverage(name):
    """Anti-aliased coverage of the name, centred on its ink box, in [0, 1]."""
    font = ImageFont.truetype(FONT, FONT_PIXELS)
    mask = Image.new("L", SIZE, 0)
    draw = ImageDraw.Draw(mask)
    left, top, right, bottom = draw.textbbox((0, 0), name, font=font)
    origin = ((SIZE[0] - (right - left)) / 2 - left, (SIZE[1] - (bottom - top)) / 2 - top)
    draw.text(origin, name, fill=255, font=font)
    return mask


def render(name):
    """RGBA floats: white text over a soft black outline, straight alpha."""
    mask = text_coverage(name)
    text = np.asarray(mask, dtype=float) / 255
    halo = np.asarray(mask.filter(ImageFilter.MaxFilter(OUTLINE_PIXELS))
                      .filter(ImageFilter.BoxBlur(OUTLINE_SOFTENING)), dtype=float) / 255
    outline = OUTLINE_ALPHA * halo
    alpha = text + outline * (1 - text)
    grey = np.divide(text, alpha, out=np.zeros_like(alpha), where=alpha > 0)
    return np.dstack([grey, grey, grey, alpha])
