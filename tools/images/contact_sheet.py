"""One page that shows every built picture, for people to look at: the two skies
unfolded as crosses, the planets as globes in the saver's light and as maps, the sprites over black,
the ring, the labels and the dialog bitmaps."""
import os

import numpy as np
from PIL import Image, ImageDraw, ImageFont

import as_drawn
import globe
import inside_view
from canvas import place
from geometry import FACE_NAMES

WIDTH = 1232
MARGIN = 16
CAPTION = 18
BACKGROUND = (40, 42, 48)
TEXT = (220, 224, 232)
FONT = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"
FACE = 128
DETAIL = (384, 256)        # a part of a face at its own size
# Cube faces unfolded: (file suffix, column, row); +Z faces the viewer.
CROSS = (("pos_y", 1, 0), ("neg_x", 0, 1), ("pos_z", 1, 1), ("pos_x", 2, 1),
         ("neg_z", 3, 1), ("neg_y", 1, 2))
# (body, turn of the globe): each shown from where its best-known feature faces us.
BODIES = (("mercury", 1.0), ("venus", 2.0), ("earth", 0.35), ("mars", -2.54), ("jupiter", 2.24),
          ("saturn", 0.0), ("uranus", 0.0), ("neptune", -1.94), ("pluto", 0.0))
AWAY_FROM_LIGHT = (0.6, 0.2, 0.77)     # from behind, past the right-hand limb
SPRITES = ("planet_glow", "sun_glow", "flare_circle", "flare_burst", "dust")
LABELS = ("sun", "mercury", "venus", "earth", "mars",
          "jupiter", "saturn", "uranus", "neptune", "pluto")


class Sheet:
    def __init__(self, images_dir):
        self.images_dir = images_dir
        self.page = Image.new("RGB", (WIDTH, 2000), BACKGROUND)
        self.draw = ImageDraw.Draw(self.page)
        self.font = ImageFont.truetype(FONT, 13)
        self.y = MARGIN

    def open(self, name):
        return Image.open(os.path.join(self.images_dir, name))

    def caption(self, x, text):
        self.draw.text((x, self.y), text, fill=TEXT, font=self.font)

    def paste(self, image, x, y, over=None):
        """Pastes an image; one with alpha is composited over the given colour."""
        if image.mode == "RGBA":
            backdrop = Image.new("RGBA", image.size, over or (0, 0, 0, 255))
            image = Image.alpha_composite(backdrop, image).convert("RGB")
        self.page.paste(image.convert("RGB"), (x, y))

    def row(self, height):
        self.y += height + MARGIN

    def skies(self):
        for index, (prefix, title) in enumerate((("sky", "Sky (108-113)"),
                                                 ("stars", "Stars sky (154-159)"))):
            left = MARGIN + index * (4 * FACE + 2 * MARGIN + 40)
            self.caption(left, title + ", unfolded: -X +Z +X -Z across, +Y above, -Y below")
            for suffix, column, row in CROSS:
                face = self.open(f"{prefix}_{suffix}.jpg").resize((FACE, FACE), Image.BOX)
                self.paste(face, left + column * FACE, self.y + CAPTION + row * FACE)
        self.row(CAPTION + 3 * FACE)
        self.caption(MARGIN, "Face +Z at full size, plain (110) and Stars (157); "
                             "the Stars sky seen from inside, looking into the corner (1, 1, 1)")
        for index, prefix in enumerate(("sky", "stars")):
            face = self.open(f"{prefix}_pos_z.jpg").crop((64, 128, 64 + DETAIL[0], 128 + DETAIL[1]))
            self.paste(face, MARGIN + index * (DETAIL[0] + MARGIN), self.y + CAPTION)
        faces = [np.asarray(self.open(f"stars_{name}.jpg").convert("RGB"), float) / 255
                 for name in FACE_NAMES]
        view = inside_view.render(faces, (1, 1, 1), DETAIL)
        self.paste(Image.fromarray((view * 255).astype(np.uint8)),
                   MARGIN + 2 * (DETAIL[0] + MARGIN), self.y + CAPTION)
        self.row(CAPTION + DETAIL[1])

    def planets(self):
        self.caption(MARGIN, "Planets (135, 138, 144-150) in the saver's light, through their "
                             "body colours: facing light 0, turned away from it; their maps")
        step = (WIDTH - 2 * MARGIN) // len(BODIES)
        size = step - 8
        for index, (body, turn) in enumerate(BODIES):
            surface = np.asarray(self.open(f"surface_{body}.jpg").convert("RGB"), float) / 255
            x = MARGIN + index * step
            for row, light in enumerate((globe.LIGHT, AWAY_FROM_LIGHT)):
                ball = globe.render(surface, size, tilt=0.3, turn=turn, light=light,
                                    shade=as_drawn.shade(body))
                canvas = np.zeros((size, size, 3))
                place(canvas, ball, (size / 2, size / 2))
                self.paste(Image.fromarray((canvas * 255).astype(np.uint8)), x,
                           self.y + CAPTION + row * step)
            flat = self.open(f"surface_{body}.jpg").resize((size, size // 2), Image.BOX)
            self.paste(flat, x, self.y + CAPTION + 2 * step)
            self.draw.text((x, self.y + CAPTION + 2 * step + step // 2), body.capitalize(),
                           fill=TEXT, font=self.font)
        self.row(CAPTION + 2 * step + step // 2 + CAPTION)

    def sprites(self):
        self.caption(MARGIN, "Glows, flares, dust (over black) and the ring texture (151)")
        size = 140
        for index, name in enumerate(SPRITES + ("ring",)):
            image = self.open(f"{name}.tga").convert("RGBA").resize((size, size), Image.BOX)
            self.paste(image, MARGIN + index * (size + MARGIN), self.y + CAPTION)
        self.row(CAPTION + size)

    def labels(self):
        self.caption(MARGIN, "Name labels (194-203), over a grey backdrop")
        width, height = 192, 48
        for index, name in enumerate(LABELS):
            image = self.open(f"label_{name}.tga").convert("RGBA").resize((width, height), Image.LANCZOS)
            x = MARGIN + (index % 5) * (width + MARGIN)
            y = self.y + CAPTION + (index // 5) * (height + 8)
            self.paste(image, x, y, over=(96, 100, 110, 255))
        self.row(CAPTION + 2 * height + 8)

    def bitmaps(self):
        self.caption(MARGIN, "Dialog bitmaps 153 and 165")
        portrait = self.open("settings_picture.bmp")
        self.paste(portrait, MARGIN, self.y + CAPTION)
        self.paste(self.open("home_page_link.bmp"), 2 * MARGIN + portrait.width, self.y + CAPTION)
        self.row(CAPTION + portrait.height)

    def finish(self, path):
        self.page.crop((0, 0, WIDTH, self.y)).save(path, optimize=True)


def write(images_dir, path):
    sheet = Sheet(images_dir)
    for part in (sheet.skies, sheet.planets, sheet.sprites, sheet.labels, sheet.bitmaps):
        part()
    sheet.finish(path)
