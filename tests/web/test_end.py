"""The page's end as a keyboard user meets it: the end line has the focus, Enter on it (as
it first has the focus, after Tab away and back, after Space) starts the show again, and
the program listens to the page no more: after the end no listener of its own is left on
the page, whatever a drag, a resize or keys did there."""
from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.by import By

from page import ENTER, SHIFT_TAB, SPACE, TAB, PageTest
import texts

# The events the program listens to while it runs (page-events.js).
PROGRAM_EVENTS = {"keydown", "keyup", "pointerdown", "mousedown", "click", "copy", "resize",
                  "pointermove", "pointerup", "pointercancel", "lostpointercapture"}


class EndTest(PageTest):
    def reach_end(self):
        self.answer_opening()
        self.page.click('.window[data-name="Form1"] .close')
        state = self.wait_for(lambda s: s["again"], "the end line")
        self.assertEqual(state["again"], texts.AGAIN)
        self.assertTrue(self.on_end_line(), "the end line has the focus")
        return state

    def on_end_line(self):
        return self.page.run("return document.activeElement === document.querySelector('#again a')")

    def listeners(self, expression):
        """The types of the listeners on the object `expression` names, by the browser's
        own debugger."""
        found = self.driver.execute_cdp_cmd("Runtime.evaluate", {"expression": expression})
        listed = self.driver.execute_cdp_cmd("DOMDebugger.getEventListeners",
                                             {"objectId": found["result"]["objectId"]})
        return {heard["type"] for heard in listed["listeners"]}

    def test_enter_on_the_end_line_starts_the_show_again(self):
        for keys in ([ENTER], [TAB, SHIFT_TAB, ENTER], [SPACE, ENTER]):
            with self.subTest(keys=keys):
                self.setUp()
                self.reach_end()
                *before, last = keys
                for key in before:
                    self.page.press(key)
                    if key == TAB:
                        self.assertFalse(self.on_end_line(), "Tab did not leave the end line")
                self.assertTrue(self.on_end_line(), f"{before} took the focus off the end line")
                self.page.press(last)
                state = self.wait_for(lambda s: s["box"] and s["again"] is None, "the show again")
                self.assertEqual(state["box"]["text"], texts.OPENING[0][0])

    def test_after_the_end_the_program_listens_to_the_page_no_more(self):
        self.reach_end()
        # A drag across the page, a resize and keys, as a person might after the end.
        line = self.driver.find_element(By.CSS_SELECTOR, "#again")
        ActionChains(self.driver).move_to_element_with_offset(line, 0, 40).click_and_hold() \
            .move_by_offset(120, 60).release().perform()
        self.page.resize(900, 700)
        for target in ("document", "window", "visualViewport"):
            with self.subTest(target=target):
                self.assertEqual(self.listeners(target) & PROGRAM_EVENTS, set())
        state = self.settle()
        self.assertEqual((state["again"], state["bodyChildren"], state["box"]),
                         (texts.AGAIN, 1, None))
