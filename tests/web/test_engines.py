"""The show in the other two engines, WebKit and Firefox, with the cases it plays in
Chromium: the week, the no path, the keys, a person's double click, and a whole show that asks the network for
nothing while the browser refuses a request made on the page; and in each of the three
engines from a file:// address, as a page passed on by hand plays: the opening, one day and
the no path; and in Chromium from below the server's root."""
import os

import page
import test_input
import test_privacy
import test_show

OPENING = "test_opening_boxes_come_in_order_before_any_screen"
DAYS = "test_a_week_past_the_sunday_wrap_by_clicks"
NO = "test_no_warns_goes_black_for_three_and_a_half_seconds_then_apologises_and_ends"
KEYS = ("test_keys_answer_boxes_with_enter_space_and_esc_only",
        "test_tab_moves_space_and_enter_press_y_n_and_esc_do_nothing",
        "test_a_persons_double_click_on_each_forward_button_moves_one_screen_on")
NETWORK = ("play_to_the_end", "test_asks_for_nothing_but_the_pages_own_files",
           "test_the_browser_refuses_a_request_made_on_the_page")


def cases(owner, *names):
    return {name: getattr(owner, name) for name in names}


EVERY_ENGINE = {**cases(test_show.ShowTest, DAYS, NO), **cases(test_input.InputTest, *KEYS),
                **cases(test_privacy.PrivacyTest, *NETWORK), "days": len(test_show.WEEK)}
FROM_DISK = {**cases(test_show.ShowTest, OPENING, DAYS, NO), "days": 1, "from_disk": True}
# The page served from a folder below the server's root, as on any static host.
UNDER_A_PATH = {**cases(test_show.ShowTest, OPENING), "site": os.path.dirname(page.SITE),
                "page_file": os.path.join(os.path.basename(page.SITE), "index.html")}


def engine_test(name, engine, attributes):
    return type(name, (page.PageTest,), {"engine": engine, **attributes})


WebKitTest = engine_test("WebKitTest", "webkit", EVERY_ENGINE)
FirefoxTest = engine_test("FirefoxTest", "firefox", EVERY_ENGINE)
ChromiumFromDiskTest = engine_test("ChromiumFromDiskTest", "chromium", FROM_DISK)
WebKitFromDiskTest = engine_test("WebKitFromDiskTest", "webkit", FROM_DISK)
FirefoxFromDiskTest = engine_test("FirefoxFromDiskTest", "firefox", FROM_DISK)
ChromiumUnderAPathTest = engine_test("ChromiumUnderAPathTest", "chromium", UNDER_A_PATH)
