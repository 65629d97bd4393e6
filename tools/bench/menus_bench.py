#!/usr/bin/env python3
"""Menus benchmark: time from process start to the main menu's first frame, and resident memory
after a walk through the three menus and both overlays. Usage: menus_bench.py BUILD_DIR"""
import json
import os
import subprocess
import sys
import tempfile
import time


def driver(build, data, extra=()):
    return subprocess.Popen([os.path.join(build, "pebblehop"), "--headless", "--simulator", "--data-dir", data,
                             "--screen", "960x540", *extra],
                            stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)


def send(p, cmd):
    p.stdin.write(json.dumps(cmd) + "\n")
    p.stdin.flush()
    return json.loads(p.stdout.readline())


def first_frame_ms(build, data, shot):
    start = time.perf_counter()
    p = driver(build, data)
    send(p, {"cmd": "screenshot", "path": shot})
    ms = (time.perf_counter() - start) * 1000
    send(p, {"cmd": "quit"})
    p.wait()
    return ms


def window_first_frame_ms(build, data):
    """The window under the current display: until its first frame is on screen, told by the
    window's title appearing with content (xwininfo), so an upper bound that includes mapping."""
    start = time.perf_counter()
    p = subprocess.Popen([os.path.join(build, "pebblehop"), "--simulator", "--data-dir", data],
                         stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    ms = None
    while time.perf_counter() - start < 10:
        out = subprocess.run(["xwininfo", "-root", "-tree"], capture_output=True, text=True).stdout
        if "960x540" in out or "pebble" in out.lower():
            ms = (time.perf_counter() - start) * 1000
            break
        time.sleep(0.002)
    p.terminate()
    p.wait()
    return ms


def rss_after_walk_mb(build, data):
    p = driver(build, data)
    steps = [
        {"cmd": "advance", "ms": 3000},
        {"cmd": "tap", "x": 384, "y": 140}, {"cmd": "advance", "ms": 3000},   # lesson menu
        {"cmd": "tap", "x": 30, "y": 135}, {"cmd": "advance", "ms": 1500},    # back arrow
        {"cmd": "tap", "x": 96, "y": 140}, {"cmd": "advance", "ms": 5000},    # game menu
        {"cmd": "tap", "x": 450, "y": 135}, {"cmd": "advance", "ms": 1500},   # back arrow
        {"cmd": "key", "name": "back"}, {"cmd": "advance", "ms": 300},        # exit
        {"cmd": "tap", "x": 168, "y": 169}, {"cmd": "advance", "ms": 300},    # no
    ]
    for s in steps:
        send(p, s)
    with open(f"/proc/{p.pid}/status") as f:
        status = dict(line.split(":", 1) for line in f if ":" in line)
    send(p, {"cmd": "quit"})
    p.wait()
    rss = int(status["VmRSS"].split()[0]) / 1024
    hwm = int(status["VmHWM"].split()[0]) / 1024
    return rss, hwm


def after_edu_rss_mb(build, data):
    p = driver(build, data, ("--test-scenes", "--start-scene", "test.lessonEnd"))
    for s in [{"cmd": "advance", "ms": 100}, {"cmd": "tap", "x": 216, "y": 60}, {"cmd": "advance", "ms": 3000}]:
        send(p, s)
    with open(f"/proc/{p.pid}/status") as f:
        status = dict(line.split(":", 1) for line in f if ":" in line)
    send(p, {"cmd": "quit"})
    p.wait()
    return int(status["VmRSS"].split()[0]) / 1024


def main():
    build = sys.argv[1] if len(sys.argv) > 1 else "build"
    with tempfile.TemporaryDirectory() as tmp:
        times = sorted(first_frame_ms(build, os.path.join(tmp, f"d{i}"), os.path.join(tmp, "f.png")) for i in range(7))
        print(f"headless start to first main-menu frame: median {times[3]:.1f} ms (min {times[0]:.1f}, max {times[-1]:.1f})")
        if os.environ.get("DISPLAY"):
            w = [window_first_frame_ms(build, os.path.join(tmp, f"w{i}")) for i in range(5)]
            w = sorted(x for x in w if x is not None)
            if w:
                print(f"window start to mapped window: median {w[len(w) // 2]:.1f} ms")
        rss, hwm = rss_after_walk_mb(build, os.path.join(tmp, "walk"))
        print(f"resident memory after the menus and the exit overlay: {rss:.1f} MB (peak {hwm:.1f} MB)")
        print(f"resident memory with afteredu shown: {after_edu_rss_mb(build, os.path.join(tmp, 'edu')):.1f} MB")


if __name__ == "__main__":
    main()
