#!/usr/bin/env python3
"""Writes Quorvantis-<version>-win64.zip: the program, the licence texts of the
game and of everything linked into it, and a README on getting the source and
rebuilding.

usage: make_zip.py --exe Quorvantis.exe --kit KIT --repo REPO --version V --out ZIP
"""
import argparse
import glob
import os
import subprocess
import tempfile
import zipfile

README = """Quorvantis {version} for 64-bit Windows
=========================================

Quorvantis.exe is the whole program: Qt, libsodium and the C++ run-time are
linked into it, so it needs no other file. Start it from any folder.

Quorvantis is free software under the GNU General Public License, version 3
or (at your option) any later version: see LICENSE.txt. The licences of the
libraries inside the program are in the licenses folder.

Getting the source and rebuilding
---------------------------------
The source of this version is the Quorvantis repository at the commit of
version {version}. The program is built on Debian 12 from Debian's own
packages; from a checkout of the repository:

    scripts/build-windows-kit     # once: static Qt {qt}, libsodium {sodium}
                                  # and the test libraries, from Debian's
                                  # source packages (about 30-60 minutes)
    cmake --preset windows-cross
    cmake --build --preset windows-cross

The program is build/windows-cross/src/app/Quorvantis.exe; scripts/check-windows
also runs the test suite under Wine and writes this archive. The sources of
Qt and libsodium are Debian's source packages qt6-base {qt} and libsodium
{sodium} (apt-get source qt6-base={qt} libsodium={sodium}).
"""


def main():
    parser = argparse.ArgumentParser()
    for name in ("exe", "kit", "repo", "version", "out"):
        parser.add_argument("--" + name, required=True)
    args = parser.parse_args()

    stamps = os.path.join(args.kit, "stamps")
    qt = open(os.path.join(stamps, "qt")).read().split()[0]  # the version, then the recipe
    sodium = open(os.path.join(stamps, "libsodium")).read().strip()
    qt_src = glob.glob(os.path.join(args.kit, "src", "qt6-base-*"))[0]
    sodium_src = glob.glob(os.path.join(args.kit, "src", "libsodium-*"))[0]

    licences = {"LICENSE.txt": os.path.join(args.repo, "LICENSE")}
    for path in sorted(glob.glob(os.path.join(qt_src, "LICENSES", "*"))):
        licences["licenses/Qt/" + os.path.basename(path)] = path
    # Debian's copyright file names the licence of every part of Qt's source,
    # the bundled libraries included.
    licences["licenses/Qt/debian-copyright.txt"] = os.path.join(qt_src, "debian", "copyright")
    # The kit builds Qt without FreeType, libjpeg and the Markdown reader md4c,
    # so their code is not in the program.
    for library in ("harfbuzz-ng", "libpng", "pcre2", "zlib",
                    "double-conversion", "tinycbor", "forkfd", "easing", "sha3",
                    "rfc6234", "blake2", "md5"):
        for path in sorted(glob.glob(os.path.join(qt_src, "src", "3rdparty", library, "**", "*"),
                                     recursive=True)):
            name = os.path.basename(path)
            is_text = os.path.splitext(name)[1].lower() in ("", ".txt", ".md")
            if (os.path.isfile(path) and is_text
                    and name.upper().startswith(("LICENSE", "LICENCE", "COPYING", "FTL"))):
                licences["licenses/Qt-3rdparty/%s/%s" % (library, name)] = path
    licences["licenses/libsodium/LICENSE"] = os.path.join(sodium_src, "LICENSE")
    # The C++ run-time (GCC's libraries under their run-time exception) and
    # mingw-w64's run-time are linked in as well.
    for package in ("gcc-mingw-w64-base", "mingw-w64-common"):
        path = "/usr/share/doc/%s/copyright" % package
        if os.path.exists(path):
            licences["licenses/%s/copyright" % package] = path

    with tempfile.TemporaryDirectory() as work:
        exe = os.path.join(work, "Quorvantis.exe")
        subprocess.run(["x86_64-w64-mingw32-strip", "-o", exe, args.exe], check=True)
        with zipfile.ZipFile(args.out, "w", zipfile.ZIP_DEFLATED, compresslevel=9) as archive:
            archive.write(exe, "Quorvantis.exe")
            archive.writestr("README.txt", README.format(version=args.version, qt=qt, sodium=sodium))
            for name, path in licences.items():
                archive.write(path, name)
    print("%s: %d files" % (args.out, 2 + len(licences)))


if __name__ == "__main__":
    main()
