"""The show's texts as the page must show them, written out here on purpose (not taken from
the program), with the punctuation that has look-alikes given as code points."""

BEEP = "\u3000\u3000\u3000\u3000 ぴ"  # four ideographic spaces, one ASCII space
LONG_BEEP = "\u3000\u3000ぴ\uff5e\uff5eん\uff01"
TIME_SIGNAL = "時報"
THEME = "たったたたららん\u266a\n\uff08いつものテーマ\uff09"
THEME_TITLE = "今日も始まりました\uff01"

# (text, title, icon) of the five opening boxes, in order.
OPENING = [
    (BEEP, TIME_SIGNAL, None),
    (BEEP, TIME_SIGNAL, None),
    (BEEP, TIME_SIGNAL, None),
    (LONG_BEEP, TIME_SIGNAL, None),
    (THEME, THEME_TITLE, "information"),
]

_DAYS = ["月", "火", "水", "木", "金"]
STANDARD_TITLES = [f"ぽにゃら\uff1f\uff01\uff08{d}\uff09" for d in _DAYS] + [
    "ぽにゃら\uff1f\uff01<増刊>\uff08日\uff09"]
# Monday and Tuesday with ASCII "!", "(" and ")".
QUESTION_TITLES = ["ぽにゃら\uff1f!(月)", "ぽにゃら\uff1f!(火)"] + STANDARD_TITLES[2:]

TOMORROW = "それじゃあ\u3001明日もまた見てくれるかな\uff1f"
NEXT_WEEK = "それじゃあ\u3001来週もまた見てくれるかな\uff1f"

WARNING = ("ハードディスクを初期化します", "警告", "stop")
APOLOGY = ("ってゆうのはウソ\uff01\n\nノリ良く行きましょう\uff01\uff08謎\uff09",
           "ゴメンネ\uff01(^^;", "information")
CREDITS = ("制作・著作\n\n\uff31\uff35\uff29\uff2d\uff22\uff21\uff2c\uff34\uff08仮\uff09",
           "おしまい", "information")

APP_TITLE = "ぽにゃらんど\uff1f\uff01"
AGAIN = "もう一度見る"
