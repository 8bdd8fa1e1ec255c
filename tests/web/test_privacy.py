"""The page asks the network for its own files only and stores nothing."""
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
        entries = self.driver.execute_script(
            "return performance.getEntriesByType('navigation').concat("
            "performance.getEntriesByType('resource')).map(e => e.name)")
        origin = urlsplit(self.server.url).netloc
        for name in entries:
            with self.subTest(name=name):
                self.assertEqual(urlsplit(name).netloc, origin)
                self.assertIn(urlsplit(name).path, own)
        self.assertEqual(self.driver.get_log("browser"), [], "no failed load, no error")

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
