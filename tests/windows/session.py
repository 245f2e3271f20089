#!/usr/bin/env python3
"""A real session of Quorvantis.exe under Wine on an X server, measured from
outside and compared with the Linux build's pictures.

Run under xvfb-run (scripts/check-windows does). Checks, in order:
  - the window's client area below the menu bar is 1100 x 501;
  - every text the program draws uses a Tahoma face (Wine's record of the
    faces it selects);
  - both boards at start, and the user's board and the dock after NEW GAME
    and after a ship dragged from the dock with real pointer events, match
    the Linux build's pixels (the dock's text rows may differ by font);
  - READY after a whole fleet, shots that change the computer's board, and
    the banner at the end of the game;
  - where the About dialog lands against its centred place.
Exit code 0 when everything held; screenshots go to --out.
"""
import argparse
import os
import re
import struct
import subprocess
import sys
import tempfile
import time

from verdict import check, failures
from wine_tools import stop_wine, window_rects

CLIENT_W, CLIENT_H = 1100, 501
# The design layout at 1100 x 501: boards of 400 pixels, cells of 40.
USER = (75, 50)
OPPONENT = (625, 50)
SIDE, CELL = 400, 40
BUTTON = (475 + 75, 370 + 20)
# Ten ships along x that touch nothing: (length, column, row).
FLEET = [(4, 0, 0), (3, 5, 0), (3, 0, 2), (2, 4, 2), (2, 7, 2), (2, 0, 4),
         (1, 3, 4), (1, 5, 4), (1, 7, 4), (1, 9, 4)]


def run(*command, timeout=30):
    return subprocess.run(command, capture_output=True, text=True, timeout=timeout).stdout


def screenshot():
    """The root window as rows of (r, g, b), from xwd's dump."""
    data = subprocess.run(["xwd", "-silent", "-root"], capture_output=True, timeout=30).stdout
    fields = struct.unpack(">25I", data[:100])
    header_size, width, height = fields[0], fields[4], fields[5]
    byte_order, bits_per_pixel, bytes_per_line, ncolors = fields[7], fields[11], fields[12], fields[19]
    step = bits_per_pixel // 8
    if step not in (3, 4):
        raise RuntimeError("expected a 24- or 32-bit screen, got %d bits" % bits_per_pixel)
    pixels = data[header_size + 12 * ncolors:]
    rows = []
    for y in range(height):
        line = pixels[y * bytes_per_line:y * bytes_per_line + step * width]
        if byte_order == 0:  # least significant byte first: B, G, R (, pad)
            rows.append([(line[i + 2], line[i + 1], line[i]) for i in range(0, step * width, step)])
        else:
            rows.append([tuple(line[i + step - 3:i + step]) for i in range(0, step * width, step)])
    return rows


def crop(screen, left, top, width, height):
    return [row[left:left + width] for row in screen[top:top + height]]


def save_ppm(picture, path):
    with open(path, "wb") as out:
        out.write(b"P6 %d %d 255\n" % (len(picture[0]), len(picture)))
        for row in picture:
            out.write(bytes(c for pixel in row for c in pixel))


def differing(a, b, allowed=lambda x, y: False):
    return [(x, y) for y, (ra, rb) in enumerate(zip(a, b)) for x, (pa, pb) in enumerate(zip(ra, rb))
            if pa != pb and not allowed(x, y)]


