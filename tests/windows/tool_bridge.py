#!/usr/bin/env python3
"""Runs Linux tools for test programs that run under Wine.

The update tests make certificates with openssl, sign files with minisign and
serve them with a Python HTTPS server. Under Wine those are Linux programs,
which a Windows process can start but not wait for, so the tests ask this
bridge on 127.0.0.1 instead (QUORVANTIS_TOOL_BRIDGE=<port>).

One JSON request line per connection:
  {"mode": "run", "program": ..., "arguments": [...], "cwd": ...}
      runs to the end; the reply line is {"exit": code, "stderr": text}.
  {"mode": "serve", ...}
      starts the program and relays its first output line as {"line": text};
      the program runs until the connection closes.
Windows paths (C:/..., Z:\\...) in the arguments and the working directory
are turned into the Linux paths of the Wine prefix's drives.

usage: tool_bridge.py   (prints the port, then serves until killed)
"""
import json
import os
import re
import socket
import socketserver
import subprocess
import sys
import threading

DRIVE_PATH = re.compile(r"^([A-Za-z]):[\\/]")


def to_unix(text):
    match = DRIVE_PATH.match(text)
    if not match:
        return text
    prefix = os.environ.get("WINEPREFIX", os.path.expanduser("~/.wine"))
    drive = os.path.join(prefix, "dosdevices", match.group(1).lower() + ":")
    rest = text[3:].replace("\\", "/")
    return os.path.join(os.path.realpath(drive), rest)


class Handler(socketserver.StreamRequestHandler):
    def reply(self, obj):
        self.wfile.write((json.dumps(obj) + "\n").encode())
        self.wfile.flush()

    def handle(self):
        request = json.loads(self.rfile.readline())
        command = [request["program"]] + [to_unix(a) for a in request.get("arguments", [])]
        cwd = to_unix(request["cwd"]) if request.get("cwd") else None
        if request.get("mode") == "serve":
            # A server may end when its input closes, as when its parent ends.
            process = subprocess.Popen(command, cwd=cwd, stdin=subprocess.PIPE,
                                       stdout=subprocess.PIPE)
            try:
                self.reply({"line": process.stdout.readline().decode().strip()})
                # Holds the program until the test closes the connection.
                while self.rfile.read(1):
                    pass
            finally:
                process.kill()
                process.wait()
            return
        try:
            done = subprocess.run(command, cwd=cwd, capture_output=True, timeout=60)
            self.reply({"exit": done.returncode, "stderr": done.stderr.decode(errors="replace")})
        except (OSError, subprocess.TimeoutExpired) as error:
            self.reply({"exit": -1, "stderr": str(error)})


class Server(socketserver.ThreadingTCPServer):
    daemon_threads = True
    allow_reuse_address = True


def main():
    server = Server(("127.0.0.1", 0), Handler)
    print(server.server_address[1], flush=True)
    server.serve_forever()


if __name__ == "__main__":
    main()
