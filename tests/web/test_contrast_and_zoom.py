"""The page for eyes that need more: forced colours (a high-contrast theme), a request for
more contrast, and a deep zoom; Chromium's emulation of each over the DevTools protocol."""
import colours
import moves
import texts
from page import PageTest

# Each colour an element shows, and the background it stands on: its own background laid
# over those of the elements around it, on the page's white canvas.
LOOK = """
const look = element => {
  const layers = [];
  for (let e = element; e; e = e.parentElement) layers.push(getComputedStyle(e).backgroundColor);
  const style = getComputedStyle(element);
  return {layers, color: style.color, border: style.borderTopColor,
          borderWidth: parseFloat(style.borderTopWidth), outline: style.outlineColor,
          outlineStyle: style.outlineStyle, outlineWidth: parseFloat(style.outlineWidth)};
};
return [...document.querySelectorAll(arguments[0])].map(look);
"""

# Where a box's frame and its caption bar stand, whether the frame cuts what it holds, and
# the part of the page its dialog (the page-wide layer it stands in) shows.
BOX_PLACE = """
const frame = document.querySelector('dialog[open] .frame'), dialog = frame.parentElement;
const rect = e => { const r = e.getBoundingClientRect(); return [r.left, r.top, r.right, r.bottom]; };
return {frame: rect(frame), caption: rect(frame.querySelector('header')),
        clipped: frame.scrollHeight > frame.clientHeight || frame.scrollWidth > frame.clientWidth,
        shown: [dialog.clientWidth, dialog.clientHeight]};
"""

WHITE = (255.0, 255.0, 255.0, 1.0)


def background(look):
    colour = WHITE
    for layer in reversed(look["layers"]):
        colour = colours.over(colours.parse(layer), colour)
    return colour


def contrast(colour, look):
    return colours.contrast(colours.over(colours.parse(colour), background(look)),
                            background(look))


