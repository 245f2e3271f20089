#!/usr/bin/env python3
"""A small HTTP CONNECT proxy on 127.0.0.1 for the update tests.

Usage: connect_proxy.py LOG NAME=PORT...
Tunnels CONNECT requests for the made-up host NAME (known only here) to
127.0.0.1:PORT, asks for a password (407) for a NAME whose PORT is
"password", and refuses everything else (502). Each request line is appended
to LOG. The chosen port is printed on the first line of standard output;
the proxy ends when its standard input closes.
"""
import os
import socket
import sys
import threading


def pipe(source, target):
    try:
        while True:
            data = source.recv(65536)
            if not data:
                break
            target.sendall(data)
    except OSError:
        pass
    finally:
        for end in (source, target):
            try:
                end.shutdown(socket.SHUT_RDWR)
            except OSError:
                pass


def serve(client, log_path, names):
    head = b""
    while b"\r\n\r\n" not in head:
        data = client.recv(4096)
        if not data:
            client.close()
            return
        head += data
    request_line = head.split(b"\r\n", 1)[0].decode("latin-1")
    with open(log_path, "a") as log:
        log.write(request_line + "\n")
    parts = request_line.split()
    target = None
    if len(parts) == 3 and parts[0] == "CONNECT":
        host, _, port = parts[1].rpartition(":")
        if names.get(host) == "password":
            client.sendall(b"HTTP/1.1 407 Proxy Authentication Required\r\n"
                           b"Proxy-Authenticate: Basic realm=\"proxy\"\r\n"
                           b"Content-Length: 0\r\n\r\n")
            client.close()
            return
        if host in names and port == names[host]:
            target = ("127.0.0.1", int(port))
    if target is None:
        client.sendall(b"HTTP/1.1 502 Bad Gateway\r\nContent-Length: 0\r\n\r\n")
        client.close()
        return
    upstream = socket.create_connection(target)
    client.sendall(b"HTTP/1.1 200 Connection established\r\n\r\n")
    threading.Thread(target=pipe, args=(client, upstream), daemon=True).start()
    pipe(upstream, client)


def main():
    log_path = sys.argv[1]
    names = dict(entry.split("=", 1) for entry in sys.argv[2:])
    listener = socket.socket()
    listener.setsockopt(socket.SOL_SOCKET, socket.SO_REUSEADDR, 1)
    listener.bind(("127.0.0.1", 0))
    listener.listen(16)
    print(listener.getsockname()[1], flush=True)
    threading.Thread(target=lambda: (sys.stdin.read(), os._exit(0)), daemon=True).start()
    while True:
        client, _ = listener.accept()
        threading.Thread(target=serve, args=(client, log_path, names), daemon=True).start()


if __name__ == "__main__":
    main()
