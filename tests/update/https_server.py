#!/usr/bin/env python3
"""A small HTTPS file server on 127.0.0.1 for the update tests.

Serves the files under ROOT. Beside a served file NAME, a marker file
NAME.hang makes the server accept the request and never answer, and
NAME.truncate makes it announce the whole length but send only half,
NAME.endless sends an endless chunked body as fast as the client takes it,
NAME.trickle sends one chunk of one byte every tenth of a second without
end, NAME.stall sends half of the file and then nothing more,
NAME.unframed sends the file with neither a length nor chunks and closes
(NAME.cut: only its first half), NAME.chunkcut sends the first half in a
chunk and closes without the last chunk, NAME.gzip sends the file gzipped
with Content-Encoding: gzip, NAME.delay holds the seconds to wait before
an ordinary answer, NAME.status holds a status code (304, 204...)
to answer with, and NAME.redirect answers with a redirect to another
address, NAME.clock holds the seconds the Date header of its replies is
off the real time (as if the server's clock, or this computer's, were
wrong). Each request's path is appended to ROOT/requests.log, and its path
and Accept-Encoding header (or "-") to ROOT/headers.log. The chosen port is
printed on the first line of standard output; the server ends when its
standard input closes.
"""
import gzip
import http.server
import os
import ssl
import sys
import threading
import time


def main():
    root, cert, key = (os.path.realpath(sys.argv[1]), sys.argv[2], sys.argv[3])
    stop = threading.Event()

    class Handler(http.server.BaseHTTPRequestHandler):
        # HTTP/1.1: the client, not the server, ends a connection after a
        # whole reply, as with real servers; an abrupt close at the end of a
        # file, without TLS's closing message, reads as a cut-off reply to
        # some TLS stacks. Replies of no set length say that they close.
        protocol_version = "HTTP/1.1"
        clock_offset = 0.0

        def date_time_string(self, timestamp=None):
            if timestamp is None:
                timestamp = time.time() + self.clock_offset
            return super().date_time_string(timestamp)

        def do_GET(self):
            with open(os.path.join(root, "requests.log"), "a") as log:
                log.write(self.path + "\n")
            with open(os.path.join(root, "headers.log"), "a") as log:
                log.write("%s\t%s\n" % (self.path, self.headers.get("Accept-Encoding", "-")))
            path = os.path.realpath(os.path.join(root, self.path.lstrip("/")))
            if not path.startswith(root + os.sep):
                self.send_error(403)
                return
            self.clock_offset = 0.0
            if os.path.exists(path + ".clock"):
                with open(path + ".clock") as clock:
                    self.clock_offset = float(clock.read())
            if os.path.exists(path + ".hang"):
                self.close_connection = True
                stop.wait()
                return
            if os.path.exists(path + ".redirect"):
                self.send_response(302)
                self.send_header("Location", "https://127.0.0.1:%d/followed"
                                 % self.server.server_address[1])
                self.send_header("Content-Length", "0")
                self.end_headers()
                return
            if os.path.exists(path + ".delay"):
                with open(path + ".delay") as delay:
                    stop.wait(float(delay.read()))
            if os.path.exists(path + ".status"):
                with open(path + ".status") as status:
                    self.send_response(int(status.read()))
                self.send_header("Content-Length", "0")
                self.end_headers()
                return
            if os.path.exists(path + ".endless") or os.path.exists(path + ".trickle"):
                fast = os.path.exists(path + ".endless")
                self.send_response(200)
                self.send_header("Content-Type", "application/octet-stream")
                self.send_header("Transfer-Encoding", "chunked")
                self.end_headers()
                self.close_connection = True
                data = b"\x5a" * (64 * 1024) if fast else b"\x5a"
                chunk = b"%x\r\n%s\r\n" % (len(data), data)
                try:
                    while not stop.is_set():
                        self.wfile.write(chunk)
                        if not fast:
                            self.wfile.flush()
                            stop.wait(0.1)
                except OSError:
                    pass
                return
            if not os.path.isfile(path):
                self.send_error(404)
                return
            with open(path, "rb") as served:
                data = served.read()
            if os.path.exists(path + ".unframed") or os.path.exists(path + ".cut"):
                self.send_response(200)
                self.send_header("Content-Type", "application/octet-stream")
                self.send_header("Connection", "close")
                self.end_headers()
                self.close_connection = True
                if os.path.exists(path + ".cut"):
                    data = data[: len(data) // 2]
                self.wfile.write(data)
                return
            if os.path.exists(path + ".chunkcut"):
                self.send_response(200)
                self.send_header("Transfer-Encoding", "chunked")
                self.end_headers()
                self.close_connection = True
                half = data[: len(data) // 2]
                self.wfile.write(b"%x\r\n%s\r\n" % (len(half), half))
                return
            if os.path.exists(path + ".stall"):
                self.send_response(200)
                self.send_header("Content-Length", str(len(data)))
                self.end_headers()
                self.wfile.write(data[: len(data) // 2])
                self.wfile.flush()
                self.close_connection = True
                stop.wait()
                return
            if os.path.exists(path + ".gzip"):
                data = gzip.compress(data)
                self.send_response(200)
                self.send_header("Content-Encoding", "gzip")
                self.send_header("Content-Length", str(len(data)))
                self.end_headers()
                self.wfile.write(data)
                return
            self.send_response(200)
            self.send_header("Content-Type", "application/octet-stream")
            self.send_header("Content-Length", str(len(data)))
            self.end_headers()
            if os.path.exists(path + ".truncate"):
                data = data[: len(data) // 2]
                self.close_connection = True
            self.wfile.write(data)

        def log_message(self, *args):
            pass

    server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), Handler)
    server.daemon_threads = True
    context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
    context.load_cert_chain(cert, key)
    server.socket = context.wrap_socket(server.socket, server_side=True)
    print(server.server_address[1], flush=True)
    # The test holds our standard input open; when it ends, however it
    # ends, so does the server.
    threading.Thread(target=lambda: (sys.stdin.read(), os._exit(0)), daemon=True).start()
    server.serve_forever()


if __name__ == "__main__":
    main()
