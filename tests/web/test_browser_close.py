"""What the browser itself does to the page's boxes and buttons: a box it closes is answered
and the show goes on; a click with no pointer (assistive technology, voice control) presses
once."""
from page import PageTest

CLOSE_BOX = "document.querySelector('dialog[open]').close()"


class BrowserCloseTest(PageTest):
    def next_box_or(self, screens):
        return self.wait_for(
            lambda s: s["box"] or s["screens"] == screens or s["again"], f"a box or {screens}",
            timeout=6)

    def test_a_box_closed_by_the_browser_is_answered_for_each_kind_of_box(self):
        # The time signal (no icon), the theme (information), then the warning (stop), the
        # apology and the credits.
        for _ in range(5):
            self.wait_for(lambda s: s["box"], "an opening box")
            self.driver.execute_script(CLOSE_BOX)
            self.next_box_or(["Form1"])
        self.assertEqual(self.state()["screens"], ["Form1"])
        self.walk_to_question()
        self.click_through("Form4", 1)
        for _ in range(3):
            self.wait_for(lambda s: s["box"], "a box of the no path", timeout=6)
            self.driver.execute_script(CLOSE_BOX)
            self.next_box_or([])
        self.wait_for(lambda s: s["again"], "the end line")

    def test_a_click_without_a_pointer_presses_once(self):
        self.wait_for(lambda s: s["box"], "the first box")
        for _ in range(5):
            number = self.driver.execute_script(
                "const d = document.querySelector('dialog[open]');"
                "d.querySelector('.ok').click(); return +d.dataset.box")
            state = self.next_box_or(["Form1"])
            if state["box"]:
                self.assertEqual(self.driver.execute_script(
                    "return +document.querySelector('dialog[open]').dataset.box"), number + 1)
        for screen, then in [("Form1", "Form2"), ("Form2", "Form3")]:
            with self.subTest(screen=screen):
                self.driver.execute_script(
                    "arguments[0].dispatchEvent(new MouseEvent('click', {bubbles: true,"
                    " detail: 0}))", self.button(screen))
                self.assertEqual(self.settle()["screens"], [then])
