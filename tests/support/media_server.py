"""Serves the test media on 127.0.0.1 at an ephemeral port, printed as the first line.

Routes, each followed by a path below the media folder:
  /slow/...       throttled to SLOW_RATE bytes per second
  /setcookie/...  also sets a session and a persistent cookie (a status page: the session one)
  /cookie/NAME/... also sets the persistent cookie NAME=v-NAME
  /meet/KEY/N/... held until N requests for KEY have come (at most a minute), so that
                  that many jobs are at the same point at once
  /status/NNN     answers with that status
  /stall/...      answers nothing for a minute, as a stuck site does
  /titled?t=T     a page for the muxed clip whose title is T
  /trickle/N/...  throttled to N bytes per second; a page's media too (in place of /slow/)
  /denied/...     a page and its manifest as they are, every piece of media answered 403
In .html and .xml files __BASE__ becomes this server's address. Each request's path is
printed on standard output, one a line, after the port, and "#open N" whenever N paths are
being answered at once (a client that reads the start of a file and then fetches it is one).
Ends when standard input closes.
"""
import html
import http.server
import json
import os
import urllib.parse
import sys
import threading
import time

ROOT = os.path.abspath(sys.argv[1])
SLOW_RATE = int(os.environ.get("SLOW_RATE", "100000"))


OPEN = {}  # path: requests being answered
OPEN_LOCK = threading.Lock()


MEETINGS = {}
MEETINGS_LOCK = threading.Condition()


def meet(key, count):
    with MEETINGS_LOCK:
        MEETINGS[key] = MEETINGS.get(key, 0) + 1
        MEETINGS_LOCK.notify_all()
        MEETINGS_LOCK.wait_for(lambda: MEETINGS[key] >= count, timeout=60)


class Handler(http.server.BaseHTTPRequestHandler):
    protocol_version = "HTTP/1.1"

    def log_message(self, *args):
        pass

    def do_HEAD(self):
        self.do_GET(with_body=False)

    def do_GET(self, with_body=True):
        path = self.path
        with OPEN_LOCK:
            OPEN[path] = OPEN.get(path, 0) + 1
            print(path, flush=True)
            print("#open %d" % len(OPEN), flush=True)
        try:
            self.answer(with_body)
        finally:
            with OPEN_LOCK:
                OPEN[path] -= 1
                if not OPEN[path]:
                    del OPEN[path]

    def answer(self, with_body):
        path = self.path.split("?", 1)[0]
        slow = cookie = False
        named_cookie = None
        page_base = ""
        rate = SLOW_RATE
        if path.startswith("/meet/"):
            parts = path.split("/", 4)
            meet(parts[2], int(parts[3]))
            path = "/" + parts[4]
        if path.startswith("/cookie/"):
            parts = path.split("/", 3)
            named_cookie, path = parts[2], "/" + parts[3]
        if path.startswith("/setcookie/"):
            cookie, path = True, path[len("/setcookie"):]
        if path.startswith("/status/"):
            code = int(path.split("/")[2])
            body = b"status page"
            self.send_response(code)
            self.send_header("Content-Length", str(len(body)))
            if cookie:
                self.send_header("Set-Cookie", "sess=s1; Path=/")
            self.end_headers()
            if with_body:
                self.wfile.write(body)
            return
        if path == "/titled":
            title = urllib.parse.parse_qs(urllib.parse.urlsplit(self.path).query)["t"][0]
            base = "http://127.0.0.1:%d" % self.server.server_address[1]
            video = {"@context": "https://schema.org", "@type": "VideoObject", "name": title,
                     "duration": "PT6S", "contentUrl": base + "/c/dash/manifest-muxed.mpd"}
            body = ('<!DOCTYPE html><html><head><title>%s</title><script type="application/ld+json">%s'
                    '</script></head><body></body></html>' % (html.escape(title), json.dumps(video).replace("<", "\\u003c"))).encode()
            self.send_response(200)
            self.send_header("Content-Type", "text/html; charset=utf-8")
            self.send_header("Content-Length", str(len(body)))
            self.end_headers()
            if with_body:
                self.wfile.write(body)
            return
        if path.startswith("/stall/"):
            time.sleep(60)
            return
        denied = path.startswith("/denied/")
        if denied:
            path, page_base = path[len("/denied"):], "/denied"
        if path.startswith("/slow/"):
            slow, path = True, path[len("/slow"):]
        elif path.startswith("/trickle/"):
            parts = path.split("/", 3)
            slow, rate, path = True, int(parts[2]), "/" + parts[3]
            page_base = "/trickle/%d" % rate
            if path.startswith("/slow/"):
                path = path[len("/slow"):]
        full = os.path.realpath(os.path.join(ROOT, path.lstrip("/")))
        if not full.startswith(ROOT + os.sep) or not os.path.isfile(full):
            self.send_error(404)
            return
        if denied and not full.endswith((".html", ".xml", ".mpd")):
            self.send_error(403)
            return
        with open(full, "rb") as f:
            data = f.read()
        if full.endswith(".html") or full.endswith(".xml"):
            base = "http://127.0.0.1:%d" % self.server.server_address[1] + page_base
            data = data.replace(b"__BASE__", base.encode())
            ctype = "application/rss+xml" if full.endswith(".xml") else "text/html; charset=utf-8"
        elif full.endswith(".mpd"):
            ctype = "application/dash+xml"
        else:
            ctype = "video/mp4"
        self.send_response(200)
        self.send_header("Content-Type", ctype)
        self.send_header("Content-Length", str(len(data)))
        if cookie:
            self.send_header("Set-Cookie", "sess=s1; Path=/")
            self.send_header("Set-Cookie", "persist=p1; Path=/; Max-Age=86400")
        if named_cookie:
            self.send_header("Set-Cookie", "%s=v-%s; Path=/; Max-Age=86400" % (named_cookie, named_cookie))
        self.end_headers()
        if not with_body:
            return
        if not slow:
            self.wfile.write(data)
            return
        step = max(1, rate // 20)
        for i in range(0, len(data), step):
            self.wfile.write(data[i:i + step])
            self.wfile.flush()
            time.sleep(0.05)


def main():
    server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), Handler)
    server.daemon_threads = True
    print(server.server_address[1], flush=True)
    threading.Thread(target=server.serve_forever, daemon=True).start()
    sys.stdin.read()
    server.shutdown()


if __name__ == "__main__":
    main()
