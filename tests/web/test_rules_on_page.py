"""The toolkit's shared rules as the page applies them: arrows among the buttons, a held key
pressing and answering once, and where a screen stands at a later show."""
from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.keys import Keys

import moves
import texts
from page import PageTest

YES, NO = (texts.control("Form4", name)["text"] for name in ("Command1", "Command2"))


class KeysTest(PageTest):
    def focused(self):
        return self.driver.execute_script(
            "const b = document.activeElement;"
            "return b.matches('button.command') ? b.textContent : b.tagName")

    def test_arrows_move_the_focus_among_the_buttons_only(self):
        self.answer_opening()
        greeting = self.focused()
        for arrow in (Keys.RIGHT, Keys.DOWN, Keys.LEFT, Keys.UP):
            with self.subTest(screen="Form1", arrow=arrow):
                ActionChains(self.driver).send_keys(arrow).perform()
                self.assertEqual(self.settle()["screens"], ["Form1"])
                self.assertEqual(self.focused(), greeting, "one button keeps the focus")
        self.walk_to_question()
        # Right and Down go forward, Left and Up back, round the two buttons.
        for arrow, focused in [(Keys.RIGHT, NO), (Keys.RIGHT, YES), (Keys.DOWN, NO),
                               (Keys.DOWN, YES), (Keys.LEFT, NO), (Keys.LEFT, YES),
                               (Keys.UP, NO), (Keys.UP, YES)]:
            with self.subTest(screen="Form4", arrow=arrow):
                ActionChains(self.driver).send_keys(arrow).perform()
                self.assertEqual(self.settle()["screens"], ["Form4"])
                self.assertEqual(self.focused(), focused)
        ActionChains(self.driver).send_keys(Keys.DOWN, Keys.ENTER).perform()
        self.wait_for(lambda s: s["box"], "the warning")

    def test_a_held_enter_moves_one_screen_on(self):
        self.answer_opening()
        for screen, then in [("Form1", "Form2"), ("Form2", "Form3")]:
            with self.subTest(screen=screen):
                moves.hold(self.driver, Keys.ENTER)
                self.assertEqual(self.settle()["screens"], [then])

    def test_a_held_enter_answers_one_box_and_leaves_the_next(self):
        for box in range(1, 5):
            with self.subTest(box=box):
                number = lambda: self.driver.execute_script(  # noqa: E731
                    "const d = document.querySelector('dialog[open]'); return d && +d.dataset.box")
                self.assertEqual(self.wait_for(lambda s: s["box"], "a box") and number(), box)
                moves.hold(self.driver, Keys.ENTER)
                self.settle()
                self.assertEqual(number(), box + 1)

    def test_a_held_key_at_the_apology_answers_it_alone_and_the_credits_stay(self):
        for key, repeats in [(Keys.ENTER, 10), (Keys.SPACE, 60)]:
            with self.subTest(key=key, repeats=repeats):
                self.setUp()
                self.answer_opening()
                self.walk_to_question()
                self.click_through("Form4", 1)
                self.wait_for(lambda s: s["box"], "the warning")
                self.ok()
                self.wait_for(lambda s: s["box"] and s["box"]["title"] == texts.APOLOGY[1],
                              "the apology", timeout=6)
                moves.hold(self.driver, key, repeats)
                state = self.settle()
                self.assertEqual(state["box"] and state["box"]["text"], texts.CREDITS[0],
                                 "the credits stay under the held key")
                self.assertIsNone(state["again"], "the show ended under the held key")


class PlacementTest(PageTest):
    def a_day_round(self):
        """From Form1, by its key (its button may be out of reach), round to the next day's
        Form1."""
        ActionChains(self.driver).send_keys(Keys.ENTER).perform()
        self.wait_for(lambda s: s["screens"] == ["Form2"], "Form2")
        self.click_through("Form2", then="Form3")
        self.click_through("Form3", then="Form4")
        self.click_through("Form4", 0)
        return self.answer_opening()

    def test_a_dragged_screen_stays_where_it_was_left_at_its_next_show(self):
        self.answer_opening()
        moves.drag(self.driver, "Form1", 200, -120)
        left = moves.rect(self.driver, "Form1")
        self.a_day_round()
        self.assertEqual(moves.rect(self.driver, "Form1"), left)

    def test_a_screen_left_outside_the_page_comes_back_inside_it(self):
        self.answer_opening()
        for case, dx, dy, size in [("dragged off the right", 2000, 0, None),
                                   ("dragged off the bottom left", -2000, 2000, None),
                                   ("the page made smaller", 300, 250, (560, 420))]:
            with self.subTest(case=case):
                moves.drag(self.driver, "Form1", dx, dy)
                width, height = moves.viewport(self.driver)
                left, top, right, bottom = moves.rect(self.driver, "Form1")
                if size:
                    self.driver.set_window_size(*size)
                    width, height = moves.viewport(self.driver)
                self.assertTrue(right > width or bottom > height or left < 0,
                                f"Form1 is partly outside the page: {left, top, right, bottom}")
                self.a_day_round()
                left, top, right, bottom = moves.rect(self.driver, "Form1")
                self.assertTrue(0 <= left and 0 <= top and right <= width and bottom <= height,
                                f"Form1 {left, top, right, bottom} inside {width} x {height}")
                # Moved just far enough: it touches the edge it went past.
                self.assertTrue(left == 0 or right == width or bottom == height)
