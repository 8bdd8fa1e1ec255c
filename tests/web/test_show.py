"""The show in the page: the opening, a week of clicks, the no path and the close buttons."""
import time

import texts
from page import ENTER, ESC, SPACE, PageTest


def shown_box(state):
    box = state["box"]
    return (box["text"], box["title"], box["icons"][0] if box["icons"] else None)


# Monday to Sunday and Monday again; from the first Friday on the question speaks of next
# week, the next Monday included.
WEEK = [(0, texts.TOMORROW), (1, texts.TOMORROW), (2, texts.TOMORROW), (3, texts.TOMORROW),
        (4, texts.NEXT_WEEK), (5, texts.NEXT_WEEK), (0, texts.NEXT_WEEK)]


# The days on which the show is left to rest on Form1 (the first Tuesday, the first Friday,
# the Monday after the wrap), for longer than any quick pace after a click.
RESTS = (1, 4, 6)
REST_SECONDS = 1.5


def expect_every_title_after_a_pause(test, day, label):
    """Left alone on Form1, the show rests; every screen, hidden ones included, has the
    day's title, and Form4 its label. A function of its own, as the other engines' cases
    borrow the week's test alone."""
    test.wait_for(lambda s: s["captions"] == [texts.STANDARD_TITLES[day]], "Form1 title")
    test.settle(REST_SECONDS)
    shown = test.page.run("""return Object.fromEntries([...document.querySelectorAll('.window')]
        .map(w => [w.dataset.name, [w.querySelector('.title').textContent,
                                    (w.querySelector('.label') || {}).textContent]]));""")
    expected = {"Form1": texts.STANDARD_TITLES[day], "Form2": texts.STANDARD_TITLES[day],
                "Form3": texts.STANDARD_TITLES[day], "Form4": texts.QUESTION_TITLES[day]}
    test.assertEqual({name: shown[name][0] for name in expected}, expected)
    test.assertEqual(shown["Form4"][1], label)


class ShowTest(PageTest):
    days = len(WEEK)  # how many days of the week test plays

    def test_opening_boxes_come_in_order_before_any_screen(self):
        for expected in texts.OPENING:
            state = self.wait_for(lambda s: s["box"], "an opening box")
            self.assertEqual(shown_box(state), expected)
            self.assertTrue(state["box"]["focused"], "OK has the focus")
            self.assertEqual(state["screens"], [])
            self.assertEqual(state["pageTitle"], texts.APP_TITLE)
            self.ok()
        state = self.wait_for(lambda s: s["screens"] == ["Form1"], "Form1")
        self.assertIsNone(state["box"])

    def test_a_week_past_the_sunday_wrap_by_clicks(self):
        self.answer_opening()
        for number, (day, label) in enumerate(WEEK[:self.days]):
            with self.subTest(day=day, label=label):
                if number in RESTS:
                    expect_every_title_after_a_pause(self, day, label)
                for screen, then in [("Form1", "Form2"), ("Form2", "Form3"), ("Form3", "Form4")]:
                    state = self.wait_for(
                        lambda s: s["captions"] == [texts.STANDARD_TITLES[day]], f"{screen} title")
                    self.assertEqual(state["screens"], [screen])
                    self.assertEqual(state["pageTitle"], texts.STANDARD_TITLES[day])
                    self.click_through(screen, then=then)
                state = self.wait_for(
                    lambda s: s["captions"] == [texts.QUESTION_TITLES[day]], "Form4 title")
                self.assertEqual(state["pageTitle"], texts.QUESTION_TITLES[day])
                self.assertEqual(self.text('.window[data-name="Form4"] .label'), label)
                self.click_through("Form4", 0)
                self.answer_opening()

    def test_no_warns_goes_black_for_three_and_a_half_seconds_then_apologises_and_ends(self):
        self.answer_opening()
        self.walk_to_question()
        state = self.click_through("Form4", 1)
        state = self.wait_for(lambda s: s["box"], "the warning")
        self.assertEqual(shown_box(state), texts.WARNING)
        self.assertEqual(state["screens"], ["Form4"])  # still behind the warning
        start = time.monotonic()
        self.ok()
        black = self.state()
        self.assertEqual(black["screens"], ["Form5"])
        layer = self.page.run("""
            const w = document.querySelector('.window[data-name="Form5"]');
            const r = w.getBoundingClientRect();
            const hit = document.elementFromPoint(innerWidth / 2, innerHeight / 2);
            return {rect: [r.left, r.top, r.width, r.height], size: [innerWidth, innerHeight],
                    background: getComputedStyle(w).backgroundColor,
                    header: !!w.querySelector('header'), hit: w.contains(hit)};""")
        self.assertEqual(layer["rect"], [0, 0] + layer["size"])
        self.assertEqual(layer["background"], "rgb(0, 0, 0)")
        self.assertFalse(layer["header"], "the black screen has no caption bar")
        self.assertTrue(layer["hit"], "the black layer is on top")
        # Leaving full screen, a click and keys on the black screen change nothing.
        self.page.run("if (document.fullscreenElement) document.exitFullscreen();")
        self.page.click('.window[data-name="Form5"]')
        self.page.press(ESC, SPACE, "y", "n", ENTER)
        # Handled, and the black screen's time not up yet (it keeps its 3.5 s, below).
        state = self.settle()
        self.assertLess(time.monotonic() - start, 3.3, "the page took the black screen's time")
        self.assertEqual((state["screens"], state["box"]), (["Form5"], None))
        state = self.wait_for(lambda s: s["box"], "the apology", timeout=6)
        elapsed = time.monotonic() - start
        self.assertGreater(elapsed, 3.3)
        self.assertLess(elapsed, 4.3)
        self.assertEqual(shown_box(state), texts.APOLOGY)
        self.assertEqual(state["screens"], [])
        self.ok()
        state = self.wait_for(lambda s: s["box"], "the credits")
        self.assertEqual(shown_box(state), texts.CREDITS)
        self.ok()
        state = self.wait_for(lambda s: s["again"], "the end line")
        self.assertEqual(state["again"], texts.AGAIN)
        self.assertEqual(state["bodyChildren"], 1)
        self.assertEqual(state["pageTitle"], texts.APP_TITLE)
        # The line plays the show again from the start.
        self.page.click("#again a")
        state = self.wait_for(lambda s: s["box"] and s["again"] is None, "the show again")
        self.assertEqual(shown_box(state), texts.OPENING[0])

    def test_the_close_button_of_each_screen_ends_the_program(self):
        for screen, steps in [("Form1", 0), ("Form2", 1), ("Form3", 2), ("Form4", 3)]:
            with self.subTest(screen=screen):
                self.setUp()
                self.answer_opening()
                for before, then in [("Form1", "Form2"), ("Form2", "Form3"),
                                     ("Form3", "Form4")][:steps]:
                    self.click_through(before, then=then)
                self.page.click(f'.window[data-name="{screen}"] .close')
                state = self.wait_for(lambda s: s["again"], "the end line")
                self.assertEqual((state["bodyChildren"], state["box"]), (1, None))
