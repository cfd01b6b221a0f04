"""Imitates an engine repository's release paths on 127.0.0.1, at an ephemeral port printed
as the first line. ROOT/latest holds the latest tag; ROOT/<tag>/<name> the release's files.
A file <name>.mode beside one changes how it is served:
  html   a web page with status 200 in its place
  cut    its full length announced, half of it sent, then the connection closed
  slow   sent at about 40 kB/s
Every path asked for is appended to ROOT/requests.log. Ends when standard input closes.
"""
import http.server
import os
import sys
import threading
import time

ROOT = os.path.abspath(sys.argv[1])
PREFIX = "/yt-dlp/yt-dlp/releases/"


class Handler(http.server.BaseHTTPRequestHandler):
    protocol_version = "HTTP/1.1"

    def log_message(self, *args):
        pass

    def answer(self, code, body, ctype="application/octet-stream", length=None, headers=()):
        self.send_response(code)
        self.send_header("Content-Type", ctype)
        self.send_header("Content-Length", str(len(body) if length is None else length))
        for name, value in headers:
            self.send_header(name, value)
        self.end_headers()
        return body

    def do_GET(self):
        path = self.path.split("?", 1)[0]
        with open(os.path.join(ROOT, "requests.log"), "a") as log:
            log.write(path + "\n")
        if path == PREFIX + "latest":
            with open(os.path.join(ROOT, "latest")) as f:
                tag = f.read().strip()
            self.wfile.write(self.answer(302, b"", headers=[("Location", PREFIX + "tag/" + tag)]))
            return
        parts = path[len(PREFIX):].split("/") if path.startswith(PREFIX) else []
        if len(parts) != 3 or parts[0] != "download" or ".." in parts:
            self.wfile.write(self.answer(404, b"not found", "text/plain"))
            return
        full = os.path.join(ROOT, parts[1], parts[2])
        if not os.path.isfile(full):
            self.wfile.write(self.answer(404, b"not found", "text/plain"))
            return
        mode = ""
        if os.path.isfile(full + ".mode"):
            with open(full + ".mode") as f:
                mode = f.read().strip()
        with open(full, "rb") as f:
            data = f.read()
        if mode == "html":
            page = b"<!DOCTYPE html><html><body>Please sign in to continue.</body></html>"
            self.wfile.write(self.answer(200, page, "text/html; charset=utf-8"))
        elif mode == "cut":
            self.wfile.write(self.answer(200, data[: len(data) // 2], length=len(data)))
            self.wfile.flush()
            self.close_connection = True
        elif mode == "slow":
            self.answer(200, b"", length=len(data))
            for i in range(0, len(data), 4000):
                self.wfile.write(data[i:i + 4000])
                self.wfile.flush()
                time.sleep(0.1)
        else:
            self.wfile.write(self.answer(200, data))


class Server(http.server.ThreadingHTTPServer):
    daemon_threads = True


server = Server(("127.0.0.1", 0), Handler)
print(server.server_address[1], flush=True)
threading.Thread(target=server.serve_forever, daemon=True).start()
sys.stdin.read()
