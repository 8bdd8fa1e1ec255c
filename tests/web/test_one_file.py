"""The page holds its pictures and icon: data: addresses whose bytes are the files of
resources/, used by the icon link, the caption bars and the screens' pictures."""
import base64
import os
import zlib

from page import ROOT, PageTest

ASSETS = {"info-bubble.gif": "image/gif", "question-bubble.gif": "image/gif",
          "program-icon.png": "image/png"}


class OneFileTest(PageTest):
    def test_pictures_and_icon_are_the_resources_as_data_addresses_and_in_use(self):
        addresses = self.page.run("return globalThis.PONYARA_ASSETS")
        self.assertEqual(sorted(addresses), sorted(ASSETS))
        for name, mime in ASSETS.items():
            with self.subTest(name=name):
                head, _, data = addresses[name].partition(",")
                self.assertEqual(head, f"data:{mime};base64")
                with open(os.path.join(ROOT, "resources", name), "rb") as f:
                    self.assertEqual(base64.b64decode(data, validate=True), f.read())
        self.answer_opening()
        used = self.page.run("""
            return {icon: document.querySelector('link[rel="icon"]').href,
                    captions: [...document.querySelectorAll('.window > header img')]
                                  .map(i => i.src),
                    picture: document.querySelector('.window[data-name="Form1"] .client img').src};""")
        self.assertEqual(used["icon"], addresses["program-icon.png"])
        self.assertTrue(used["captions"])
        self.assertEqual(set(used["captions"]), {addresses["program-icon.png"]})
        self.assertEqual(used["picture"], addresses["info-bubble.gif"])

    def test_the_webassembly_is_kept_out_of_every_script_the_engine_parses(self):
        found = self.page.run("""
            return {inert: document.getElementById('webassembly').text,
                    parsed: [...document.scripts].filter(s => !s.type).map(s => s.text)};""")
        head, _, digits = found["inert"].partition(",")
        self.assertEqual(head, "data:application/octet-stream;base64")
        # Deflated (the zlib format), as the page inflates it.
        inflated = zlib.decompress(base64.b64decode(digits, validate=True))
        self.assertEqual(inflated[:8], b"\0asm\1\0\0\0")
        self.assertTrue(found["parsed"])
        for text in found["parsed"]:
            self.assertFalse(digits[:64] in text, "a script the engine parses holds it: "
                             + text[:80])
