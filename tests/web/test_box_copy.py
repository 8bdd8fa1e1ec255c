"""Ctrl+C on an open box copies it whole, as Windows' boxes copy themselves, and the box's
texts are not for selecting, in each of the three engines."""
from selenium.webdriver.common.action_chains import ActionChains

import texts
from page import COPY, SELECT_ALL, PageTest

# What each copy on the page puts on the clipboard from now on, and whether the browser's
# own copy was kept from replacing it; read by a listener after the page's.
RECORD = """
if (!window.__copies)
  addEventListener('copy', e => window.__copies.push(
      [e.clipboardData.getData('text/plain'), e.defaultPrevented]));
window.__copies = [];
"""


def as_windows_copies(title, text, captions=("OK",)):
    rule = "-" * 27 + "\r\n"
    buttons = "".join(caption + "   " for caption in captions)
    return (rule + title + "\r\n" + rule + text.replace("\n", "\r\n") + "\r\n" + rule +
            buttons + "\r\n" + rule)


class BoxCopyTest(PageTest):
    def copies(self):
        return self.page.run("return window.__copies")

    def selected(self):
        """What is selected on the page, but for the blanks between its elements (Firefox
        counts those in a Ctrl+A of a page that has no selectable text)."""
        return self.page.run("return getSelection().toString()").strip()

    def test_ctrl_c_copies_the_open_box_as_windows_does(self):
        for number, (text, title, _) in enumerate(texts.OPENING, 1):
            with self.subTest(box=number):
                self.wait_for(lambda s: s["box"], "an opening box")
                self.page.run(RECORD)
                self.page.press(COPY)
                self.assertEqual(self.copies(), [[as_windows_copies(title, text), True]])
                self.assertEqual(self.settle()["box"]["title"], title, "the box stays open")
                self.ok()

    def test_the_box_texts_cannot_be_selected(self):
        self.page.press(SELECT_ALL)
        self.assertEqual(self.selected(), "", "Ctrl+A")
        if self.driver:  # a triple click, where the engine's driver gives one
            self.page.run("getSelection().removeAllRanges()")
            text = self.driver.find_element("css selector", "dialog[open] .text")
            ActionChains(self.driver).click(text).click(text).click(text).perform()
            self.assertEqual(self.selected(), "", "a triple click")


class WebKitBoxCopyTest(BoxCopyTest):
    engine = "webkit"


class FirefoxBoxCopyTest(BoxCopyTest):
    engine = "firefox"
