#!/usr/bin/env python3
"""A local HTTPS stand-in for the scan service's file-report endpoint, run
outside Wine by scripts/test-windows-e2e.sh for the Windows build's trust
lookup over real TLS.

    tls_service.py CERT_FOLDER PORTS_FILE REQUESTS_FILE

Listens on 127.0.0.1 with one port per certificate of CERT_FOLDER (made by
tests/make_test_certs.sh): "good" (server, signed by the test root), "wronghost"
(another host name), "expired" (signed by the test root, expired) and "rogue"
(self-signed: an unknown issuer). Writes "NAME PORT" lines to PORTS_FILE once
every port listens, and appends one JSON line per request it receives (path
and headers) to REQUESTS_FILE. The answer depends on the x-apikey header:
"clean-key" gets a report of 70 clean engines out of 72, "unseen-key" a 404,
any other key a 401 whose body echoes the key. Runs until it is killed.
"""

import http.server
import json
import os
import ssl
import sys
import threading

CERTS = ("good", "wronghost", "expired", "rogue")
FILES = {"good": "server", "wronghost": "wronghost", "expired": "expired", "rogue": "rogue"}
CLEAN_REPORT = {
    "data": {
        "attributes": {
            "last_analysis_stats": {
                "harmless": 0,
                "undetected": 70,
                "malicious": 0,
                "suspicious": 0,
                "timeout": 2,
            }
        }
    }
}


def make_handler(requests_file, lock):
    class Handler(http.server.BaseHTTPRequestHandler):
        protocol_version = "HTTP/1.1"

        def log_message(self, *args):
            pass

        def do_GET(self):
            record = {"path": self.path, "headers": {k.lower(): v for k, v in self.headers.items()}}
            with lock, open(requests_file, "a", encoding="utf-8") as out:
                out.write(json.dumps(record) + "\n")
            key = self.headers.get("x-apikey", "")
            if key == "clean-key":
                status, body = 200, json.dumps(CLEAN_REPORT)
            elif key == "unseen-key":
                status, body = 404, json.dumps({"error": {"code": "NotFoundError"}})
            else:
                status, body = 401, json.dumps({"error": "wrong key " + key, "again": key})
            data = body.encode()
            self.send_response(status)
            self.send_header("Content-Type", "application/json")
            self.send_header("Content-Length", str(len(data)))
            self.end_headers()
            self.wfile.write(data)

    return Handler


def main():
    if len(sys.argv) != 4:
        sys.stderr.write(__doc__)
        return 2
    folder, ports_file, requests_file = sys.argv[1:]
    lock = threading.Lock()
    servers = []
    for name in CERTS:
        server = http.server.ThreadingHTTPServer(
            ("127.0.0.1", 0), make_handler(requests_file, lock))
        context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
        base = os.path.join(folder, FILES[name])
        context.load_cert_chain(base + ".pem", base + ".key")
        server.socket = context.wrap_socket(server.socket, server_side=True)
        servers.append((name, server))
    with open(ports_file + ".tmp", "w", encoding="utf-8") as out:
        for name, server in servers:
            out.write("%s %d\n" % (name, server.server_address[1]))
    os.replace(ports_file + ".tmp", ports_file)
    threads = [threading.Thread(target=s.serve_forever, daemon=True) for _, s in servers]
    for t in threads:
        t.start()
    for t in threads:
        t.join()
    return 0


if __name__ == "__main__":
    sys.exit(main())
