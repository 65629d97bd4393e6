#!/usr/bin/env python3
"""Window benchmark: the game's window under one private Xvfb server, whole process, beside
GCompris (Debian's gcompris-qt) when it is installed, each figure as min/median/max over several
runs, with the ratios of the medians.

  first frame, cold (a fresh home and data folder) and warm (the same again)
  resident memory on the main menu 5 s after its first frame
  resident memory after a walk through every level of the six homes and every lesson step
  idle CPU on the main menu and on a still level screen (after its entrance and its question)
  idle CPU on the main menu under a new-version alert, with notes of 2 kB and with a short one
  (the update answer comes from a server on 127.0.0.1)

Usage: window_bench.py BUILD_DIR. BENCH_RUNS (default 3) and BENCH_IDLE_SECONDS (default 10)
change the work. A frame counts as drawn when the screen, black until then, shows a picture."""
import ctypes
import http.server
import json
import os
import select
import shutil
import statistics
import subprocess
import sys
import tempfile
import threading
import time

SCREEN = (1280, 720)
GAME_SIZE = (960, 540)
RUNS = int(os.environ.get("BENCH_RUNS", "3"))
IDLE_SECONDS = float(os.environ.get("BENCH_IDLE_SECONDS", "10"))
TICK = os.sysconf("SC_CLK_TCK")
# Change notes of about 2 kB (Persian letters are two bytes each) and a short one.
LONG_NOTES = ("ماهی های تازه و بازی های نو، " * 40)[:1100]
SHORT_NOTES = "ماهی های تازه"


# --- X: the screen's pixels, fake input --------------------------------------------------------

class XImage(ctypes.Structure):
    _fields_ = [("width", ctypes.c_int), ("height", ctypes.c_int), ("xoffset", ctypes.c_int),
                ("format", ctypes.c_int), ("data", ctypes.c_void_p), ("byte_order", ctypes.c_int),
                ("bitmap_unit", ctypes.c_int), ("bitmap_bit_order", ctypes.c_int), ("bitmap_pad", ctypes.c_int),
                ("depth", ctypes.c_int), ("bytes_per_line", ctypes.c_int), ("bits_per_pixel", ctypes.c_int)]


