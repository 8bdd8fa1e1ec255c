"""What assistive technology hears: Chromium's accessibility tree over the DevTools protocol,
and axe-core's rules on a box and on a screen."""
import re

import moves
import texts
from page import PageTest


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

    def test_each_box_is_a_dialog_named_by_its_title_and_described_by_its_text(self):
        for text, title, _ in texts.OPENING:
            with self.subTest(title=title, text=text):
                self.wait_for(lambda s: s["box"], "an opening box")
                self.assertIn((title, flat(text)), self.dialogs())
                self.ok()
        self.walk_to_question()
        self.click_through("Form4", 1)
        for text, title, _ in [texts.WARNING, texts.APOLOGY, texts.CREDITS]:
            with self.subTest(title=title):
                self.wait_for(lambda s: s["box"], "a box of the no path", timeout=6)
                self.assertIn((title, flat(text)), self.dialogs())
                self.ok()

    def test_each_screen_is_a_dialog_named_by_its_title_with_a_close_button_and_no_banner(self):
        self.answer_opening()
        for screen, then in [("Form1", "Form2"), ("Form2", "Form3"), ("Form3", "Form4"),
                             ("Form4", None)]:
            with self.subTest(screen=screen):
                caption = self.state()["captions"][0]
                tree = self.tree()
                self.assertEqual(self.dialogs(), [(caption, None)])
                self.assertIn(("button", "閉じる", None), tree)
                self.assertNotIn("banner", [role for role, _, _ in tree])
                if then:
                    self.click_through(screen, then=then)

    def test_axe_finds_nothing_serious_on_a_box_or_a_screen(self):
        self.wait_for(lambda s: s["box"], "the first box")
        self.assertEqual(self.serious_violations(), [], "on a box")
        self.answer_opening()
        self.walk_to_question()
        self.assertEqual(self.serious_violations(), [], "on Form4")
