"""The page's server (harness/webserver.py), as script/run --web and the web suite use it:
the page's own files and nothing else of its folder, and every path asked for kept."""
import os
import shutil
import sys
import tempfile
import unittest
import urllib.error
import urllib.request

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
sys.path.insert(0, os.path.join(ROOT, "harness"))
import webserver  # noqa: E402


class Serving(unittest.TestCase):
    def setUp(self):
        self.folder = tempfile.mkdtemp(prefix="ponyara-site-")
        self.addCleanup(shutil.rmtree, self.folder)
        for name, text in (("index.html", "<p>page</p>"), ("index.wasm", "wasm"),
                           ("notes.txt", "private")):
            with open(os.path.join(self.folder, name), "w") as f:
                f.write(text)
        os.mkdir(os.path.join(self.folder, "sub"))
        self.server = webserver.Server(self.folder)
        self.addCleanup(self.server.close)

    def get(self, path):
        try:
            with urllib.request.urlopen(self.server.url + path, timeout=10) as answer:
                return answer.status, answer.headers.get("Content-Type"), answer.read()
        except urllib.error.HTTPError as error:
            return error.code, None, None

    def test_the_page_and_nothing_else_of_its_folder(self):
        cases = [("", 200), ("index.html", 200), ("index.html?again", 200),
                 ("index.wasm", 404), ("notes.txt", 404), ("sub/", 404),
                 ("../index.html", 404), ("%2e%2e/CMakeLists.txt", 404)]
        for path, status in cases:
            with self.subTest(path=path):
                self.assertEqual(self.get(path)[0], status)
        self.assertEqual(self.get("")[1:], ("text/html", b"<p>page</p>"))

    def test_a_page_below_the_root_is_served_by_its_path(self):
        with open(os.path.join(self.folder, "sub", "index.html"), "w") as f:
            f.write("<p>below</p>")
        below = webserver.Server(self.folder, files=("sub/index.html",))
        self.addCleanup(below.close)
        self.server = below
        self.assertEqual(self.get("sub/index.html")[1:], ("text/html", b"<p>below</p>"))
        self.assertEqual([self.get(path)[0] for path in ("", "index.html")], [404, 404])

    def test_keeps_every_path_asked_for(self):
        for path in ("index.html", "notes.txt"):
            self.get(path)
        self.assertEqual(self.server.requests, ["/index.html", "/notes.txt"])


if __name__ == "__main__":
    unittest.main()
