"""Checks the speech-bubble pictures and the program icon as Pillow and icotool read them,
and that the committed files are what script/make-pictures writes from the text grids."""
import os
import random
import subprocess
import sys
import tempfile
import unittest

from PIL import Image

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
sys.path.insert(0, os.path.join(ROOT, "tests", "support"))
import scriptmodule  # noqa: E402

RESOURCES = os.path.join(ROOT, "resources")
MAKE_PICTURES = os.path.join(ROOT, "script", "make-pictures")

TRANSPARENT = 0  # the pictures' transparent entry, first in their palettes
WHITE = (255, 255, 255)
GREY = (128, 128, 128)
BLACK = (0, 0, 0)
BLUE = (0, 0, 255)
PALE_BLUE = (192, 192, 255)
RED = (255, 0, 0)
ORANGE = (255, 160, 0)

# File, size.
BUBBLES = (("info-bubble.gif", (45, 46)), ("question-bubble.gif", (51, 44)))


def expected_cube():
    rg = (0, 32, 64, 96, 128, 160, 192, 255)
    b = (0, 64, 128, 255)
    return [(rg[r], rg[g], b[bl]) for r in range(8) for g in range(8) for bl in range(4)]


class Bubble:
    """A decoded GIF: its palette and its rows of palette indexes."""

    def __init__(self, path):
        self.image = Image.open(path)
        flat = self.image.getpalette()
        self.palette = [tuple(flat[i:i + 3]) for i in range(0, len(flat), 3)]
        width, height = self.image.size
        data = list(self.image.getdata())
        self.rows = [data[y * width:(y + 1) * width] for y in range(height)]

    def colour(self, x, y):
        index = self.rows[y][x]
        return None if index == TRANSPARENT else self.palette[index]

    def positions(self, colour):
        return [(x, y) for y, row in enumerate(self.rows) for x in range(len(row))
                if self.colour(x, y) == colour]


