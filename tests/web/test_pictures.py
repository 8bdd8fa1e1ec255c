"""Each screen's picture at its place, crisp and with its transparent colour showing the
window, at device pixel ratio 1 and 1.5: the screenshot's pixels against the GIF enlarged
by nearest neighbour."""
import io
import os

from PIL import Image

import texts
from page import ROOT, PageTest

WINDOW = (240, 240, 240)  # the client area's background
TRANSPARENT = (255, 0, 0)  # the GIFs' transparent colour, which must never show


def expected_picture(name, width, height):
    gif = Image.open(os.path.join(ROOT, "resources", name)).convert("RGBA")
    flat = Image.new("RGBA", gif.size, WINDOW + (255,))
    flat.alpha_composite(gif)
    return flat.convert("RGB").resize((width, height), Image.NEAREST), gif.size


def mismatch(shot, picture, left, top, reach):
    """Share of the screenshot's pixels at left, top that match no pixel of the enlarged
    picture within `reach` pixels: 0 asks for the same pixels; 1 leaves open which source
    rows and columns an enlargement by 1.5 doubles, but still no colour mixed by smoothing
    and no pixel out of place."""
    width, height = picture.size
    seen, wanted = shot.load(), picture.load()
    bad = 0
    for y in range(height):
        for x in range(width):
            pixel = seen[left + x, top + y]
            if not any(wanted[min(max(x + dx, 0), width - 1), min(max(y + dy, 0), height - 1)]
                       == pixel for dx in range(-reach, reach + 1)
                       for dy in range(-reach, reach + 1)):
                bad += 1
    return bad / (width * height)


class PicturesAtOne(PageTest):
    scale = 1.0

    def test_each_screen_shows_its_picture_crisp_at_the_client_origin(self):
        self.answer_opening()
        for screen, then in [("Form1", "Form2"), ("Form2", "Form3"), ("Form3", "Form4"),
                             ("Form4", None)]:
            with self.subTest(screen=screen, scale=self.scale):
                # Every picture of the page decoded, and the program at rest.
                self.driver.execute_script(
                    "return Promise.all([...document.querySelectorAll('.window img')]"
                    ".map(image => image.decode()))")
                self.settle()
                ratio, client = self.driver.execute_script(
                    f"const c = document.querySelector('.window[data-name=\"{screen}\"] .client')"
                    ".getBoundingClientRect(); return [devicePixelRatio, [c.left, c.top]];")
                self.assertEqual(ratio, self.scale)
                image = texts.control(screen, "Image1")
                name = image["picture"] + ".gif"
                # The laid-out size, which is the GIF's own: twips to CSS pixels, then to
                # device pixels.
                laid_out = [t / texts.TWIPS_PER_CSS_PIXEL for t in image["size"]]
                natural = Image.open(os.path.join(ROOT, "resources", name)).size
                self.assertEqual(laid_out, list(natural), f"{name} against its layout")
                size = [round(n * ratio) for n in laid_out]
                picture, _ = expected_picture(name, *size)
                shot = Image.open(io.BytesIO(self.driver.get_screenshot_as_png())).convert("RGB")
                left, top = round(client[0] * ratio), round(client[1] * ratio)
                # Within a device pixel of the client area's corner, the pixels match.
                reach = 0 if ratio == 1 else 1
                best = min(mismatch(shot, picture, left + dx, top + dy, reach)
                           for dx in (-1, 0, 1) for dy in (-1, 0, 1))
                self.assertLess(best, 0.005)
                colours = set(shot.crop((left, top, left + size[0], top + size[1])).getdata())
                self.assertNotIn(TRANSPARENT, colours)
                self.assertIn(WINDOW, colours, "the window shows through")
            if then:
                self.click_through(screen, then=then)


class PicturesAtOneAndAHalf(PicturesAtOne):
    scale = 1.5
