#!/usr/bin/env python3
"""The self-update of Quorvantis.exe with Windows semantics, under Wine.

Two exes are built for this test only (never the shipped one): their update
host is a local HTTPS server's address and port, their key the test's
minisign key, and they trust the test's certificate authority through the
test-only setting UpdateTestCaFile. The installed one reports an older
version (the test-only setting QUORVANTIS_TEST_VERSION_TEXT); the other, of
the project's version, is published by scripts/publish-release into the
server's folder, as a release is. The server sends its whole chain (its
certificate and the authority's), which Schannel needs to build the chain.

Cases, each on a fresh install folder whose path has blanks and non-ASCII
letters:
  good update          Help > Check for updates, Enter for "Yes": the running
                       exe moves itself to "Quorvantis(old).exe", the verified
                       download moves in, the new copy starts and, once the old
                       process has ended, deletes the leftover at its first show;
  read-only program    the same with the installed exe marked read-only, which
                       Windows will not delete until the mark is cleared;
  old copy a folder    a folder named "Quorvantis(old).exe" cannot be removed;
  move aside refused   Windows refuses to rename the running exe;
  move in refused      Windows refuses to move the verified download in;
  start refused        the published program is signed but not a program;
  locked folder        nothing may be created in the install folder;
  stale release        the release was published (signed) 31 days ago: the
                       check says the version information is out of date;
after each refused case the game shows "Update failed", keeps running, and
the install folder is byte-identical. The refusals of a rename come from
refuse_rename.c, loaded into Wine's server, which carries out the renames.

usage: self_update.py --repo REPO --kit KIT --out DIR   (runs its own Xvfb)
"""
import argparse
import hashlib
import os
import shutil
import subprocess
import sys
import tempfile
import time

from verdict import check, failures
from wine_tools import restart_wineserver, window_rects

FOLDER = "site/riveredoredivude/quorvantis"
INSTALLED_VERSION = "0.1.0.0 (beta)"


def run(*command, cwd=None, env=None, timeout=600):
    return subprocess.run(command, cwd=cwd, env=env, check=True, capture_output=True, text=True,
                          timeout=timeout).stdout


def snapshot(folder):
    """Every entry of the install folder with its kind and content hash."""
    state = {}
    for name in sorted(os.listdir(folder)):
        path = os.path.join(folder, name)
        if os.path.isdir(path):
            state[name] = "folder"
        else:
            with open(path, "rb") as f:
                state[name] = hashlib.sha256(f.read()).hexdigest()
    return state


def make_server(work):
    ssl = os.path.join(work, "ssl")
    os.makedirs(ssl)
    # An RSA authority: Wine's certificate check refuses about one ECDSA
    # signature in 128 (those whose r or s has a leading zero byte), which
    # made the server's certificate "not trusted" now and then.
    run("openssl", "req", "-x509", "-newkey", "rsa:2048", "-nodes",
        "-keyout", "ca.key", "-out", "ca.crt", "-days", "2", "-subj", "/CN=Quorvantis test authority",
        "-addext", "basicConstraints=critical,CA:TRUE", "-addext", "keyUsage=critical,keyCertSign,cRLSign",
        cwd=ssl)
    run("openssl", "req", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:P-256", "-nodes",
        "-keyout", "server.key", "-out", "server.csr", "-subj", "/CN=127.0.0.1", cwd=ssl)
    with open(os.path.join(ssl, "server.ext"), "w") as f:
        f.write("subjectAltName=IP:127.0.0.1\nextendedKeyUsage=serverAuth\nbasicConstraints=CA:FALSE\n")
    run("openssl", "x509", "-req", "-in", "server.csr", "-CA", "ca.crt", "-CAkey", "ca.key",
        "-CAcreateserial", "-out", "server.crt", "-days", "2", "-extfile", "server.ext", cwd=ssl)
    # The whole chain: Schannel trusts a CA set by the program only when the
    # server sends it along.
    with open(os.path.join(ssl, "chain.crt"), "w") as chain:
        for name in ("server.crt", "ca.crt"):
            chain.write(open(os.path.join(ssl, name)).read())
    run("minisign", "-G", "-p", "publisher.pub", "-s", "publisher.key", "-W", cwd=ssl)
    public_key = open(os.path.join(ssl, "publisher.pub")).read().split("\n")[1]
    www = os.path.join(work, "www")
    os.makedirs(os.path.join(www, FOLDER))
    server = subprocess.Popen(["python3", os.path.join(REPO, "tests/update/https_server.py"), www,
                               os.path.join(ssl, "chain.crt"), os.path.join(ssl, "server.key")],
                              stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True)
    port = int(server.stdout.readline())
    return server, port, public_key, os.path.join(ssl, "ca.crt"), www, ssl


