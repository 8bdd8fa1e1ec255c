"""The page asks the network for nothing but itself, the browser refuses any request it
would make, and it stores nothing."""
from urllib.parse import urlsplit

import moves
from page import PAGE_FILES, PageTest


class PrivacyTest(PageTest):
    def play_to_the_end(self):
        moves.play_to_the_end(self)

    def test_asks_for_nothing_but_the_pages_own_files(self):
        self.play_to_the_end()
        own = PAGE_FILES | {"/"}
        self.assertLessEqual(set(self.server.requests), own)
        entries = self.page.run(
            "return performance.getEntriesByType('navigation').concat("
            "performance.getEntriesByType('resource')).map(e => e.name)")
        origin = urlsplit(self.server.url).netloc
        for name in entries:
            with self.subTest(name=name):
                self.assertEqual(urlsplit(name).netloc, origin)
                self.assertIn(urlsplit(name).path, own)
        errors = self.page.console_errors()
        if errors is not None:  # WebKit's driver does not tell them
            self.assertEqual(errors, [], "no failed load, no error")

    def test_the_browser_refuses_a_request_made_on_the_page(self):
        # As from the console: a fetch to this machine's own server, which would answer.
        refused = self.page.run("""
            return new Promise(done => {
              let violated = null;
              document.addEventListener("securitypolicyviolation",
                                        event => { violated = event.effectiveDirective; });
              fetch(arguments[0]).then(
                  () => done(["answered", violated]),
                  error => setTimeout(() => done([error.name, violated]), 100));
            });""", self.server.url + "index.html?asked")
        self.assertEqual(refused, ["TypeError", "connect-src"])
        self.assertNotIn("/index.html?asked", self.server.requests)

    def test_stores_nothing(self):
        self.play_to_the_end()
        stored = self.driver.execute_async_script("""
            const done = arguments[arguments.length - 1];
            Promise.all([indexedDB.databases(), caches.keys()]).then(([databases, cached]) =>
              done({cookie: document.cookie, local: localStorage.length,
                    session: sessionStorage.length, databases: databases.length,
                    caches: cached.length}));""")
        self.assertEqual(stored, {"cookie": "", "local": 0, "session": 0, "databases": 0,
                                  "caches": 0})
