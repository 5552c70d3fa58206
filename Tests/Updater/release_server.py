"""A release server on loopback for the updater's tests: HTTPS with a certificate from a test CA
made at start-up, the two release queries, release and attachment records shaped as the server
sends them, and downloads (with or without Content-Length, cut short, failing, endless, or redirected
with 303 to a second "storage" origin that gets no token); hostile answers to API paths (oversized or
trickled a byte at a time), and a hostile mode that echoes the request's token back in the reason
phrase, in a malformed status line or in a redirect to an http address. Every hostile loop stops by
itself: at its cap or when the client leaves."""

import http.server
import json
import os
import pathlib
import ssl
import subprocess
import threading
import time
import urllib.parse
import uuid

MAX_REQUESTS = 500  # every request loop of the tests stays below this
ENDLESS_CAP = 64 << 20  # an "endless" body stops here
TRICKLE_CAP = 30.0  # seconds a trickled answer goes on at most


def make_certificates(folder):
    """A test CA and a leaf for 127.0.0.1/localhost signed by it; a self-signed leaf nobody trusts."""
    folder = pathlib.Path(folder)
    folder.mkdir(parents=True, exist_ok=True)

    def openssl(*args):
        subprocess.run(["openssl", *args], check=True, capture_output=True, cwd=folder)

    openssl("req", "-x509", "-newkey", "rsa:2048", "-nodes", "-days", "2", "-subj", "/CN=Test Release CA",
            "-addext", "basicConstraints=critical,CA:TRUE", "-addext", "keyUsage=critical,keyCertSign,cRLSign",
            "-keyout", "ca.key", "-out", "ca.pem")
    openssl("req", "-newkey", "rsa:2048", "-nodes", "-subj", "/CN=127.0.0.1", "-keyout", "leaf.key", "-out", "leaf.csr")
    (folder / "leaf.ext").write_text("subjectAltName=IP:127.0.0.1,DNS:localhost\nbasicConstraints=CA:FALSE\n"
                                     "extendedKeyUsage=serverAuth\n")
    openssl("x509", "-req", "-in", "leaf.csr", "-CA", "ca.pem", "-CAkey", "ca.key", "-CAcreateserial", "-days", "2",
            "-extfile", "leaf.ext", "-out", "leaf.pem")
    openssl("req", "-x509", "-newkey", "rsa:2048", "-nodes", "-days", "2", "-subj", "/CN=127.0.0.1",
            "-addext", "subjectAltName=IP:127.0.0.1", "-keyout", "self.key", "-out", "self.pem")
    return {"ca": folder / "ca.pem", "leaf": (folder / "leaf.pem", folder / "leaf.key"),
            "self_signed": (folder / "self.pem", folder / "self.key")}


class Download:
    """How one download address answers: body, whether Content-Length is sent, and faults."""

    def __init__(self, body, length=True, declared=None, cut_at=None, fail_first=0, redirect=None, chunked=False, endless=False):
        self.body = body
        self.endless = endless          # chunked, the body repeated up to ENDLESS_CAP bytes
        self.length = length and not chunked  # send Content-Length
        self.chunked = chunked          # Transfer-Encoding: chunked, as proxies answer
        self.declared = declared        # Content-Length value to send in place of the real one
        self.cut_at = cut_at            # close the connection after this many body bytes
        self.fail_first = fail_first    # answer 500 to this many requests first
        self.redirect = redirect        # "storage" (303 to the second origin) or an absolute address
        self.served = 0
        self.sent = 0                   # body bytes written by the last answer


class Answer:
    """A hostile answer to an API path: a JSON body sent at once, or trickled one byte every delay
    seconds (from the status line on when headers_too)."""

    def __init__(self, value, delay=None, headers_too=False):
        self.body = json.dumps(value).encode("utf-8")
        self.delay = delay
        self.headers_too = headers_too


