#!/usr/bin/env python3
"""Checks what Quorvantis.exe carries and needs, from its file alone.

  - its resources hold the manifest (per-monitor DPI aware, common controls
    6, asInvoker), the version record with the project's version, and every
    image of the game's icon;
  - it imports no DLL but Windows' own: none of Qt, the compiler's run-time
    or the thread library, which are linked in.

usage: exe_resources.py EXE ICO VERSION      exit code 0 when all hold
"""
import struct
import subprocess
import sys
import tempfile

from verdict import check, failures

NOT_SYSTEM = ("qt", "libgcc", "libstdc++", "libwinpthread", "libsodium", "zlib", "libpng")


def main():
    exe, ico, version = sys.argv[1:4]
    with tempfile.NamedTemporaryFile() as rsrc:
        subprocess.run(["x86_64-w64-mingw32-objcopy", "-O", "binary", "-j", ".rsrc", exe, rsrc.name],
                       check=True)
        resources = open(rsrc.name, "rb").read()
    for marker in (b"PerMonitorV2", b'level="asInvoker"', b'name="Microsoft.Windows.Common-Controls" version="6.0.0.0"'):
        check(marker in resources, "the manifest says %s" % marker.decode())
    check(("FileVersion\0\0" + version).encode("utf-16-le") in resources,
          "the version record gives FileVersion %s" % version)

    data = open(ico, "rb").read()
    _, _, count = struct.unpack_from("<HHH", data, 0)
    images = []
    for index in range(count):
        size, offset = struct.unpack_from("<II", data, 6 + 16 * index + 8)
        images.append(data[offset:offset + size])
    check(count > 0 and all(image in resources for image in images),
          "all %d images of the icon are in the program" % count)

    dump = subprocess.run(["x86_64-w64-mingw32-objdump", "-p", exe], capture_output=True, text=True,
                          check=True).stdout
    dlls = sorted({line.split(":", 1)[1].strip() for line in dump.splitlines() if "DLL Name:" in line})
    foreign = [dll for dll in dlls if dll.lower().startswith(NOT_SYSTEM)]
    check(dlls and not foreign, "only Windows' own DLLs are imported%s"
          % ("" if not foreign else " (not: %s)" % ", ".join(foreign)))
    print("imports: " + ", ".join(dlls))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
