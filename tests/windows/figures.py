#!/usr/bin/env python3
"""Figures of the Windows build under Wine, for docs/PERFORMANCE.md.

  - the size of Quorvantis.exe, as built and stripped (as in the zip), against
    the least program that uses Qt's widgets and network as the game does
    (bench/widgets_network.cpp), stripped too; and the size of the zip;
  - start to first paint: the game's probe against an empty Qt main window
    built with the same kit (bench/startup_probe.cpp, bench/empty_window.cpp),
    each started afresh REPEAT times under Wine on the X server, timed from
    here to the line the program prints after its first paint; medians;
  - DrawBoard and the drag frame from draw_bench.exe under Wine.

usage (under xvfb-run): figures.py BUILD_DIR [REPEAT]
"""
import glob
import os
import select
import statistics
import subprocess
import sys
import tempfile
import time


def stripped_size(program):
    with tempfile.TemporaryDirectory() as work:
        stripped = os.path.join(work, "stripped.exe")
        subprocess.run(["x86_64-w64-mingw32-strip", "-o", stripped, program], check=True)
        return os.path.getsize(stripped)


def first_paint(program):
    start = time.monotonic()
    process = subprocess.Popen(["wine", program], stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)
    ready, _, _ = select.select([process.stdout], [], [], 60)
    line = process.stdout.readline() if ready else b""
    elapsed = time.monotonic() - start
    process.kill()
    process.wait()
    return elapsed if line.strip() else None, line.strip().decode()


def main():
    build = sys.argv[1]
    repeat = int(sys.argv[2]) if len(sys.argv) > 2 else 5
    exe = os.path.join(build, "src", "app", "Quorvantis.exe")
    game_size = stripped_size(exe)
    print("Quorvantis.exe: %.2f MB as built, %.2f MB stripped"
          % (os.path.getsize(exe) / 1e6, game_size / 1e6))
    least_size = stripped_size(os.path.join(build, "bench", "widgets_network.exe"))
    print("widgets_network.exe (least Widgets + Network program): %.2f MB stripped;"
          " the game is %.3fx its size" % (least_size / 1e6, game_size / least_size))
    for archive in sorted(glob.glob(os.path.join(build, "Quorvantis-*-win64.zip"))):
        print("%s: %.2f MB" % (os.path.basename(archive), os.path.getsize(archive) / 1e6))
    imports = subprocess.run(["x86_64-w64-mingw32-objdump", "-p", exe], capture_output=True,
                             text=True).stdout
    print("imports: " + ", ".join(sorted({l.split(":")[1].strip() for l in imports.splitlines()
                                            if "DLL Name:" in l})))

    # A persistent server keeps Wine's own start-up out of the comparison; a
    # fresh one, so that its desktop is on this X server.
    subprocess.run(["wineserver", "-k"], timeout=60)
    subprocess.run(["wineserver", "-w"], timeout=60)
    subprocess.Popen(["wineserver", "-p", "120"], stdin=subprocess.DEVNULL,
                     stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL).wait()
    first_paint(os.path.join(build, "bench", "empty_window.exe"))
    for name in ("empty_window", "startup_probe"):
        times = []
        for _ in range(repeat):
            seconds, _ = first_paint(os.path.join(build, "bench", name + ".exe"))
            if seconds is not None:
                times.append(seconds)
        if times:
            print("%s: start to first paint %.0f ms (median of %d under Wine)"
                  % (name, 1000 * statistics.median(times), len(times)))
        else:
            print("%s: never reported its first paint" % name)

    env = dict(os.environ, QT_QPA_PLATFORM="offscreen")
    subprocess.run(["wine", os.path.join(build, "bench", "draw_bench.exe"),
                    "--benchmark_filter=BM_PlainFill|BM_DrawBoard/|BM_DragFrame/",
                    "--benchmark_repetitions=3", "--benchmark_report_aggregates_only=true"],
                   env=env, check=False)


if __name__ == "__main__":
    main()
