"""What assistive technology hears: Chromium's accessibility tree over the DevTools protocol,
and axe-core's rules on a box and on a screen; and the line at the end, how it reads and
where the focus is."""
import re

import colours
import moves
import texts
from page import PageTest

# Roles a screen reader lists as the page's regions; a box or a screen holds none.
LANDMARKS = {"banner", "complementary", "contentinfo", "form", "main", "navigation", "region",
             "search"}


def flat(text):
    """A text as the tree gives a description: line breaks as one space."""
    return re.sub(r"\n+", " ", text)


def value(node, field):
    return (node.get(field) or {}).get("value")


class AccessibilityTest(PageTest):
    @classmethod
    def setUpClass(cls):
        super().setUpClass()
        moves.needs_devtools(cls.driver)
        cls.axe = moves.axe_script()

    def tree(self):
        nodes = self.driver.execute_cdp_cmd("Accessibility.getFullAXTree", {})["nodes"]
        return [(value(n, "role"), value(n, "name"), value(n, "description"))
                for n in nodes if not n.get("ignored")]

    def dialogs(self):
        return [(name, description) for role, name, description in self.tree()
                if role == "dialog"]

    def serious_violations(self):
        self.driver.execute_script(self.axe)
        found = self.driver.execute_async_script("""
            const done = arguments[arguments.length - 1];
            axe.run(document).then(r => done(r.violations.map(v => [v.id, v.impact,
                v.nodes.map(n => n.target.join(' '))])));""")
        return [v for v in found if v[1] in ("serious", "critical")]

    def landmarks(self):
        return [role for role, _, _ in self.tree() if role in LANDMARKS]

    def test_each_box_is_a_dialog_named_by_its_title_described_by_its_text_and_no_region(self):
        for text, title, _ in texts.OPENING:
            with self.subTest(title=title, text=text):
                self.wait_for(lambda s: s["box"], "an opening box")
                self.assertIn((title, flat(text)), self.dialogs())
                self.assertEqual(self.landmarks(), [])
                self.ok()
        self.walk_to_question()
        self.click_through("Form4", 1)
        for text, title, _ in [texts.WARNING, texts.APOLOGY, texts.CREDITS]:
            with self.subTest(title=title):
                self.wait_for(lambda s: s["box"], "a box of the no path", timeout=6)
                self.assertIn((title, flat(text)), self.dialogs())
                self.assertEqual(self.landmarks(), [])
                self.ok()

    def to_the_black_screen(self):
        self.answer_opening()
        self.walk_to_question()
        self.click_through("Form4", 1)
        self.wait_for(lambda s: s["box"], "the warning")
        self.ok()
        return self.wait_for(lambda s: s["screens"] == ["Form5"], "the black screen")

    def test_the_black_screen_is_a_blank_surface_with_no_name(self):
        self.to_the_black_screen()
        tree = self.tree()
        self.assertEqual(self.dialogs(), [])
        # Only the page itself is named, by its own title.
        self.assertEqual([(role, name) for role, name, _ in tree if name],
                         [("RootWebArea", texts.APP_TITLE)])

    def test_each_screen_is_a_dialog_named_by_its_title_and_described_by_its_label(self):
        self.answer_opening()
        for screen, then in [("Form1", "Form2"), ("Form2", "Form3"), ("Form3", "Form4"),
                             ("Form4", None)]:
            with self.subTest(screen=screen):
                caption = self.state()["captions"][0]
                label = texts.control(screen, "Label1")["text"]
                tree = self.tree()
                self.assertEqual(self.dialogs(), [(caption, label)])
                self.assertIn(("button", "閉じる", None), tree)
                self.assertEqual(self.landmarks(), [])
                if then:
                    self.click_through(screen, then=then)

    def link_colour(self, state):
        """The end line's colour with the link in `state` ("link" or "visited"), as the
        browser styles it: a page's script is told the unvisited colour only."""
        driver = self.driver
        root = driver.execute_cdp_cmd("DOM.getDocument", {})["root"]["nodeId"]
        node = driver.execute_cdp_cmd("DOM.querySelector",
                                      {"nodeId": root, "selector": "#again a"})["nodeId"]
        driver.execute_cdp_cmd("CSS.enable", {})
        driver.execute_cdp_cmd("CSS.forcePseudoState",
                               {"nodeId": node, "forcedPseudoClasses": [state]})
        style = driver.execute_cdp_cmd("CSS.getComputedStyleForNode", {"nodeId": node})
        return next(p["value"] for p in style["computedStyle"] if p["name"] == "color")

    def test_the_end_line_reads_clearly_followed_or_not_and_takes_the_focus(self):
        self.to_the_black_screen()
        for _ in range(2):  # the apology, the credits
            self.wait_for(lambda s: s["box"], "a closing box", timeout=6)
            self.ok()
        self.wait_for(lambda s: s["again"], "the end line")
        self.assertTrue(self.driver.execute_script(
            "return document.activeElement == document.querySelector('#again a')"))
        page = colours.parse(self.driver.execute_script(
            "return getComputedStyle(document.body).backgroundColor"))
        for state in ("link", "visited"):
            with self.subTest(state=state):
                text = colours.over(colours.parse(self.link_colour(state)), page)
                self.assertGreaterEqual(colours.contrast(text, page), 4.5)

    def test_axe_finds_nothing_serious_on_a_box_or_a_screen(self):
        self.wait_for(lambda s: s["box"], "the first box")
        self.assertEqual(self.serious_violations(), [], "on a box")
        self.answer_opening()
        self.walk_to_question()
        self.assertEqual(self.serious_violations(), [], "on Form4")