class _Handler(http.server.BaseHTTPRequestHandler):
    protocol_version = "HTTP/1.1"

    def log_message(self, *args):
        pass

    def do_GET(self):
        server = self.server.release_server
        with server.lock:
            if len(server.requests) >= MAX_REQUESTS:
                self.send_error(429)
                return
            parts = urllib.parse.urlsplit(self.path)
            server.requests.append({"origin": self.server.origin_name, "path": parts.path, "query": parts.query,
                                    "authorization": self.headers.get("Authorization")})
        answer = server.answers.get(parts.path)
        if answer is not None:
            self._hostile(answer)
            return
        if self.server.origin_name == "storage":
            self._serve_download(server.storage.get(parts.path))
            return
        if server.hostile and server.hostile[1] in parts.path:
            self._echo_token(server.hostile[0], (self.headers.get("Authorization") or "").partition(" ")[2])
            return
        api = f"/api/v1/repos/{server.owner}/{server.repo}"
        if parts.path == api + "/releases/latest":
            self._latest(server)
        elif parts.path == api + "/releases":
            limit = int(urllib.parse.parse_qs(parts.query).get("limit", ["30"])[0])
            self._json(200, [server.record(r) for r in server.releases[:min(limit, 50)]])
        else:
            self._serve_download(server.downloads.get(parts.path))

    def _echo_token(self, mode, token):
        self.close_connection = True
        if mode == "status_line":
            self.wfile.write(b"HTTP/1.1 2OO " + token.encode("latin-1") + b"\r\n\r\n")
            return
        if mode == "reason":
            self.send_response(502, "Upstream refused " + token)
        else:
            self.send_response(302)
            self.send_header("Location", "http://127.0.0.1:9/collect?token=" + urllib.parse.quote(token, safe="") + "&raw=" + token)
        self.send_header("Content-Length", "0")
        self.end_headers()

    def _latest(self, server):
        if server.latest_status is not None:
            self._json(server.latest_status, {"message": "Internal Server Error"})
            return
        for release in server.releases:
            if not release.get("draft") and not release.get("prerelease"):
                self._json(200, server.record(release))
                return
        self._json(404, {"message": "The target couldn't be found.", "url": server.base + "/api/swagger", "errors": []})

    def _json(self, status, value):
        body = json.dumps(value).encode("utf-8")
        self.send_response(status)
        self.send_header("Content-Type", "application/json;charset=utf-8")
        self.send_header("Content-Length", str(len(body)))
        self.end_headers()
        self.wfile.write(body)

    def _hostile(self, answer):
        head = (b"HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nContent-Length: %d\r\nConnection: close\r\n\r\n"
                % len(answer.body))
        self.close_connection = True
        if answer.delay is None:
            self.wfile.write(head + answer.body)
            return
        if not answer.headers_too:
            self.wfile.write(head)
        data = head + answer.body if answer.headers_too else answer.body
        stop = time.monotonic() + TRICKLE_CAP
        try:
            for index in range(len(data)):
                if time.monotonic() > stop:
                    return
                self.wfile.write(data[index:index + 1])
                time.sleep(answer.delay)
        except OSError:
            pass  # the client gave up

    def _endless(self, download):
        self.send_response(200)
        self.send_header("Content-Type", "application/zip")
        self.send_header("Transfer-Encoding", "chunked")
        self.send_header("Connection", "close")
        self.end_headers()
        self.close_connection = True
        download.sent = 0
        piece = (download.body * (65536 // max(len(download.body), 1) + 1))[:65536]
        try:
            while download.sent < ENDLESS_CAP:
                self.wfile.write(b"%x\r\n" % len(piece) + piece + b"\r\n")
                download.sent += len(piece)
        except OSError:
            pass  # the client stopped reading

    def _serve_download(self, download):
        if download is None:
            self._json(404, {"message": "not found"})
            return
        download.served += 1
        if download.served <= download.fail_first:
            self._json(500, {"message": "storage busy"})
            return
        if download.redirect:
            target = download.redirect
            if target == "storage":
                key = "/" + uuid.uuid4().hex
                self.server.release_server.storage[key] = Download(download.body, download.length, download.declared, download.cut_at,
                                                                   chunked=download.chunked)
                target = self.server.release_server.storage_base + key + "?X-Signature=abc"
            self.send_response(303)
            self.send_header("Location", target)
            self.send_header("Content-Length", "0")
            self.end_headers()
            return
        if download.endless:
            self._endless(download)
            return
        body = download.body
        self.send_response(200)
        self.send_header("Content-Type", "application/zip")
        if download.length:
            self.send_header("Content-Length", str(download.declared if download.declared is not None else len(body)))
        if download.chunked:
            self.send_header("Transfer-Encoding", "chunked")
        self.send_header("Connection", "close")
        self.end_headers()
        self.close_connection = True
        if download.cut_at is not None:
            body = body[:download.cut_at]
        view = memoryview(body)
        try:
            for start in range(0, len(view), 1 << 20):
                piece = view[start:start + (1 << 20)]
                self.wfile.write(b"%x\r\n" % len(piece) + bytes(piece) + b"\r\n" if download.chunked else piece)
            if download.chunked and download.cut_at is None:
                self.wfile.write(b"0\r\n\r\n")
        except OSError:
            pass  # the client stopped reading (a refused length, a cancel)


class _Origin(http.server.ThreadingHTTPServer):
    daemon_threads = True


class ReleaseServer:
    """The web front (API and downloads) and a storage origin, both HTTPS on 127.0.0.1."""

    def __init__(self, certificates, owner="studio", repo="zelToolsUe_Release", leaf="leaf"):
        self.owner, self.repo = owner, repo
        self.lock = threading.Lock()
        self.requests, self.releases, self.downloads, self.storage = [], [], {}, {}
        self.answers = {}  # API path -> Answer, in place of the server's own answer
        self.latest_status = None
        self.hostile = None  # (mode, path fragment): "reason", "status_line" or "redirect" for paths holding the fragment
        self._origins = []
        self.front = self._start("front", certificates[leaf])
        self.base = f"https://127.0.0.1:{self.front.server_port}"
        storage = self._start("storage", certificates["leaf"])
        self.storage_base = f"https://localhost:{storage.server_port}"

    def _start(self, name, certificate):
        origin = _Origin(("127.0.0.1", 0), _Handler)
        context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
        context.load_cert_chain(*map(str, certificate))
        origin.socket = context.wrap_socket(origin.socket, server_side=True)
        origin.origin_name, origin.release_server = name, self
        threading.Thread(target=origin.serve_forever, kwargs={"poll_interval": 0.05}, daemon=True).start()
        self._origins.append(origin)
        return origin

    def reset(self):
        with self.lock:
            self.requests.clear()
        self.releases.clear()
        self.downloads.clear()
        self.storage.clear()
        self.answers.clear()
        self.latest_status = None
        self.hostile = None

    def close(self):
        for origin in self._origins:
            origin.shutdown()
            origin.server_close()

    def add_release(self, tag, assets=(), draft=False, prerelease=False, name=None, raw=None):
        """A release newest first; assets are (name, Download) pairs; raw replaces fields of the record."""
        release = {"id": len(self.releases) + 1, "tag_name": tag, "name": name if name is not None else tag,
                   "draft": draft, "prerelease": prerelease, "assets": []}
        names = [a[0] for a in assets]
        for asset_name, download in assets:
            unique = names.count(asset_name) == 1
            attachment_uuid = str(uuid.uuid4())
            path = (f"/{self.owner}/{self.repo}/releases/download/{urllib.parse.quote(tag)}/{urllib.parse.quote(asset_name)}"
                    if unique else f"/attachments/{attachment_uuid}")
            self.downloads[path] = download
            release["assets"].append({"id": len(self.downloads), "name": asset_name, "size": len(download.body),
                                      "download_count": 0, "uuid": attachment_uuid, "browser_download_url": self.base + path})
        release.update(raw or {})
        self.releases.insert(0, release)
        return release

    def record(self, release):
        return dict(release, url=f"{self.base}/api/v1/repos/{self.owner}/{self.repo}/releases/{release['id']}",
                    html_url=f"{self.base}/{self.owner}/{self.repo}/releases/tag/{release['tag_name']}",
                    created_at="2026-12-01T10:00:00Z", published_at="2026-12-01T10:00:00Z")

    def download_url(self, path):
        return self.base + path