def clear(www):
    folder = os.path.join(www, FOLDER)
    for name in os.listdir(folder):
        os.remove(os.path.join(folder, name))


def publish_release(www, ssl, exe, signed_at=None):
    """The release as the publisher makes it: scripts/publish-release."""
    clear(www)
    run(sys.executable, os.path.join(REPO, "scripts", "publish-release"),
        "--key", os.path.join(ssl, "publisher.key"), "--out", www, exe,
        *(["--time", str(signed_at)] if signed_at is not None else []))


def publish_by_hand(www, ssl, program, line):
    """A signed file the command would refuse to publish (not a program)."""
    clear(www)
    folder = os.path.join(www, FOLDER)
    key = os.path.join(ssl, "publisher.key")
    with open(os.path.join(folder, "LastVersion.txt"), "w") as f:
        f.write(line + "\n")
    run("minisign", "-S", "-s", key, "-m", os.path.join(folder, "LastVersion.txt"),
        "-t", "timestamp:%d version:%s" % (int(time.time()), line))
    served = os.path.join(folder, "Quorvantis.txt")
    with open(served, "wb") as f:
        f.write(program)
    run("minisign", "-S", "-s", key, "-m", served, "-t", "version:" + line)


def project_line():
    return run(sys.executable, os.path.join(REPO, "scripts", "publish-release"),
               "--version-line").strip()


def build_test_exe(kit, port, public_key, ca, out, version_text=""):
    build = os.path.join(REPO, "build", "windows-selfupdate")
    # A compiler cache speeds the second build up, but only when it is there:
    # nothing makes a fresh machine install one.
    env = dict(os.environ)
    if shutil.which("ccache"):
        env.setdefault("CMAKE_CXX_COMPILER_LAUNCHER", "ccache")
    run("cmake", "--preset", "windows-cross", "-B", build, "-DQUORVANTIS_WINDOWS_KIT=" + kit,
        "-DQUORVANTIS_BUILD_BENCH=OFF", "-DUpdateHost=127.0.0.1:%d" % port,
        "-DUpdatePublicKey=" + public_key, "-DUpdateTestCaFile=" + ca,
        "-DQUORVANTIS_TEST_VERSION_TEXT=" + version_text, cwd=REPO, env=env)
    run("cmake", "--build", build, "--target", "quorvantis", cwd=REPO, env=env, timeout=3600)
    # Both builds share the folder (the second one recompiles only what names
    # the version), so each result is copied out.
    exe = os.path.join(out, "Quorvantis-%s.exe" % (version_text or "project").replace(" ", "-"))
    shutil.copyfile(os.path.join(build, "src", "app", "Quorvantis.exe"), exe)
    return exe


def probe(title):
    return window_rects(PROBE, title) is not None


def wait(condition, seconds):
    deadline = time.time() + seconds
    while time.time() < deadline:
        if condition():
            return True
        time.sleep(0.5)
    return False


def start_and_choose_yes(folder):
    """Starts the program in its folder, checks for updates, presses Enter
    on the update dialog ("Yes" has the focus); returns the process."""
    game = subprocess.Popen(["wine", "Quorvantis.exe"], cwd=folder)
    if not wait(lambda: probe("Quorvantis"), 60):
        return game
    time.sleep(1)
    subprocess.run(["xdotool", "key", "--delay", "300", "alt", "Right", "Down", "Return"], timeout=30)
    if wait(lambda: probe("Update available"), 30):
        subprocess.run(["xdotool", "key", "Return"], timeout=30)
    return game


