"""Mouse and keyboard on the page: a quick double click, the keys of screens and boxes, and
dragging a screen by its caption bar."""
import time

from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.by import By

import texts
from page import ENTER, ESC, SHIFT_TAB, SPACE, TAB, PageTest


class InputTest(PageTest):
    def quick_double_click(self, screen):
        """Two clicks whose presses were both made before the page could answer the first:
        input the browser delivers late, stamped with the time it was made."""
        x, y, now = self.driver.execute_script(
            "const r = arguments[0].getBoundingClientRect();"
            "return [r.x + r.width / 2, r.y + r.height / 2,"
            "        (performance.timeOrigin + performance.now()) / 1000];",
            self.button(screen))
        for kind, ago, count in [("mousePressed", 0.2, 1), ("mouseReleased", 0.19, 1),
                                 ("mousePressed", 0.1, 2), ("mouseReleased", 0.09, 2)]:
            self.driver.execute_cdp_cmd("Input.dispatchMouseEvent", {
                "type": kind, "x": x, "y": y, "button": "left", "clickCount": count,
                "timestamp": now - ago})
        return self.settle()

    def test_a_quick_double_click_moves_one_screen_on(self):
        self.answer_opening()
        for screen, then in [("Form1", "Form2"), ("Form2", "Form3")]:
            with self.subTest(screen=screen):
                time.sleep(0.4)  # the presses come well after this screen was shown
                self.assertEqual(self.quick_double_click(screen)["screens"], [then])
        # A press made well after the screen was shown, and after the double click, reaches it.
        time.sleep(0.4)
        self.click_through("Form3", then="Form4")

    def test_a_persons_double_click_on_each_forward_button_moves_one_screen_on(self):
        """Real pointer clicks, the second 150 ms or 400 ms after the first: it lands on the
        next screen, over its button (Form3's right end is over Form4's no), and presses
        nothing there."""
        self.answer_opening()
        for between in (0.15, 0.4):
            for screen, then, across in [("Form1", "Form2", 0.5), ("Form2", "Form3", 0.5),
                                         ("Form3", "Form4", 0.97)]:
                with self.subTest(screen=screen, between=between):
                    self.page.click_twice(self.buttons(screen), 0, between, across)
                    state = self.wait_for(lambda s: s["screens"] == [then], then)
                    state = self.settle()
                    self.assertEqual((state["screens"], state["box"]), ([then], None))
            self.click_through("Form4", 0)
            self.answer_opening()

    def test_keys_answer_boxes_with_enter_space_and_esc_only(self):
        for keys in [[ENTER], [SPACE], [ESC], [TAB, "y", "n", "Y", "N", ENTER], [SPACE]]:
            with self.subTest(keys=keys):
                before = self.wait_for(lambda s: s["box"], "a box")
                number = self.page.run(
                    "return document.querySelector('dialog[open]').dataset.box")
                state = self.press(*keys[:-1])
                self.assertEqual(state["box"], before["box"], "only the last key answers")
                self.press(keys[-1])
                self.assertIsNone(self.page.run(
                    f"return document.querySelector('dialog[data-box=\"{number}\"]')"))
        self.wait_for(lambda s: s["screens"] == ["Form1"], "Form1")

    def test_tab_moves_space_and_enter_press_y_n_and_esc_do_nothing(self):
        self.answer_opening()
        def button(screen, name="Command1"):
            return [screen, texts.control(screen, name)["text"]]
        yes, no = button("Form4"), button("Form4", "Command2")
        steps = [
            # (keys, screen after, focused button after)
            (["y", "n", "Y", "N", ESC], "Form1", button("Form1")),
            ([TAB], "Form1", button("Form1")),  # the only button keeps it
            ([SPACE], "Form2", button("Form2")),
            ([ENTER], "Form3", button("Form3")),
            ([ENTER], "Form4", yes),
            (["y", "n", "Y", "N", ESC], "Form4", yes),
            ([TAB], "Form4", no),
            ([TAB], "Form4", yes),  # round again
            ([SHIFT_TAB], "Form4", no),
            ([SHIFT_TAB], "Form4", yes),
        ]
        for keys, screen, focused in steps:
            with self.subTest(keys=keys, screen=screen):
                state = self.press(*keys)
                self.assertEqual((state["screens"], state["box"]), ([screen], None))
                self.assertEqual(self.focused_button(), focused)
        self.press(TAB, ENTER)  # no, by the keyboard
        state = self.wait_for(lambda s: s["box"], "the warning")
        self.assertEqual(state["box"]["title"], texts.WARNING[1])

    def test_a_dragged_screen_comes_back_where_it_was_left(self):
        self.answer_opening()

        def rect(screen):
            return self.driver.execute_script(
                f"const r = document.querySelector('.window[data-name=\"{screen}\"]')"
                ".getBoundingClientRect(); return [r.left, r.top, r.width, r.height];")

        centred = rect("Form1")
        caption = self.driver.find_element(By.CSS_SELECTOR,
                                           '.window[data-name="Form1"] header .title')
        ActionChains(self.driver).click_and_hold(caption).move_by_offset(-150, 90) \
            .release().perform()
        dragged = rect("Form1")
        self.assertEqual([dragged[0] - centred[0], dragged[1] - centred[1]], [-150, 90])
        self.walk_to_question()
        self.click_through("Form4", 0)
        self.answer_opening()
        self.assertEqual(rect("Form1"), dragged)
        # The screens that were not dragged still stand centred.
        self.click_through("Form1", then="Form2")
        form2 = rect("Form2")
        size = self.driver.execute_script("return [innerWidth, innerHeight]")
        self.assertAlmostEqual(form2[0] + form2[2] / 2, size[0] / 2, delta=1)
        self.assertAlmostEqual(form2[1] + form2[3] / 2, size[1] / 2, delta=1)
