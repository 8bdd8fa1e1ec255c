"""How the suite's clicks are paced: as a person's separate clicks, never as the second
click of a double click."""
import time

# What the page counts as a double click, as Windows does by default: the second press
# within 500 ms and 2 CSS px either way of the first.
DOUBLE_CLICK_S, DOUBLE_CLICK_PX = 0.5, 2

# Where a click on an element lands, and whether it is on a screen's button.
_CENTRE = """const e = document.querySelectorAll(arguments[0])[arguments[1]];
const r = e.getBoundingClientRect();
return [r.left + r.width / 2, r.top + r.height / 2, e.matches('button.command')];"""


class ClickPace:
    """A person's separate clicks: a click at the spot where a screen's button was clicked
    waits until the double-click time since that click has passed, so that the page takes it
    as a click of its own and not as the second click of a double click whose first moved
    the show on."""

    def __init__(self):
        # (time.monotonic() once it was made, x, y) of the latest click on a screen's button
        self.last = None

    def wait(self, x, y):
        """Before a click at x, y."""
        if self.last:
            at, last_x, last_y = self.last
            near = abs(x - last_x) <= DOUBLE_CLICK_PX + 1 and abs(y - last_y) <= DOUBLE_CLICK_PX + 1
            wait = DOUBLE_CLICK_S + 0.1 - (time.monotonic() - at)
            if near and wait > 0:
                time.sleep(wait)

    def note(self, x, y, on_screen_button=True):
        """After a click at x, y."""
        if on_screen_button:
            self.last = (time.monotonic(), x, y)

    def click(self, engine, selector, index, click):
        """Makes `click` on the element, paced."""
        x, y, on_screen_button = engine.run(_CENTRE, selector, index)
        self.wait(x, y)
        click()
        self.note(x, y, on_screen_button)