def main():
    global REPO, PROBE, REFUSE_RENAME
    parser = argparse.ArgumentParser()
    parser.add_argument("--repo", required=True)
    parser.add_argument("--kit", required=True)
    parser.add_argument("--out", required=True)
    args = parser.parse_args()
    REPO = args.repo
    PROBE = os.path.join(REPO, "build", "windows-cross", "WindowProbe.exe")
    os.makedirs(args.out, exist_ok=True)
    work = tempfile.mkdtemp(dir=args.out)
    REFUSE_RENAME = os.path.join(args.out, "refuse_rename.so")
    run("gcc", "-shared", "-fPIC", "-O2", "-Wall", "-Werror", "-o", REFUSE_RENAME,
        os.path.join(REPO, "tests", "windows", "refuse_rename.c"), "-ldl")

    server, port, public_key, ca, www, ssl = make_server(work)
    try:
        installed_exe = build_test_exe(args.kit, port, public_key, ca, args.out, INSTALLED_VERSION)
        newer_exe = build_test_exe(args.kit, port, public_key, ca, args.out)
        installed = open(installed_exe, "rb").read()
        newer = open(newer_exe, "rb").read()

        # A folder whose name has blanks and non-ASCII letters.
        def fresh_install(name):
            folder = os.path.join(work, name, "Spiele mit Leerzeichen und Umlauten äöü")
            os.makedirs(folder)
            with open(os.path.join(folder, "Quorvantis.exe"), "wb") as f:
                f.write(installed)
            return folder

        def good_update(name, prepare=lambda folder: None):
            folder = fresh_install(name)
            prepare(folder)
            old = start_and_choose_yes(folder)
            check(wait(lambda: old.poll() is not None, 120), "%s: the old program ends after Yes" % name)
            exe_path = os.path.join(folder, "Quorvantis.exe")
            check(wait(lambda: os.path.exists(exe_path) and open(exe_path, "rb").read() == newer, 60),
                  "%s: Quorvantis.exe is the verified download" % name)
            check(wait(lambda: probe("Quorvantis"), 60), "%s: the new program starts and shows its window" % name)
            check(wait(lambda: not os.path.exists(os.path.join(folder, "Quorvantis(old).exe")), 60),
                  "%s: the new copy deletes Quorvantis(old).exe at its first show" % name)
            restart_wineserver()

        def refused(name, prepare=lambda folder: None, undo=lambda folder: None, server_env=None,
                    title="Update failed"):
            folder = fresh_install(name)
            prepare(folder)
            restart_wineserver(server_env)
            before = snapshot(folder)
            try:
                game = start_and_choose_yes(folder)
                check(wait(lambda: probe(title), 90), "%s: the game says %r" % (name, title))
                check(game.poll() is None, "%s: the game keeps running" % name)
                check(snapshot(folder) == before, "%s: the install is byte-identical" % name)
                game.kill()
            finally:
                undo(folder)
                restart_wineserver()

        def refuse_rename(source, target):
            return dict(LD_PRELOAD=REFUSE_RENAME, QUORVANTIS_REFUSE_FROM=source, QUORVANTIS_REFUSE_TO=target)

        def locked(folder, on):
            subprocess.run(["chattr", "+i" if on else "-i", folder], check=True)

        publish_release(www, ssl, newer_exe)
        restart_wineserver()
        good_update("good update")
        good_update("read-only program", lambda folder: os.chmod(os.path.join(folder, "Quorvantis.exe"), 0o444))
        refused("old copy a folder", lambda folder: os.makedirs(os.path.join(folder, "Quorvantis(old).exe")))
        refused("move aside refused", server_env=refuse_rename("/Quorvantis.exe", "/Quorvantis(old).exe"))
        refused("move in refused", server_env=refuse_rename(".download", "/Quorvantis.exe"))
        refused("locked folder", lambda folder: locked(folder, True), lambda folder: locked(folder, False))
        publish_by_hand(www, ssl, b"MZ this is not a program\n" * 100, project_line())
        refused("start refused")
        publish_release(www, ssl, newer_exe, signed_at=int(time.time()) - 31 * 24 * 3600)
        refused("stale release", title="Update check failed")
    finally:
        server.kill()
        server.wait()
    print("self-update: %s" % ("passed" if not failures else "%d check(s) failed" % len(failures)))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
