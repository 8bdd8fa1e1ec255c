"""The show's texts and layout as the page must show them, read from the data file every
suite reads (tests/show.json), written out there on purpose and not taken from the program.
Line breaks in box texts are the page's "\\n"."""
import json
import os

_DATA_FILE = os.path.join(os.path.dirname(os.path.dirname(os.path.abspath(__file__))),
                          "show.json")
with open(_DATA_FILE, encoding="utf-8") as _f:
    SHOW = json.load(_f)


def _box(box):
    """(text, title, icon) of a box, with None for a box that shows no icon."""
    icon = SHOW["boxIcons"][str(box["style"])]
    return box["text"].replace("\r\n", "\n"), box["title"], None if icon == "none" else icon


OPENING = [_box(box) for box in SHOW["openingBoxes"]]  # (text, title, icon), in order
BEEP, _, _ = OPENING[0]
LONG_BEEP, TIME_SIGNAL, _ = OPENING[3]
THEME, THEME_TITLE, _ = OPENING[4]

STANDARD_TITLES = SHOW["standardTitles"]
QUESTION_TITLES = SHOW["questionTitles"]

TOMORROW = SHOW["tomorrowText"]
NEXT_WEEK = SHOW["nextWeekText"]

WARNING = _box(SHOW["warningBox"])
APOLOGY, CREDITS = (_box(box) for box in SHOW["closingBoxes"])

APP_TITLE = SHOW["applicationTitle"]
AGAIN = SHOW["page"]["againButton"]
# The report of a start that fails: its title and its first line.
START_FAILURE_TITLE = SHOW["page"]["startFailure"]["title"]
START_FAILURE_LINE = SHOW["page"]["startFailure"]["line"]

# Each screen's layout: its client size and controls in twips, by screen name.
SCREENS = {screen["name"]: screen for screen in SHOW["screens"]}
TWIPS_PER_CSS_PIXEL = 15


def control(screen, name):
    """The control `name` (Image1, Label1, Command1, ...) of `screen`, as laid out."""
    return next(c for c in SCREENS[screen]["controls"] if c["name"] == name)