class X:
    def __init__(self, display):
        self.x = ctypes.CDLL("libX11.so.6")
        self.x.XOpenDisplay.restype = ctypes.c_void_p
        self.x.XOpenDisplay.argtypes = [ctypes.c_char_p]
        self.x.XDefaultRootWindow.restype = ctypes.c_ulong
        self.x.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
        self.x.XGetImage.restype = ctypes.POINTER(XImage)
        self.x.XGetImage.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_int, ctypes.c_uint,
                                     ctypes.c_uint, ctypes.c_ulong, ctypes.c_int]
        self.x.XFlush.argtypes = [ctypes.c_void_p]
        self.x.XFree.argtypes = [ctypes.c_void_p]
        self.x.XKeysymToKeycode.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
        self.x.XKeysymToKeycode.restype = ctypes.c_ubyte
        self.dpy = self.x.XOpenDisplay(display.encode())
        if not self.dpy:
            raise RuntimeError("cannot open display " + display)
        self.root = self.x.XDefaultRootWindow(self.dpy)
        try:
            self.t = ctypes.CDLL("libXtst.so.6")
            self.t.XTestFakeMotionEvent.argtypes = [ctypes.c_void_p, ctypes.c_int, ctypes.c_int, ctypes.c_int,
                                                    ctypes.c_ulong]
            self.t.XTestFakeButtonEvent.argtypes = [ctypes.c_void_p, ctypes.c_uint, ctypes.c_int, ctypes.c_ulong]
            self.t.XTestFakeKeyEvent.argtypes = [ctypes.c_void_p, ctypes.c_uint, ctypes.c_int, ctypes.c_ulong]
        except OSError:
            self.t = None

    def row(self, y, width):
        img = self.x.XGetImage(self.dpy, self.root, 0, y, width, 1, 0xFFFFFFFF, 2)  # ZPixmap
        if not img:
            return b""
        data = ctypes.string_at(img.contents.data, img.contents.bytes_per_line)
        self.x.XFree(img.contents.data)
        self.x.XFree(img)
        return data

    def shows_picture(self):
        """Something other than the black root: a few different colours on some row."""
        w, h = SCREEN
        for y in range(h // 10, h, h // 9):
            px = self.row(y, w)
            colours = {px[i:i + 3] for i in range(0, len(px), 16)}
            if len(colours) >= 3:
                return True
        return False

    def tap(self, x, y):
        self.t.XTestFakeMotionEvent(self.dpy, -1, int(x), int(y), 0)
        self.t.XTestFakeButtonEvent(self.dpy, 1, 1, 0)
        self.x.XFlush(self.dpy)
        time.sleep(0.03)
        self.t.XTestFakeButtonEvent(self.dpy, 1, 0, 0)
        self.x.XFlush(self.dpy)

    def key(self, keysym):
        code = self.x.XKeysymToKeycode(self.dpy, keysym)
        self.t.XTestFakeKeyEvent(self.dpy, code, 1, 0)
        self.x.XFlush(self.dpy)
        time.sleep(0.03)
        self.t.XTestFakeKeyEvent(self.dpy, code, 0, 0)
        self.x.XFlush(self.dpy)


def start_xvfb():
    # The server picks a free display number and writes it once it listens: a number chosen here
    # could be taken by a server starting beside us.
    r, w = os.pipe()
    p = subprocess.Popen(["Xvfb", "-displayfd", str(w), "-screen", "0", f"{SCREEN[0]}x{SCREEN[1]}x24", "-br",
                          "-nolisten", "tcp"], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, pass_fds=(w,))
    os.close(w)
    number = b""
    deadline = time.time() + 10
    while time.time() < deadline and not number.endswith(b"\n"):
        ready, _, _ = select.select([r], [], [], 0.05)
        if ready:
            chunk = os.read(r, 16)
            if not chunk:
                break
            number += chunk
    os.close(r)
    if not number.strip().isdigit():
        p.terminate()
        p.wait()
        raise RuntimeError("Xvfb does not start")
    return p, ":" + number.strip().decode()


# --- the process ------------------------------------------------------------------------------

def rss_mib(pid):
    with open(f"/proc/{pid}/status") as f:
        for line in f:
            if line.startswith("VmRSS:"):
                return int(line.split()[1]) / 1024
    return float("nan")


def cpu_seconds(pid):
    with open(f"/proc/{pid}/stat") as f:
        fields = f.read().rsplit(")", 1)[1].split()
    return (int(fields[11]) + int(fields[12])) / TICK


def idle_cpu_percent(pid, seconds):
    c0, t0 = cpu_seconds(pid), time.monotonic()
    time.sleep(seconds)
    return 100 * (cpu_seconds(pid) - c0) / (time.monotonic() - t0)


class App:
    """One program started in the Xvfb server; `home` is its fresh or reused home folder."""

    def __init__(self, argv, display, home, xs):
        env = dict(os.environ, DISPLAY=display, HOME=home, SDL_AUDIODRIVER="dummy",
                   XDG_CONFIG_HOME=os.path.join(home, ".config"), XDG_DATA_HOME=os.path.join(home, ".local/share"),
                   XDG_CACHE_HOME=os.path.join(home, ".cache"), XDG_RUNTIME_DIR=os.path.join(home, "run"))
        os.makedirs(env["XDG_RUNTIME_DIR"], mode=0o700, exist_ok=True)
        self.start = time.perf_counter()
        self.p = subprocess.Popen(argv, env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self.xs = xs
        self.first_frame_ms = None
        while time.perf_counter() - self.start < 60 and self.p.poll() is None:
            if xs.shows_picture():
                self.first_frame_ms = (time.perf_counter() - self.start) * 1000
                break
            time.sleep(0.002)

    def stop(self):
        if self.p.poll() is None:
            self.p.terminate()
            try:
                self.p.wait(10)
            except subprocess.TimeoutExpired:
                self.p.kill()
                self.p.wait()
        # The screen is black again before the next program starts.
        for _ in range(500):
            if not self.xs.shows_picture():
                break
            time.sleep(0.01)


# --- the update server: a newer version with the notes asked for --------------------------------

class UpdateServer:
    """Answers the update check with a newer version and `notes`; the ad list with an error."""

    def __init__(self):
        owner = self
        self.notes = SHORT_NOTES

        class Handler(http.server.BaseHTTPRequestHandler):
            def answer(self):
                self.rfile.read(int(self.headers.get("Content-Length", 0) or 0))
                if self.path.endswith("/getAds"):
                    body = {"error": "none"}
                else:
                    body = {"name": "LastVersion", "title": 99, "message": owner.notes}
                data = json.dumps(body).encode()
                self.send_response(200)
                self.send_header("Content-Type", "application/json")
                self.send_header("Content-Length", str(len(data)))
                self.end_headers()
                self.wfile.write(data)

            do_GET = answer
            do_POST = answer

            def log_message(self, *args):
                pass

        self.httpd = http.server.ThreadingHTTPServer(("127.0.0.1", 0), Handler)
        self.thread = threading.Thread(target=self.httpd.serve_forever, daemon=True)
        self.thread.start()

    def config(self, folder):
        """A settings file that points the game at this server."""
        base = f"http://127.0.0.1:{self.httpd.server_address[1]}"
        path = os.path.join(folder, "bench-config.json")
        os.makedirs(folder, exist_ok=True)
        with open(path, "w") as f:
            json.dump({"apiBaseUrl": base + "/api/", "adsBaseUrl": base}, f)
        return path

    def close(self):
        self.httpd.shutdown()
        self.httpd.server_close()


# --- the walk: planned headless, replayed in the window ---------------------------------------

class Driver:
    def __init__(self, build, data):
        self.p = subprocess.Popen([os.path.join(build, "pebblehop"), "--headless", "--data-dir", data,
                                   "--screen", f"{GAME_SIZE[0]}x{GAME_SIZE[1]}"],
                                  stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
        self.created = []

    def send(self, cmd):
        self.p.stdin.write(json.dumps(cmd) + "\n")
        self.p.stdin.flush()
        reply = json.loads(self.p.stdout.readline())
        self.created += [e["name"] for e in reply.get("events", []) if e["ev"] == "scene.create"]
        return reply

    def find(self, name, layer=None, field="name"):
        for o in self.send({"cmd": "tree"})["objects"]:
            if o["fields"].get(field) == name and (layer is None or o["layer"] == layer):
                b = o["bounds"]
                return ((b[0] + b[2]) / 2, (b[1] + b[3]) / 2)
        return None

    def quit(self):
        self.send({"cmd": "quit"})
        self.p.wait()


def plan_walk(build, tmp):
    """Taps and waits (content units, ms) that take the game from its main menu through every level
    of the six homes and every lesson step and back to the main menu, checked headless."""
    d = Driver(build, os.path.join(tmp, "plan"))
    steps = []

    def wait(ms):
        d.send({"cmd": "advance", "ms": ms})
        steps.append(("wait", ms))

    def tap(point):
        if point is None:
            raise RuntimeError("the walk lost its way at " + d.send({"cmd": "tree"})["scene"])
        d.send({"cmd": "tap", "x": point[0], "y": point[1]})
        steps.append(("tap", point))

    def back():
        d.send({"cmd": "key", "name": "back"})
        steps.append(("back", None))

    wait(4000)
    tap(d.find("gameSign"))
    wait(3000)
    tap(d.find("house1"))
    wait(2000)
    while True:
        tree = d.send({"cmd": "tree"})
        if tree["overlay"] == "afteredu":
            tap(d.find("next", "overlay", "type"))  # on to the next home; after the sixth, the game menu
            wait(2000)
            continue
        if tree["scene"] == "gamemenu":
            break
        tap(d.find("next_button"))
        wait(1000)
    back()
    wait(2500)
    for n in range(1, 10):
        if d.send({"cmd": "tree"})["scene"] == "mainmenu":
            tap(d.find("lessonSign"))
            wait(3500)
        tap(d.find(f"balloon{n}"))
        wait(2000)
        for _ in range(2):
            tap(d.find("next_button"))
            wait(1200)
        tap(d.find("home", "scene", "type"))
        wait(2500)
    while d.send({"cmd": "tree"})["scene"] != "mainmenu":
        back()
        wait(2500)
    wait(3000)
    levels = {n for n in d.created if n.startswith("game") and "-" in n}
    steps_seen = [n for n in d.created if n in ("edu1", "edu3", "edu4")]
    d.quit()
    return steps, len(levels), len(steps_seen)


def replay(xs, steps):
    ox, oy = (SCREEN[0] - GAME_SIZE[0]) // 2, (SCREEN[1] - GAME_SIZE[1]) // 2
    scale = GAME_SIZE[0] / 480
    for kind, arg in steps:
        if kind == "wait":
            time.sleep(arg / 1000)
        elif kind == "tap":
            xs.tap(ox + arg[0] * scale, oy + arg[1] * scale)
        else:
            xs.key(0xFF1B)  # Escape: the back key


def plan_still_level(build, tmp):
    """From the main menu into the first level of home 2, past its entrance and its question."""
    d = Driver(build, os.path.join(tmp, "still"))
    d.send({"cmd": "advance", "ms": 4000})
    sign = d.find("gameSign")
    d.send({"cmd": "tap", "x": sign[0], "y": sign[1]})
    d.send({"cmd": "advance", "ms": 3000})
    house = d.find("house2")
    d.quit()
    return [("wait", 4000), ("tap", sign), ("wait", 3000), ("tap", house), ("wait", 7000)]


# --- the runs ---------------------------------------------------------------------------------

def spread(values):
    v = sorted(x for x in values if x is not None)
    if not v:
        return None
    return v[0], statistics.median(v), v[-1]


def show(label, unit, ours, theirs, digits=0):
    def cell(s):
        return "-" if s is None else f"{s[0]:.{digits}f} / {s[1]:.{digits}f} / {s[2]:.{digits}f} {unit}"
    ratio = "-"
    if ours and theirs and theirs[1] > 0:
        ratio = f"{ours[1] / theirs[1]:.2f}"
    print(f"| {label} | {cell(ours)} | {cell(theirs)} | {ratio} |")


def main():
    build = sys.argv[1] if len(sys.argv) > 1 else "build"
    game = [os.path.abspath(os.path.join(build, "pebblehop"))]
    gcompris = shutil.which("gcompris-qt") or ("/usr/games/gcompris-qt" if os.path.exists("/usr/games/gcompris-qt")
                                               else None)
    tmp = tempfile.mkdtemp(prefix="pebble-bench-")
    xvfb, display = start_xvfb()
    server = UpdateServer()
    try:
        xs = X(display)
        walk, levels, lesson_steps = plan_walk(build, tmp)
        still = plan_still_level(build, tmp)
        print(f"Xvfb {SCREEN[0]}x{SCREEN[1]}x24, the game at {GAME_SIZE[0]}x{GAME_SIZE[1]}, {RUNS} runs, "
              f"idle CPU over {IDLE_SECONDS:g} s; the walk enters {levels} levels and {lesson_steps} lesson steps")
        ours = {k: [] for k in ("cold", "warm", "menu_rss", "walk_rss", "menu_cpu", "level_cpu", "alert_cpu",
                                "short_alert_cpu")}
        theirs = {k: [] for k in ("cold", "warm", "menu_rss", "menu_cpu")}
        for run in range(RUNS):
            home = os.path.join(tmp, f"ours{run}")
            data = os.path.join(home, "data")
            argv = game + ["--data-dir", data, "--screen", f"{GAME_SIZE[0]}x{GAME_SIZE[1]}"]
            for key in ("cold", "warm"):
                a = App(argv, display, home, xs)
                ours[key].append(a.first_frame_ms)
                if key == "warm":
                    time.sleep(5)
                    ours["menu_rss"].append(rss_mib(a.p.pid))
                    ours["menu_cpu"].append(idle_cpu_percent(a.p.pid, IDLE_SECONDS))
                    replay(xs, walk)
                    ours["walk_rss"].append(rss_mib(a.p.pid))
                a.stop()
            a = App(argv, display, home, xs)
            replay(xs, still)
            ours["level_cpu"].append(idle_cpu_percent(a.p.pid, IDLE_SECONDS))
            a.stop()
            # The alert stands over the main menu from its first visit on; the clouds move under its dim.
            for key, notes in (("alert_cpu", LONG_NOTES), ("short_alert_cpu", SHORT_NOTES)):
                server.notes = notes
                alert_home = os.path.join(tmp, f"{key}{run}")
                a = App(game + ["--data-dir", os.path.join(alert_home, "data"), "--config", server.config(alert_home),
                                "--screen", f"{GAME_SIZE[0]}x{GAME_SIZE[1]}", "--version-name", "1"],
                        display, alert_home, xs)
                time.sleep(5)
                ours[key].append(idle_cpu_percent(a.p.pid, IDLE_SECONDS))
                a.stop()
            if gcompris:
                ghome = os.path.join(tmp, f"gcompris{run}")
                for key in ("cold", "warm"):
                    g = App([gcompris], display, ghome, xs)
                    theirs[key].append(g.first_frame_ms)
                    if key == "warm":
                        time.sleep(5)
                        theirs["menu_rss"].append(rss_mib(g.p.pid))
                        theirs["menu_cpu"].append(idle_cpu_percent(g.p.pid, IDLE_SECONDS))
                    g.stop()
        o = {k: spread(v) for k, v in ours.items()}
        t = {k: spread(v) for k, v in theirs.items()}
        print("\nmin / median / max; ratio = Pebble Hop's median over GCompris's" +
              ("" if gcompris else " (GCompris is not installed: its column is left out)"))
        print("| | Pebble Hop | GCompris | ratio |\n|---|---|---|---|")
        show("first frame, cold", "ms", o["cold"], t["cold"])
        show("first frame, warm", "ms", o["warm"], t["warm"])
        show("resident memory, main menu", "MiB", o["menu_rss"], t["menu_rss"], 1)
        show("resident memory, after the walk", "MiB", o["walk_rss"], t["menu_rss"], 1)
        show("idle CPU, main menu", "%", o["menu_cpu"], t["menu_cpu"], 1)
        show("idle CPU, still level screen (GCompris: its menu)", "%", o["level_cpu"], t["menu_cpu"], 1)
        show("idle CPU, main menu under a new-version alert, 2 kB of notes (GCompris: its menu)", "%",
             o["alert_cpu"], t["menu_cpu"], 1)
        show("idle CPU, main menu under a new-version alert, short notes (GCompris: its menu)", "%",
             o["short_alert_cpu"], t["menu_cpu"], 1)
        if o["walk_rss"] and o["menu_rss"]:
            print(f"\nafter the walk / main menu, Pebble Hop: {o['walk_rss'][1] / o['menu_rss'][1]:.2f}")
    finally:
        server.close()
        xvfb.terminate()
        xvfb.wait()
        shutil.rmtree(tmp, ignore_errors=True)


if __name__ == "__main__":
    main()
