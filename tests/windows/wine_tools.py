"""What the Windows checks' scripts share about Wine: ending every Wine
process of the prefix, starting a fresh server, and asking WindowProbe.exe
for a top-level window's rectangles."""
import os
import re
import subprocess
import tempfile


def stop_wine():
    """Ends every Wine process of the prefix and waits until its server is
    gone: a server left from an earlier run would keep its desktop on that
    run's display."""
    subprocess.run(["wineserver", "-k"], timeout=60)
    subprocess.run(["wineserver", "-w"], timeout=60)


def restart_wineserver(extra_env=None):
    """Ends every Wine process and starts a fresh server, with extra_env in
    its environment; the server outlives its last client by half a minute."""
    stop_wine()
    # The server outlives this call; it must not hold our output open.
    subprocess.run(["wineserver", "-p", "30"], env=dict(os.environ, **(extra_env or {})),
                   stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL, timeout=60)


def window_rects(probe_exe, title, env=None):
    """Windows' own rectangles of the top-level window with this title, as
    (frame left, top, right, bottom, client left, top, width, height), or
    None when there is no such window."""
    # A file, not a pipe: Wine's helper processes inherit the probe's output
    # and outlive it, and a pipe would not end until they do.
    with tempfile.TemporaryFile(mode="w+") as output:
        subprocess.run(["wine", probe_exe, title], stdout=output, stderr=subprocess.DEVNULL,
                       env=env, timeout=60)
        output.seek(0)
        out = output.read()
    match = re.search(r"frame (-?\d+) (-?\d+) (-?\d+) (-?\d+) client (-?\d+) (-?\d+) (\d+) (\d+)", out)
    return tuple(int(v) for v in match.groups()) if match else None
