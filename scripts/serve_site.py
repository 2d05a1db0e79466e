"""Serves a folder over HTTP with the types a web app needs (WebAssembly, the manifest) and without caching in
the browser's HTTP cache, so that a rebuilt page is what the next reload gets; offline play is the service
worker's. Used by scripts/serve: serve_site.py FOLDER ADDRESS PORT."""

import functools
import http.server
import socket
import sys


class SiteHandler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {
        **http.server.SimpleHTTPRequestHandler.extensions_map,
        ".wasm": "application/wasm",
        ".webmanifest": "application/manifest+json",
        ".js": "text/javascript",
        ".data": "application/octet-stream",
        ".svg": "image/svg+xml",
    }

    def end_headers(self):
        self.send_header("Cache-Control", "no-cache")
        super().end_headers()

    def log_message(self, format, *args):
        sys.stderr.write("serve: %s\n" % (format % args))


def lan_address():
    """The address phones of the same network reach this computer at, or None."""
    with socket.socket(socket.AF_INET, socket.SOCK_DGRAM) as probe:
        try:
            probe.connect(("192.0.2.1", 9))  # no packet is sent; this only picks the outgoing interface
            return probe.getsockname()[0]
        except OSError:
            return None


def main():
    folder, address, port = sys.argv[1], sys.argv[2], int(sys.argv[3])
    handler = functools.partial(SiteHandler, directory=folder)
    http.server.ThreadingHTTPServer.allow_reuse_address = True
    with http.server.ThreadingHTTPServer((address, port), handler) as server:
        print(f"Serving {folder} at http://localhost:{server.server_address[1]}/", flush=True)
        if address == "0.0.0.0" and lan_address():
            print(f"On a phone of the same network: http://{lan_address()}:{server.server_address[1]}/", flush=True)
        try:
            server.serve_forever()
        except KeyboardInterrupt:
            pass


if __name__ == "__main__":
    main()
