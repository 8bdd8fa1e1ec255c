"""A tick that opens a box while another box is open: the inner box blocks its tick, the
outer one waits beneath it, and both return in turn, with the timers still ticking."""
from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.keys import Keys

from page import PROBE, PageTest


class NestedBoxesTest(PageTest):
    site = PROBE

    def boxes(self):
        return self.driver.execute_script(
            "return [...document.querySelectorAll('dialog[open] .title')].map(t => t.textContent)")

    def caption(self):
        return self.driver.execute_script(
            "return document.querySelector('.window .title').textContent")

    def test_a_box_opened_by_a_tick_during_a_box_returns_before_the_outer_one(self):
        self.wait_for(lambda s: len(self.boxes()) == 2, "the inner box over the outer")
        self.assertEqual(self.boxes(), ["outer", "inner"])
        self.assertEqual(self.caption(), "started")
        ActionChains(self.driver).send_keys(Keys.ENTER).perform()
        self.wait_for(lambda s: self.caption() == "inner answered", "the inner box's return")
        self.assertEqual(self.boxes(), ["outer"])
        self.assertEqual(self.state()["screens"], [])
        self.ok()
        self.wait_for(lambda s: s["screens"] == ["Probe"] and self.boxes() == ["again"],
                      "the outer box's return")
        self.settle(0.3)
        self.ok()
        state = self.wait_for(lambda s: self.boxes() == ["again"], "the next box")
        self.assertRegex(self.caption(), r"^ticks [1-9][0-9]*$")
        self.assertEqual(state["screens"], ["Probe"])
        self.assertEqual(self.driver.get_log("browser"), [], "no abort, no error")