def dock_text(x, y):
    # The two hint lines fill the top two rows of cells; each dock row has its
    # count and "x" between 2 and 4.5 cells from the left.
    return y < 2 * CELL or (2 * CELL <= x < 4.5 * CELL and (y // CELL) in (2, 4, 6, 8))


class Client:
    """The client area below the menu bar, in screen coordinates."""

    def __init__(self, left, top, width, height):
        self.left, self.top, self.width, self.height = left, top, width, height

    def at(self, x, y):
        return self.left + x, self.top + y


def find_client(screen, left, top, width, height):
    """Finds the menu bar's bottom from the user board's outline, whose top
    left pixel lies at (75, 50) of the client area below the bar."""
    for y in range(top, top + height):
        if screen[y][left + USER[0]] == (0, 0, 0) and screen[y][left + USER[0] + 1] == (0, 0, 0):
            client_top = y - USER[1]
            return Client(left, client_top, width, top + height - client_top)
    return None


def mouse(*actions):
    run("xdotool", *actions)
    time.sleep(0.15)


def click(point):
    mouse("mousemove", "--sync", str(point[0]), str(point[1]), "click", "1")


def drag(start, end):
    mouse("mousemove", "--sync", str(start[0]), str(start[1]), "mousedown", "1")
    for step in range(1, 6):
        mouse("mousemove", "--sync", str(start[0] + (end[0] - start[0]) * step // 5),
              str(start[1] + (end[1] - start[1]) * step // 5))
    mouse("mouseup", "1")


def dock_ship(client, length):
    row = 2 * (5 - length)
    return client.at(OPPONENT[0] + 4 * SIDE // 10 + length * SIDE // 20,
                     OPPONENT[1] + row * SIDE // 10 + SIDE // 20)


def user_cell(client, cx, cy):
    return client.at(USER[0] + cx * CELL + CELL // 2, USER[1] + cy * CELL + CELL // 2)


def opponent_cell(client, cx, cy):
    return client.at(OPPONENT[0] + cx * CELL + CELL // 2, OPPONENT[1] + cy * CELL + CELL // 2)


def boards(screen, client):
    return (crop(screen, *client.at(*USER), SIDE, SIDE), crop(screen, *client.at(*OPPONENT), SIDE, SIDE))


def wait_for(condition, seconds=20):
    deadline = time.time() + seconds
    while time.time() < deadline:
        screen = screenshot()
        if condition(screen):
            return screen
        time.sleep(0.3)
    return None


def arranging_pictures(client, out, tag):
    """Start, NEW GAME and one ship dragged onto the board: the pictures."""
    pictures = {}
    start = wait_for(lambda s: s[client.at(*USER)[1] + 20][client.at(*USER)[0] + 20] == (255, 255, 255))
    pictures["start"] = boards(start, client)
    click(client.at(*BUTTON))
    dock = wait_for(lambda s: s[client.at(*OPPONENT)[1] + 100][client.at(*OPPONENT)[0] + 180] == (128, 128, 128))
    pictures["new game"] = boards(dock, client)
    drag(dock_ship(client, 4), user_cell(client, 0, 0))
    pictures["one ship"] = boards(screenshot(), client)
    for name, (user, opponent) in pictures.items():
        save_ppm(user, os.path.join(out, "%s-%s-user.ppm" % (tag, name.replace(" ", "-"))))
        save_ppm(opponent, os.path.join(out, "%s-%s-opponent.ppm" % (tag, name.replace(" ", "-"))))
    return pictures


def window_geometry_linux(name):
    window = run("xdotool", "search", "--sync", "--onlyvisible", "--name", name).split()[0]
    values = dict(line.split("=") for line in run("xdotool", "getwindowgeometry", "--shell", window).split())
    return window, int(values["X"]), int(values["Y"]), int(values["WIDTH"]), int(values["HEIGHT"])


def probe(probe_exe, title, env):
    """Windows' own rectangles of a top-level window: frame and client."""
    return window_rects(probe_exe, title, env)


def linux_reference(binary, out):
    work = tempfile.mkdtemp()
    game = subprocess.Popen([binary], cwd=work, env=dict(os.environ, QT_QPA_PLATFORM="xcb"))
    try:
        _, x, y, width, height = window_geometry_linux("^Quorvantis$")
        client = find_client(screenshot(), x, y, width, height)
        check(client is not None and (client.width, client.height) == (CLIENT_W, CLIENT_H),
              "Linux reference: client area 1100 x 501")
        return arranging_pictures(client, out, "linux")
    finally:
        game.kill()
        game.wait()


def windows_session(exe, probe_exe, out, reference):
    env = dict(os.environ)
    # Every Wine process starts afresh on this display.
    stop_wine()
    work = tempfile.mkdtemp()
    font_log = open(os.path.join(out, "wine-fonts.log"), "w")
    game = subprocess.Popen(["wine", exe], cwd=work, stderr=font_log,
                            env=dict(env, WINEDEBUG="+font"))
    try:
        rects = None
        for _ in range(100):
            rects = probe(probe_exe, "Quorvantis", env)
            if rects:
                break
            time.sleep(0.3)
        if not check(rects is not None, "the window came up"):
            return
        frame, (cl, ct, cw, ch) = rects[:4], rects[4:]
        time.sleep(1)
        client = find_client(screenshot(), cl, ct, cw, ch)
        check(client is not None and (client.width, client.height) == (CLIENT_W, CLIENT_H),
              "client area below the menu bar is 1100 x 501 (Windows client %d x %d)" % (cw, ch))
        if client is None:
            return
        pictures = arranging_pictures(client, out, "windows")
        for name, (user, opponent) in pictures.items():
            ref_user, ref_opponent = reference[name]
            check(not differing(user, ref_user), "%s: the user's board as on Linux" % name)
            allowed = dock_text if name != "start" else (lambda x, y: False)
            diff = differing(opponent, ref_opponent, allowed)
            check(not diff, "%s: the right board as on Linux%s (%d pixels differ)"
                  % (name, ", text rows aside" if name != "start" else "", len(diff)))

        # The rest of the fleet, READY, and a whole battle.
        for length, cx, cy in FLEET[1:]:
            drag(dock_ship(client, length), user_cell(client, cx, cy))
        before_ready = screenshot()
        click(client.at(*BUTTON))
        ready = wait_for(lambda s: boards(s, client)[1] != boards(before_ready, client)[1])
        check(ready is not None, "READY starts the battle (the right board repaints)")
        if ready is None:
            return
        click(opponent_cell(client, 0, 0))
        shot = screenshot()
        check(boards(shot, client)[1] != boards(ready, client)[1], "a shot marks the computer's board")
        for cy in range(10):
            for cx in range(10):
                click(opponent_cell(client, cx, cy))
        end = screenshot()
        save_ppm(crop(end, client.left, client.top, CLIENT_W, CLIENT_H), os.path.join(out, "windows-end.ppm"))

        def banner_ink(screen, board):
            # Black off the grid lines in the middle band of a board, where
            # "YOU" and "WIN" or "LOSE" are written.
            picture = boards(screen, client)[board]
            return sum(1 for y in range(SIDE * 3 // 10, SIDE * 7 // 10) for x in range(SIDE)
                       if x % CELL not in (0, CELL - 1) and y % CELL not in (0, CELL - 1)
                       and picture[y][x] == (0, 0, 0))
        check(banner_ink(end, 0) > banner_ink(ready, 0) + 1000 and banner_ink(end, 1) > banner_ink(ready, 1) + 1000,
              "the banner is written across both boards at the end")
        click(opponent_cell(client, 5, 5))
        check(boards(screenshot(), client) == boards(end, client), "after the end, a click changes nothing")

        # Help > About, by the keyboard, and where the dialog lands.
        run("xdotool", "key", "--delay", "200", "alt", "Right", "Down", "Down", "Return")
        about = None
        for _ in range(30):
            about = probe(probe_exe, "About Quorvantis", env)
            if about:
                break
            time.sleep(0.3)
        if check(about is not None, "Help > About opens the About dialog"):
            main_rect = probe(probe_exe, "Quorvantis", env)
            ml, mt, mr, mb = main_rect[:4]
            al, at, ar, ab = about[:4]
            want_left = ml + ((mr - ml) - (ar - al)) // 2
            want_top = mt + ((mb - mt) - (ab - at)) // 2
            print("About frame %s, main frame %s, centred place (%d, %d), offset (%d, %d)"
                  % (about[:4], main_rect[:4], want_left, want_top, al - want_left, at - want_top))
            check((al, at) == (want_left, want_top), "the About dialog's frame is centred on the main window's")
    finally:
        game.kill()
        game.wait()
        stop_wine()
        font_log.close()
    faces = set(re.findall(r'select_font Chosen: L"([^"]+)"', open(os.path.join(out, "wine-fonts.log")).read()))
    print("faces drawn: %s" % ", ".join(sorted(faces)))
    check(faces and all(face.startswith("Tahoma") for face in faces), "every text is drawn in Tahoma")


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--exe", required=True)
    parser.add_argument("--probe", required=True)
    parser.add_argument("--linux", required=True)
    parser.add_argument("--out", required=True)
    parser.add_argument("--linux-only", action="store_true", help="only the Linux reference (a self-check)")
    args = parser.parse_args()
    os.makedirs(args.out, exist_ok=True)
    reference = linux_reference(args.linux, args.out)
    if not args.linux_only:
        windows_session(args.exe, args.probe, args.out, reference)
    print("session: %s" % ("passed" if not failures else "%d check(s) failed" % len(failures)))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
