#!/usr/bin/env python3
"""scripts/publish-release: the folder it writes, and what it refuses.

The programs here are stand-ins that carry a release stamp as a built game
does; the round trip through a real check and update is in
ReleaseRoundTripTest.cpp. Every refusal must leave the folder as it was.
"""
import hashlib
import os
import subprocess
import sys
import tempfile
import unittest

REPO = os.path.dirname(os.path.dirname(os.path.dirname(os.path.realpath(__file__))))
SCRIPT = os.path.join(REPO, "scripts", "publish-release")
FOLDER = "site/riveredoredivude/quorvantis"


def project_line():
    return subprocess.run([sys.executable, SCRIPT, "--version-line"], check=True,
                          capture_output=True, text=True).stdout.strip()


LINE = project_line()


def read(path, mode="r"):
    with open(path, mode) as f:
        return f.read()


def snapshot(root):
    state = {}
    for folder, _, files in os.walk(root):
        for name in files:
            path = os.path.join(folder, name)
            with open(path, "rb") as f:
                state[os.path.relpath(path, root)] = hashlib.sha256(f.read()).hexdigest()
    return state


def trusted_comment(signature_path):
    return read(signature_path).split("\n")[2][len("trusted comment: "):]


class PublishReleaseTest(unittest.TestCase):
    def setUp(self):
        self.dir = tempfile.TemporaryDirectory()
        self.work = self.dir.name
        self.out = os.path.join(self.work, "out")
        self.folder = os.path.join(self.out, FOLDER)
        for name in ("a", "b"):
            subprocess.run(["minisign", "-G", "-W", "-p", self.path(name + ".pub"),
                            "-s", self.path(name + ".key")], check=True,
                           stdout=subprocess.DEVNULL)
        self.key = read(self.path("a.pub")).split("\n")[1]
        self.other_key = read(self.path("b.pub")).split("\n")[1]

    def tearDown(self):
        self.dir.cleanup()

    def path(self, name):
        return os.path.join(self.work, name)

    def program(self, name, platform, key=None, version=LINE, stamps=1):
        key = self.key if key is None else key
        stamp = ("QUORVANTIS-RELEASE platform=%s key=%s version=%s" % (platform, key, version))
        with open(self.path(name), "wb") as f:
            f.write(b"\x7fELF or MZ, code...\0" + (stamp.encode() + b"\0") * stamps + b"more")
        return self.path(name)

    def publish(self, *arguments, key="a.key"):
        return subprocess.run([sys.executable, SCRIPT, "--key", self.path(key), "--out", self.out]
                              + list(arguments), capture_output=True, text=True)

    def verify(self, name, key):
        path = os.path.join(self.folder, name)
        return subprocess.run(["minisign", "-V", "-q", "-P", key, "-m", path],
                              capture_output=True).returncode == 0

    def test_layout_and_signatures(self):
        windows = self.program("Quorvantis.exe", "windows-x86_64")
        linux = self.program("quorvantis", "linux-x86_64")
        result = self.publish(windows, linux, "--time", "1765843200")
        self.assertEqual(result.returncode, 0, result.stderr)
        self.assertEqual(sorted(os.listdir(self.folder)), [
            "LastVersion.txt", "LastVersion.txt.minisig",
            "Quorvantis-linux-x86_64.txt", "Quorvantis-linux-x86_64.txt.minisig",
            "Quorvantis.txt", "Quorvantis.txt.minisig"])
        self.assertEqual(read(os.path.join(self.folder, "LastVersion.txt"), "rb"),
                         LINE.encode() + b"\n")
        for served, source in (("Quorvantis.txt", windows),
                               ("Quorvantis-linux-x86_64.txt", linux)):
            self.assertEqual(read(os.path.join(self.folder, served), "rb"), read(source, "rb"))
        comments = {name: trusted_comment(os.path.join(self.folder, name + ".minisig"))
                    for name in ("LastVersion.txt", "Quorvantis.txt",
                                 "Quorvantis-linux-x86_64.txt")}
        self.assertEqual(comments, {
            "LastVersion.txt": "timestamp:1765843200 version:" + LINE,
            "Quorvantis.txt": "version:" + LINE,
            "Quorvantis-linux-x86_64.txt": "platform:linux-x86_64 version:" + LINE,
        })
        for name in comments:
            self.assertTrue(self.verify(name, self.key), name)
            self.assertFalse(self.verify(name, self.other_key), name)
        # Nothing else is left in the output folder.
        self.assertEqual(os.listdir(self.out), ["site"])

    def test_refusals_change_nothing(self):
        # An earlier, older release is already in the folder.
        os.makedirs(self.folder)
        with open(os.path.join(self.folder, "LastVersion.txt"), "w") as f:
            f.write("Version 0.1.0.0 (beta)\n")
        cases = [
            ("no stamp", [self.program("plain", "x", stamps=0)], "a.key", "no release stamp"),
            ("two stamps", [self.program("twice", "linux-x86_64", stamps=2)], "a.key",
             "more than one release stamp"),
            ("another version", [self.program("old", "linux-x86_64", version="Version 0.2.0.0")],
             "a.key", "not the project's"),
            ("built without a key", [self.program("keyless", "linux-x86_64", key="")], "a.key",
             "built without an update key"),
            ("key of another secret key", [self.program("game", "linux-x86_64")], "b.key",
             "is not the public half of"),
            ("a platform twice", [self.program("one", "linux-x86_64"),
                                  self.program("two", "linux-x86_64")], "a.key",
             "a second program for linux-x86_64"),
            ("a platform without a published program", [self.program("mac", "macos-arm64")],
             "a.key", "a platform without a published program"),
        ]
        before = snapshot(self.out)
        for name, programs, key, words in cases:
            with self.subTest(name):
                result = self.publish(*programs, key=key)
                self.assertNotEqual(result.returncode, 0)
                self.assertIn(words, result.stderr)
                self.assertIn("Nothing was changed.", result.stderr)
                self.assertEqual(snapshot(self.out), before)

    def test_refusals_of_a_stamp_name_the_users_own_file(self):
        damaged = self.path("damaged.exe")
        with open(damaged, "wb") as f:
            f.write(b"MZ\0QUORVANTIS-RELEASE platform=windows-x86_64\0")
        for program in (self.program("plain.exe", "x", stamps=0),
                        self.program("twice.exe", "windows-x86_64", stamps=2), damaged):
            with self.subTest(os.path.basename(program)):
                result = self.publish(program)
                self.assertNotEqual(result.returncode, 0)
                self.assertIn("refused: %s: " % program, result.stderr)
                self.assertNotIn(".publish-", result.stderr)
                self.assertNotIn("input-0", result.stderr)

    def test_only_a_newer_version_is_published(self):
        game = self.program("game", "linux-x86_64")
        for existing, accepted in (("Version 0.1.0.0 (beta)", True), (LINE, False),
                                   ("Version 99.0.0.0 (beta)", False),
                                   (LINE.replace(" (beta)", ""), False)):
            with self.subTest(existing):
                os.makedirs(self.folder, exist_ok=True)
                for name in os.listdir(self.folder):
                    os.remove(os.path.join(self.folder, name))
                with open(os.path.join(self.folder, "LastVersion.txt"), "w") as f:
                    f.write(existing + "\n")
                before = snapshot(self.out)
                result = self.publish(game)
                self.assertEqual(result.returncode == 0, accepted, result.stderr)
                if not accepted:
                    self.assertIn("is not newer than " + existing, result.stderr)
                    self.assertEqual(snapshot(self.out), before)

    def test_a_served_platform_is_left_out_only_on_purpose(self):
        os.makedirs(self.folder)
        for name, text in (("LastVersion.txt", "Version 0.1.0.0 (beta)\n"),
                           ("Quorvantis-linux-x86_64.txt", "old program"),
                           ("Quorvantis-linux-x86_64.txt.minisig", "old signature")):
            with open(os.path.join(self.folder, name), "w") as f:
                f.write(text)
        windows = self.program("game.exe", "windows-x86_64")
        before = snapshot(self.out)
        for name, arguments, words in (
                ("left out", [windows], "the folder serves a linux-x86_64 program "
                 "(Quorvantis-linux-x86_64.txt), but no linux-x86_64 program was given"),
                ("an unknown platform ended", ["--end-platform", "macos-arm64", windows],
                 "--end-platform macos-arm64: not a platform with a published program"),
                ("the given platform ended", ["--end-platform", "windows-x86_64", windows],
                 "--end-platform windows-x86_64, but %s is a program for it" % windows)):
            with self.subTest(name):
                result = self.publish(*arguments)
                self.assertNotEqual(result.returncode, 0)
                self.assertIn(words, result.stderr)
                self.assertIn("Nothing was changed.", result.stderr)
                self.assertEqual(snapshot(self.out), before)

        result = self.publish("--end-platform", "linux-x86_64", windows)
        self.assertEqual(result.returncode, 0, result.stderr)
        self.assertIn("removed the linux-x86_64 program of the earlier release", result.stdout)
        self.assertFalse(os.path.exists(os.path.join(self.folder, "Quorvantis-linux-x86_64.txt")))
        self.assertFalse(os.path.exists(
            os.path.join(self.folder, "Quorvantis-linux-x86_64.txt.minisig")))

    def test_refresh_signs_the_version_file_again_and_nothing_else(self):
        result = self.publish(self.program("game", "linux-x86_64"), "--time", "1765843200")
        self.assertEqual(result.returncode, 0, result.stderr)
        before = snapshot(self.out)
        result = self.publish("--refresh", "--time", "1768435200")
        self.assertEqual(result.returncode, 0, result.stderr)
        after = snapshot(self.out)
        signature = os.path.join(FOLDER, "LastVersion.txt.minisig")
        self.assertNotEqual(after.pop(signature), before.pop(signature))
        self.assertEqual(after, before)
        self.assertEqual(trusted_comment(os.path.join(self.out, signature)),
                         "timestamp:1768435200 version:" + LINE)
        self.assertTrue(self.verify("LastVersion.txt", self.key))

        # With another key, or with nothing to refresh, nothing changes.
        before = snapshot(self.out)
        result = self.publish("--refresh", key="b.key")
        self.assertNotEqual(result.returncode, 0)
        self.assertIn("is not the public half of the secret key", result.stderr)
        self.assertEqual(snapshot(self.out), before)
        empty = os.path.join(self.work, "empty")
        result = subprocess.run([sys.executable, SCRIPT, "--key", self.path("a.key"), "--out",
                                 empty, "--refresh"], capture_output=True, text=True)
        self.assertNotEqual(result.returncode, 0)
        self.assertIn("holds no release to refresh", result.stderr)


if __name__ == "__main__":
    unittest.main()
