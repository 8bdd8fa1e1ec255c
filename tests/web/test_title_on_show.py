"""Driven by a script's clicks, a press every 50 ms as automation and assistive tools make
them, every screen comes into view with the day's title: eight weeks of yes answers, on a
quiet machine and with every core busy."""
import multiprocessing
import os
import time

import texts
from page import PageTest

WEEKS = 8
SHOWINGS = WEEKS * len(texts.STANDARD_TITLES) * 4  # four screens a day
BURN_AT_MOST_S = 180  # the burners stop by themselves if the case cannot stop them

# Records each screen's name and title as it comes into view, and presses every 50 ms: the
# innermost box's OK, else the first button of the screen in view (Form4's is yes), until
# the screens have come into view `arguments[0]` times.
DRIVE = """
const wanted = arguments[0];
const seen = window.__showings = [];
const shown = w => w.style.display != 'none';
const inView = new Set();
const observer = new MutationObserver(changes => {
  for (const {target: w} of changes) {
    if (!w.matches('.window')) continue;
    if (!shown(w)) { inView.delete(w); continue; }
    if (inView.has(w)) continue;
    inView.add(w);
    seen.push([w.dataset.name, w.querySelector('.title').textContent]);
  }
});
observer.observe(document.getElementById('desktop'),
                 {subtree: true, attributes: true, attributeFilter: ['style']});
const pressing = setInterval(() => {
  if (seen.length >= wanted) { clearInterval(pressing); observer.disconnect(); return; }
  const ok = [...document.querySelectorAll('dialog[open] .ok')].pop();
  if (ok) return ok.click();
  const screen = [...document.querySelectorAll('.window')].find(shown);
  const button = screen && screen.querySelector('button.command');
  if (button) button.click();
}, 50);
"""


def burn(until):
    while time.monotonic() < until:
        pass


class TitleOnShowTest(PageTest):
    def play_weeks(self):
        self.page.run(DRIVE, SHOWINGS)
        end = time.monotonic() + 180
        while len(seen := self.page.run("return window.__showings")) < SHOWINGS:
            self.assertLess(time.monotonic(), end, f"{len(seen)} of {SHOWINGS} screens came")
            time.sleep(0.5)
        wrong = []
        for number, (name, title) in enumerate(seen[:SHOWINGS]):
            form, day = number % 4, number // 4 % len(texts.STANDARD_TITLES)
            table = texts.QUESTION_TITLES if form == 3 else texts.STANDARD_TITLES
            expected = (f"Form{form + 1}", table[day])
            if (name, title) != expected:
                wrong.append((number, day, name, title))
        self.assertEqual(wrong, [], f"{len(wrong)} of {SHOWINGS} screens came into view wrong")

    def test_every_screen_comes_into_view_with_the_days_title(self):
        self.play_weeks()

    def test_every_screen_comes_into_view_with_the_days_title_with_every_core_busy(self):
        until = time.monotonic() + BURN_AT_MOST_S
        burners = [multiprocessing.Process(target=burn, args=(until,), daemon=True)
                   for _ in range(os.cpu_count() or 1)]
        for burner in burners:
            burner.start()
        try:
            self.play_weeks()
        finally:
            for burner in burners:
                burner.terminate()
                burner.join()
