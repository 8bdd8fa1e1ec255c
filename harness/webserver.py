#!/usr/bin/env python3
"""The one server of the page: `script/run --web`, the web suite and the web bench all serve
with it. It listens on 127.0.0.1 only and serves the files it is given by name from one
folder, the page's own (index.html; "/" is index.html), and nothing else: no listing, no
other file of the folder, no caching. It keeps every path it is asked for.

Usage: webserver.py FOLDER [PORT]
  serves FOLDER's page on the first free port from PORT (8000 by default), printing its
  address, until Ctrl+C.
"""
import http.server
import mimetypes
import os
import sys
import threading
from urllib.parse import unquote, urlsplit

# The page is one file: its script, WebAssembly, pictures and icon are inside it.
PAGE_FILES = ("index.html",)


class Server:
    """The server in a thread of its own; `url` ends in "/", `requests` are the paths asked
    for, in order."""

    def __init__(self, folder, files=PAGE_FILES, port=0):
        self.requests = []
        log, served = self.requests, frozenset(files)

        class Handler(http.server.BaseHTTPRequestHandler):
            def do_GET(self):
                self.answer(body=True)

            def do_HEAD(self):
                self.answer(body=False)

            def answer(self, body):
                name = unquote(urlsplit(self.path).path).lstrip("/") or "index.html"
                if name not in served:
                    self.send_error(404)
                    return
                with open(os.path.join(folder, name), "rb") as f:
                    data = f.read()
                self.send_response(200)
                self.send_header("Content-Type",
                                 mimetypes.guess_type(name)[0] or "application/octet-stream")
                self.send_header("Content-Length", str(len(data)))
                self.send_header("Cache-Control", "no-store")
                self.end_headers()
                if body:
                    self.wfile.write(data)

            def log_request(self, *args):
                log.append(self.path)

            def log_message(self, *args):
                pass

        while True:
            try:
                self.httpd = http.server.ThreadingHTTPServer(("127.0.0.1", port), Handler)
                break
            except OSError:
                if port == 0:
                    raise
                port += 1
        self.url = f"http://127.0.0.1:{self.httpd.server_address[1]}/"
        self.thread = threading.Thread(target=self.httpd.serve_forever, daemon=True)
        self.thread.start()

    def close(self):
        self.httpd.shutdown()
        self.httpd.server_close()


def main(argv):
    if len(argv) not in (2, 3):
        raise SystemExit(__doc__.split("\n\n")[1])
    server = Server(argv[1], port=int(argv[2]) if len(argv) == 3 else 8000)
    print(f"The show is at {server.url} (Ctrl+C stops the server)", flush=True)
    try:
        server.thread.join()
    except KeyboardInterrupt:
        server.close()


if __name__ == "__main__":
    main(sys.argv)