class ContrastAndZoomTest(PageTest):
    @classmethod
    def setUpClass(cls):
        super().setUpClass()
        moves.needs_devtools(cls.driver)

    def tearDown(self):
        self.driver.execute_cdp_cmd("Emulation.setEmulatedMedia", {"features": []})
        self.driver.execute_cdp_cmd("Emulation.clearDeviceMetricsOverride", {})

    def emulate(self, **features):
        self.driver.execute_cdp_cmd("Emulation.setEmulatedMedia", {"features": [
            {"name": name.replace("_", "-"), "value": value} for name, value in features.items()]})

    def looks(self, selector):
        return self.page.run(LOOK, selector)

    def look(self, selector):
        return self.looks(selector)[0]

    def assert_window_marked(self, scope, body):
        """Caption bar apart from the body, its text and ✕ readable on it, the buttons' edges
        and the focused button's mark visible, in `scope` (a screen or the open box)."""
        caption, body = self.look(f"{scope} header"), self.look(f"{scope} {body}")
        self.assertGreaterEqual(colours.contrast(background(caption), background(body)), 3,
                                "caption bar against the body")
        for part in (".title", ".close"):
            part_look = self.look(f"{scope} header {part}")
            self.assertGreaterEqual(contrast(part_look["color"], caption), 4.5, part)
        for button in self.looks(f"{scope} button.command, {scope} button.ok"):
            self.assertGreaterEqual(contrast(button["color"], button), 4.5, "button text")
            self.assertGreaterEqual(button["borderWidth"], 1)
            self.assertGreaterEqual(contrast(button["border"], body), 3, "button edge")
        focused = self.look(":focus")
        self.assertNotEqual(focused["outlineStyle"], "none", "the focus is marked")
        self.assertGreaterEqual(focused["outlineWidth"], 1)
        self.assertGreaterEqual(contrast(focused["outline"], focused), 3, "focus mark")

    def test_forced_colours_keep_the_black_screen_black_and_mark_caption_bars(self):
        for scheme in ("light", "dark"):
            with self.subTest(scheme=scheme):
                self.setUp()
                self.emulate(forced_colors="active", prefers_color_scheme=scheme)
                self.assert_window_marked("dialog[open]", ".body")
                self.answer_opening()
                self.assert_window_marked('.window[data-name="Form1"]', ".client")
                self.walk_to_question()
                self.click_through("Form4", 1)
                # After a click, the focus the page gives is not one the browser marks
                # by itself.
                self.wait_for(lambda s: s["box"], "the warning")
                self.assert_window_marked("dialog[open]", ".body")
                self.ok()
                self.wait_for(lambda s: s["screens"] == ["Form5"], "the black screen")
                black = self.look('.window[data-name="Form5"] > .client')
                self.assertEqual(background(black)[:3], (0, 0, 0))

    def assert_edges(self, selector):
        """Each button's edge against its face and against what is around it, while one of
        them has the focus and while none has."""
        for state in ("focused", "not focused"):
            with self.subTest(buttons=selector, state=state):
                for button in self.looks(selector):
                    around = {**button, "layers": button["layers"][1:]}
                    for what, on in (("face", button), ("around", around)):
                        self.assertGreaterEqual(contrast(button["border"], on), 3, what)
            self.page.run("document.activeElement.blur()")

    def test_more_contrast_gives_every_button_an_edge_of_3_to_1(self):
        self.emulate(prefers_contrast="more")
        self.answer_opening()
        self.walk_to_question()
        self.assert_edges('.window[data-name="Form4"] .command')
        self.click_through("Form4", 1)
        self.wait_for(lambda s: s["box"], "the warning")
        self.assert_edges("dialog[open] .ok")

    def zoomed(self, percent):
        """The browser zoomed to `percent` of a 1024 x 768 page: a CSS viewport that much
        smaller, at that many device pixels to each CSS pixel."""
        factor = percent / 100
        self.driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride", {
            "width": round(1024 / factor), "height": round(768 / factor),
            "deviceScaleFactor": factor, "mobile": False})
        return self.page.run(BOX_PLACE)

    def wheeled_far(self):
        """The box's place once the mouse wheel has turned far down and right over it."""
        for dx, dy in ((0, 2000), (2000, 0)):
            self.driver.execute_cdp_cmd("Input.dispatchMouseEvent", {
                "type": "mouseWheel", "x": 10, "y": 10, "deltaX": dx, "deltaY": dy})
        place = self.page.run(BOX_PLACE)
        while True:  # until the scroll has come to rest
            self.settle(0.1)
            moved = self.page.run(BOX_PLACE)
            if moved == place:
                return place
            place = moved

    def test_every_box_is_whole_at_a_deep_zoom_and_scrolls_as_a_whole_deeper_still(self):
        boxes = [title for _, title, _ in texts.OPENING] + [
            title for _, title, _ in (texts.WARNING, texts.APOLOGY, texts.CREDITS)]
        for number, title in enumerate(boxes):
            if number == len(texts.OPENING):
                self.walk_to_question()
                self.click_through("Form4", 1)
            self.wait_for(lambda s: s["box"], title, timeout=6)
            size = self.page.run(BOX_PLACE)["frame"]
            size = [size[2] - size[0], size[3] - size[1]]
            for percent in (400, 800):
                with self.subTest(box=title, zoom=percent):
                    place = self.zoomed(percent)
                    left, top, right, bottom = place["frame"]
                    self.assertFalse(place["clipped"], "the frame shows all it holds")
                    # The same box, not cut or wrapped anew to the page's size.
                    self.assertAlmostEqual(right - left, size[0], delta=1)
                    self.assertAlmostEqual(bottom - top, size[1], delta=1)
                    self.assertGreaterEqual(min(place["caption"][:2]), 0, "caption on the page")
                    width, height = place["shown"]
                    if percent == 400:
                        self.assertLessEqual(right, width, "fits the page across")
                        self.assertLessEqual(bottom, height, "fits the page down")
                    # What the page cannot show at once, the mouse wheel scrolls to.
                    corner_x, corner_y = self.wheeled_far()["frame"][2:]
                    self.assertLessEqual(corner_x, width + 1)
                    self.assertLessEqual(corner_y, height + 1)
            self.driver.execute_cdp_cmd("Emulation.clearDeviceMetricsOverride", {})
            self.ok()