class BubblePictureTest(unittest.TestCase):
    def test_format_size_palette_and_transparent_index(self):
        for name, size in BUBBLES:
            with self.subTest(name):
                path = os.path.join(RESOURCES, name)
                with open(path, "rb") as f:
                    self.assertEqual(f.read(6), b"GIF89a")
                bubble = Bubble(path)
                self.assertEqual(bubble.image.format, "GIF")
                self.assertEqual(getattr(bubble.image, "n_frames", 1), 1)
                self.assertEqual(bubble.image.size, size)
                # The transparent entry (pure red, never shown), then the five colours of
                # the bubble in the cube's order, padded to eight.
                self.assertEqual(bubble.palette[:8], [RED, BLACK, BLUE, GREY, PALE_BLUE,
                                                      WHITE, BLACK, BLACK])
                self.assertEqual(bubble.image.info.get("transparency"), TRANSPARENT)
                self.assertLessEqual(os.path.getsize(path), 400, "no palette beyond its colours")

    def test_uses_exactly_the_bubble_colours_on_a_transparent_background(self):
        for name, _ in BUBBLES:
            with self.subTest(name):
                bubble = Bubble(os.path.join(RESOURCES, name))
                used = {bubble.colour(x, y) for y, row in enumerate(bubble.rows)
                        for x in range(len(row))}
                self.assertEqual(used, {None, WHITE, GREY, BLACK, BLUE, PALE_BLUE})
                width, height = bubble.image.size
                for x, y in ((0, 0), (width - 1, 0), (0, height - 1), (width - 1, height - 1)):
                    self.assertIsNone(bubble.colour(x, y), f"corner {x}, {y}")

    def test_blue_glyph_lies_inside_the_bubble(self):
        for name, _ in BUBBLES:
            with self.subTest(name):
                bubble = Bubble(os.path.join(RESOURCES, name))
                blue = bubble.positions(BLUE)
                self.assertGreater(len(blue), 40, "a letter drawn in blue")
                for x, y in blue:
                    for dx in (-1, 0, 1):
                        for dy in (-1, 0, 1):
                            self.assertIn(bubble.colour(x + dx, y + dy),
                                          (WHITE, PALE_BLUE, BLUE), f"around {x}, {y}")

    def test_outline_grey_top_left_black_right_bottom_with_widening_shadow(self):
        for name, _ in BUBBLES:
            with self.subTest(name):
                bubble = Bubble(os.path.join(RESOURCES, name))
                blue = bubble.positions(BLUE)
                cx = sum(x for x, _ in blue) // len(blue)
                cy = sum(y for _, y in blue) // len(blue)
                row = [bubble.colour(x, cy) for x in range(len(bubble.rows[0]))]
                column = [bubble.colour(cx, y) for y in range(len(bubble.rows))]

                def met(line):
                    """Colours met walking in from the edge, repeats merged."""
                    seen = []
                    for colour in line:
                        if colour is not None and (not seen or seen[-1] != colour):
                            seen.append(colour)
                    return seen

                self.assertEqual(met(row)[0], GREY, "left outline")
                self.assertEqual(met(column)[0], GREY, "top outline")
                self.assertEqual(met(reversed(row))[:2], [GREY, BLACK], "right: shadow, outline")
                self.assertEqual(met(reversed(column))[:2], [GREY, BLACK],
                                 "bottom: shadow, outline")

                def shadow_width(y):
                    line = [bubble.colour(x, y) for x in range(len(bubble.rows[0]))]
                    if BLACK not in line:
                        return 0
                    last_black = len(line) - 1 - line[::-1].index(BLACK)
                    width = 0
                    while last_black + 1 + width < len(line) and \
                            line[last_black + 1 + width] == GREY:
                        width += 1
                    return width

                upper = max(shadow_width(y) for y in range(0, cy))
                lower = max(shadow_width(y) for y in range(cy, len(bubble.rows)))
                self.assertGreater(lower, upper, "the shadow widens towards the lower right")

    def test_tail_points_down_below_the_bubble(self):
        for name, _ in BUBBLES:
            with self.subTest(name):
                bubble = Bubble(os.path.join(RESOURCES, name))
                black = bubble.positions(BLACK)
                lowest = max(y for _, y in black)
                tip = [x for x, y in black if y == lowest]
                width = bubble.image.size[0]
                # The tip is a narrow point below the rounded bottom of the bubble.
                self.assertLessEqual(max(tip) - min(tip), 3)
                body_bottom = max(y for x, y in bubble.positions(WHITE)
                                  if abs(x - width // 2) > 10)
                self.assertGreaterEqual(lowest - body_bottom, 5, "the tail sticks out")


class IconTest(unittest.TestCase):
    path = os.path.join(RESOURCES, "program.ico")

    def test_one_32x32_image_at_4_bits(self):
        icon = Image.open(self.path)
        self.assertEqual(icon.format, "ICO")
        self.assertEqual(icon.info["sizes"], {(32, 32)})
        self.assertEqual(len(icon.ico.entry), 1)
        self.assertEqual(icon.ico.entry[0]["bpp"], 4)
        listing = subprocess.run(["icotool", "-l", self.path], check=True,
                                 capture_output=True, text=True).stdout.split()
        self.assertEqual(listing, ["--icon", "--index=1", "--width=32", "--height=32",
                                   "--bit-depth=4", "--palette-size=16"])

    def test_palette_black_under_the_mask_then_red_and_orange(self):
        with open(self.path, "rb") as f:
            image = f.read()[22:]
        palette = [tuple(image[40 + 4 * i:40 + 4 * i + 3][::-1]) for i in range(16)]
        self.assertEqual(palette[:3], [BLACK, RED, ORANGE], "the cube's order")
        self.assertEqual(set(palette[3:]), {BLACK}, "the rest unused")

    def test_mask_makes_the_background_transparent_and_letters_orange_and_red(self):
        icon = Image.open(self.path)
        icon.load()
        self.assertEqual(icon.mode, "RGBA")
        pixels = list(icon.getdata())
        self.assertEqual({a for *_, a in pixels}, {0, 255}, "a one-bit mask")
        for x, y in ((0, 0), (31, 0), (0, 31), (31, 31)):
            self.assertEqual(icon.getpixel((x, y))[3], 0, f"corner {x}, {y}")
        opaque = [p[:3] for p in pixels if p[3] == 255]
        self.assertEqual(set(opaque), {ORANGE, RED})
        # Two rows of lettering: opaque pixels in the upper and the lower half.
        rows = {y // 16 for y in range(32) for x in range(32) if icon.getpixel((x, y))[3]}
        self.assertEqual(rows, {0, 1})


class IconPngTest(unittest.TestCase):
    """The page's icon: the pixels of program.ico in an indexed PNG of their colours."""

    def test_same_pixels_as_the_ico_in_a_two_bit_png(self):
        png = Image.open(os.path.join(RESOURCES, "program-icon.png"))
        self.assertEqual((png.format, png.mode, png.size), ("PNG", "P", (32, 32)))
        self.assertEqual(png.getpalette()[:9], [*RED, *RED, *ORANGE], "transparent, then two")
        self.assertEqual(png.info.get("transparency"), 0)
        ico = Image.open(os.path.join(RESOURCES, "program.ico"))
        ico.load()

        def seen(image):
            return [p if p[3] else (0, 0, 0, 0) for p in image.convert("RGBA").getdata()]
        self.assertEqual(seen(png), seen(ico))
        self.assertLessEqual(os.path.getsize(os.path.join(RESOURCES, "program-icon.png")), 300)


class GeneratedFilesTest(unittest.TestCase):
    def test_committed_files_are_what_make_pictures_writes(self):
        with tempfile.TemporaryDirectory() as out:
            subprocess.run(["/usr/bin/python3", MAKE_PICTURES, "--out", out], check=True,
                           capture_output=True)
            names = sorted(os.listdir(out))
            self.assertEqual(names, ["info-bubble.gif", "program-icon.bin", "program-icon.png",
                                     "program.ico", "question-bubble.gif"])
            for name in names:
                with self.subTest(name):
                    with open(os.path.join(out, name), "rb") as fresh, \
                            open(os.path.join(RESOURCES, name), "rb") as committed:
                        self.assertEqual(committed.read(), fresh.read(),
                                         f"resources/{name} is stale: run script/make-pictures")

    def test_icon_resource_image_is_the_image_of_the_ico_file(self):
        with open(os.path.join(RESOURCES, "program.ico"), "rb") as f:
            ico = f.read()
        with open(os.path.join(RESOURCES, "program-icon.bin"), "rb") as f:
            image = f.read()
        self.assertEqual(ico[22:], image)
        self.assertEqual(len(image), 744)  # the size the icon group in ponyara.rc states


class GifEncoderTest(unittest.TestCase):
    """The encoder against Pillow's decoder on pictures far larger than the bubbles, so
    every code width and the table reset at 4096 codes are exercised."""

    def test_pillow_decodes_what_the_encoder_writes(self):
        mp = scriptmodule.load("script/make-pictures")
        cube = expected_cube()
        rnd = random.Random(7)
        cases = {
            "one pixel": [[5]],
            "one colour": [[9] * 64 for _ in range(64)],
            "noise": [[rnd.randrange(256) for _ in range(200)] for _ in range(150)],
            "few colours": [[rnd.choice((0, 3, 255)) for _ in range(300)] for _ in range(200)],
            "stripes": [[(x // 3 + y) % 256 for x in range(257)] for y in range(97)],
            "transparent and five": [[rnd.choice((None, 1, 7, 90, 200, 255)) for _ in range(70)]
                                     for _ in range(40)],
        }
        with tempfile.TemporaryDirectory() as out:
            for name, rows in cases.items():
                for kind, encode in (("gif", mp.encode_gif), ("png", mp.encode_png)):
                    with self.subTest(name, kind=kind):
                        path = os.path.join(out, "x." + kind)
                        with open(path, "wb") as f:
                            f.write(encode(rows))
                        image = Image.open(path)
                        self.assertEqual(image.size, (len(rows[0]), len(rows)))
                        self.assertEqual(
                            [p if p[3] else None for p in image.convert("RGBA").getdata()],
                            [None if p is None else cube[p] + (255,) for row in rows
                             for p in row])

    def test_palette_holds_the_transparent_entry_then_the_colours_used(self):
        mp = scriptmodule.load("script/make-pictures")
        gif = mp.encode_gif([[None, 200], [3, None]])
        with tempfile.TemporaryDirectory() as out:
            path = os.path.join(out, "x.gif")
            with open(path, "wb") as f:
                f.write(gif)
            image = Image.open(path)
            self.assertEqual(list(image.getdata()), [0, 2, 1, 0])
            self.assertEqual(image.info.get("transparency"), 0)
            cube = expected_cube()
            self.assertEqual(image.getpalette()[:12], [*RED, *cube[3], *cube[200], *BLACK])


class PictureSourceErrorsTest(unittest.TestCase):
    """A mistake in a text grid stops make-pictures with the file and line at fault."""

    HEADER = "legend\n  .  transparent\n  W  255 255 255  white\npixels\n"

    def test_rejected_sources(self):
        mp = scriptmodule.load("script/make-pictures")
        cases = [
            ("character not in the legend", self.HEADER + "W.\n.X\n", True, "'X' is not"),
            ("row too short", self.HEADER + "W.\nW\n", True, "expected 2 x 2"),
            ("too many rows", self.HEADER + "W.\nWW\n..\n", True, "expected 2 x 2"),
            ("colour outside the cube",
             "legend\n  .  transparent\n  W  250 250 250\npixels\nW.\n.W\n", True,
             "not a colour of the palette cube"),
            ("pure red in a GIF",
             "legend\n  .  transparent\n  R  255 0 0\npixels\nR.\n.R\n", False,
             "transparent colour"),
            ("legend line not indented", "legend\n.  transparent\npixels\n..\n..\n", True,
             "indented"),
        ]
        with tempfile.TemporaryDirectory() as folder:
            path = os.path.join(folder, "p.txt")
            for name, text, masked, message in cases:
                with self.subTest(name):
                    with open(path, "w", encoding="utf-8") as f:
                        f.write(text)
                    with self.assertRaises(mp.PictureError) as raised:
                        mp.read_picture(path, 2, 2, masked)
                    self.assertIn(message, str(raised.exception))
                    self.assertIn(path, str(raised.exception))

    def test_pure_red_is_a_colour_of_the_masked_icon(self):
        mp = scriptmodule.load("script/make-pictures")
        with tempfile.TemporaryDirectory() as folder:
            path = os.path.join(folder, "p.txt")
            with open(path, "w", encoding="utf-8") as f:
                f.write("legend\n  .  transparent\n  R  255 0 0\npixels\nR.\n.R\n")
            self.assertEqual(mp.read_picture(path, 2, 2, True), [[224, None], [None, 224]])


if __name__ == "__main__":
    unittest.main()
