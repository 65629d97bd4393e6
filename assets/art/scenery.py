"""Full-screen scenes. They are drawn for 480 x 360 and stretched by the game to
the content area (down to 480 x 270), so they keep to wide soft shapes and hold
nothing important near the top or bottom edge."""
import random
import cairo
from style import (PI, paint, circle, ellipse, rrect, cloud_path, fill_only, line, shade, tint,
                   rgb, _stroke, GREEN, DKGREEN, YELLOW, ORANGE, RED, PINK, PURPLE, BLUE, WHITE,
                   BROWN, CREAM, TAN)


def vgrad(ctx, x, y, w, h, top, bottom):
    g = cairo.LinearGradient(0, y, 0, y + h)
    g.add_color_stop_rgb(0, *top)
    g.add_color_stop_rgb(1, *bottom)
    ctx.rectangle(x, y, w, h)
    ctx.set_source(g)
    ctx.fill()


def sky(ctx, w, h, top=rgb("#7cc8f7"), bottom=rgb("#d8f1ff")):
    vgrad(ctx, 0, 0, w, h, top, bottom)


def hill(ctx, w, h, y, amp, c, seed, waves=2, edge=True):
    rnd = random.Random(seed)
    ctx.move_to(0, h)
    ctx.line_to(0, y)
    n = waves * 2
    xs = [w * i / n for i in range(n + 1)]
    prev = (0, y)
    for i in range(1, n + 1):
        yy = y + (amp if i % 2 else -amp) * (0.6 + 0.4 * rnd.random())
        x0 = prev[0] + (xs[i] - prev[0]) * 0.5
        ctx.curve_to(x0, prev[1], x0, yy, xs[i], yy)
        prev = (xs[i], yy)
    ctx.line_to(w, h)
    ctx.close_path()
    if edge:
        paint(ctx, c, shade(c, 0.85), 0.8)
    else:
        fill_only(ctx, c)


def soft_clouds(ctx, w, h, seed, n=3, y0=0.1, y1=0.3, alpha=0.85):
    rnd = random.Random(seed)
    for i in range(n):
        cw = w * (0.16 + 0.08 * rnd.random())
        ch = cw * 0.38
        x = w * (i + 0.2 + 0.6 * rnd.random()) / n - cw / 2
        y = h * (y0 + (y1 - y0) * rnd.random())
        cloud_path(ctx, x, y, cw, ch)
        fill_only(ctx, WHITE, alpha)


def bush(ctx, x, y, s, c=GREEN):
    for dx, dy, r in ((-0.5, 0.1, 0.45), (0.0, -0.15, 0.6), (0.5, 0.1, 0.45)):
        circle(ctx, x + dx * s, y + dy * s, r * s)
    _stroke(ctx, shade(c, 0.8), 1.0, preserve=True)
    ctx.set_source_rgb(*c)
    ctx.fill()


def tree(ctx, x, y, s, c=GREEN, trunk=BROWN):
    rrect(ctx, x - s * 0.09, y - s * 0.6, s * 0.18, s * 0.6, s * 0.05)
    paint(ctx, trunk)
    ellipse(ctx, x, y - s * 0.95, s * 0.5, s * 0.55)
    paint(ctx, c)
    ellipse(ctx, x - s * 0.15, y - s * 1.15, s * 0.14, s * 0.1)
    fill_only(ctx, WHITE, 0.2)


def pine(ctx, x, y, s, c=DKGREEN):
    rrect(ctx, x - s * 0.07, y - s * 0.3, s * 0.14, s * 0.3, 2)
    paint(ctx, BROWN)
    for i, k in enumerate((1.0, 0.8, 0.6)):
        yy = y - s * 0.25 - i * s * 0.35
        ctx.move_to(x - s * 0.45 * k, yy)
        ctx.curve_to(x - s * 0.2 * k, yy - s * 0.2, x - s * 0.1, yy - s * 0.5, x, yy - s * 0.6)
        ctx.curve_to(x + s * 0.1, yy - s * 0.5, x + s * 0.2 * k, yy - s * 0.2, x + s * 0.45 * k, yy)
        ctx.close_path()
        paint(ctx, c)


def tiny_flowers(ctx, w, h, seed, y0, y1, n=30, cols=(YELLOW, PINK, WHITE, ORANGE)):
    rnd = random.Random(seed)
    for _ in range(n):
        x = rnd.random() * w
        y = y0 + (y1 - y0) * rnd.random()
        c = rnd.choice(cols)
        for dx, dy in ((-1.4, 0), (1.4, 0), (0, -1.4), (0, 1.4)):
            circle(ctx, x + dx, y + dy, 1.5)
            fill_only(ctx, c)
        circle(ctx, x, y, 1.1)
        fill_only(ctx, ORANGE if c != ORANGE else YELLOW)


def grass_tufts(ctx, w, h, seed, y0, y1, n=24, c=DKGREEN):
    rnd = random.Random(seed)
    for _ in range(n):
        x = rnd.random() * w
        y = y0 + (y1 - y0) * rnd.random()
        for dx in (-3, 0, 3):
            line(ctx, [(x + dx * 0.3, y), (x + dx, y - 6 - 2 * rnd.random())], c, 0.8)


def meadow(ctx, w, h, seed=1, flowers=True):
    sky(ctx, w, h)
    soft_clouds(ctx, w, h, seed, 2, 0.12, 0.22, 0.6)
    hill(ctx, w, h, h * 0.55, h * 0.05, rgb("#a6dd7d"), seed)
    for x in (0.08, 0.9):
        tree(ctx, w * x, h * 0.6, 45, rgb("#5fb54a"))
    hill(ctx, w, h, h * 0.68, h * 0.04, rgb("#7fcf57"), seed + 1, 3)
    if flowers:
        tiny_flowers(ctx, w, h, seed, h * 0.72, h * 0.92, 40)
    grass_tufts(ctx, w, h, seed, h * 0.72, h * 0.95, 30)


def sky_field(ctx, w, h, seed=2, sky=rgb("#9fdcff"), hill=rgb("#8fd46a"), path=False):
    vgrad(ctx, 0, 0, w, h, sky, rgb("#e6f6ff"))
    soft_clouds(ctx, w, h, seed, 3, 0.3, 0.4, 0.5)
    globals()["hill"](ctx, w, h, h * 0.62, h * 0.04, tint(hill, 0.3), seed)
    globals()["hill"](ctx, w, h, h * 0.74, h * 0.03, hill, seed + 1, 3)
    if path:
        ctx.move_to(w * 0.46, h * 0.74)
        ctx.curve_to(w * 0.4, h * 0.85, w * 0.3, h * 0.92, w * 0.2, h)
        ctx.line_to(w * 0.8, h)
        ctx.curve_to(w * 0.7, h * 0.92, w * 0.6, h * 0.85, w * 0.54, h * 0.74)
        ctx.close_path()
        paint(ctx, rgb("#f1d9a6"), rgb("#d9bb82"), 0.8)
    tiny_flowers(ctx, w, h, seed, h * 0.8, h * 0.95, 30)


def playroom(ctx, w, h, seed, wall, floor, stripe=None):
    """A soft, plain stage for the counting levels: wall, window light, floor."""
    vgrad(ctx, 0, 0, w, h * 0.78, wall, tint(wall, 0.5))
    if stripe is not None:
        for i in range(0, 13):
            ctx.rectangle(i * w / 12 - 8, 0, 16, h * 0.78)
            fill_only(ctx, stripe, 0.18)
    vgrad(ctx, 0, h * 0.78, w, h * 0.22, floor, shade(floor, 0.9))
    line(ctx, [(0, h * 0.78), (w, h * 0.78)], shade(floor, 0.75), 1.2)


def a4(ctx, w, h):
    # calm sky and grass: the counting quizzes stand on it
    sky(ctx, w, h, rgb("#8fd3fb"), rgb("#e4f6ff"))
    soft_clouds(ctx, w, h, 41, 3, 0.08, 0.16, 0.55)
    hill(ctx, w, h, h * 0.8, h * 0.02, rgb("#b7e68e"), 41)
    hill(ctx, w, h, h * 0.88, h * 0.015, rgb("#93d66a"), 42, 3)
    tiny_flowers(ctx, w, h, 43, h * 0.9, h * 0.97, 25)


def a3(ctx, w, h):
    # warm sunny room tone with a low meadow: puzzles and patterns
    # nothing along the top edge: a row of marks there would read as slots to fill
    vgrad(ctx, 0, 0, w, h, rgb("#ffe9b8"), rgb("#fff7e4"))
    hill(ctx, w, h, h * 0.86, h * 0.02, rgb("#c8e69a"), 31, 2)
    hill(ctx, w, h, h * 0.92, h * 0.012, rgb("#a9d97a"), 32, 3)


def game1(ctx, w, h):
    # a classroom wall with a low blackboard edge: the chart levels
    playroom(ctx, w, h, 11, rgb("#d7eefc"), rgb("#e8c79a"), stripe=WHITE)
    rrect(ctx, w * 0.02, h * 0.05, w * 0.96, h * 0.05, 6)
    paint(ctx, rgb("#b98a5a"))
    for i, c in enumerate((RED, YELLOW, GREEN, BLUE, PURPLE, ORANGE, PINK)):
        x = w * (0.1 + i * 0.13)
        ctx.move_to(x - 10, h * 0.1)
        ctx.line_to(x + 10, h * 0.1)
        ctx.line_to(x, h * 0.16)
        ctx.close_path()
        paint(ctx, c)


def a2(ctx, w, h):
    # open country for the train: hills, a few trees, a long low rail bed
    sky(ctx, w, h, rgb("#86cff8"), rgb("#e8f7ff"))
    soft_clouds(ctx, w, h, 21, 3, 0.08, 0.18, 0.6)
    hill(ctx, w, h, h * 0.5, h * 0.06, rgb("#bfe59a"), 21, 2)
    for x in (0.12, 0.3, 0.75, 0.92):
        tree(ctx, w * x, h * 0.56, 30, rgb("#6cbf4f"))
    hill(ctx, w, h, h * 0.62, h * 0.03, rgb("#9bd672"), 22, 3)
    ctx.rectangle(0, h * 0.66, w, h * 0.07)
    fill_only(ctx, rgb("#e6cf9f"))
    for i in range(25):
        x = i * w / 24
        ctx.rectangle(x - 3, h * 0.675, 6, h * 0.045)
        fill_only(ctx, rgb("#a77b52"))
    for y in (0.68, 0.71):
        line(ctx, [(0, h * y), (w, h * y)], rgb("#7d8a99"), 1.2)
    tiny_flowers(ctx, w, h, 23, h * 0.78, h * 0.95, 35)


def jangal(ctx, w, h):
    sky(ctx, w, h, rgb("#a8e2c8"), rgb("#e9fbef"))
    for i, x in enumerate((0.05, 0.2, 0.36, 0.52, 0.68, 0.84, 0.98)):
        pine(ctx, w * x, h * 0.62, 70 + 12 * (i % 3), rgb("#4fa45c"))
    hill(ctx, w, h, h * 0.62, h * 0.02, rgb("#8acb62"), 51, 2)
    for x in (0.1, 0.9):
        tree(ctx, w * x, h * 0.74, 70, rgb("#3f9a3a"))
    bush(ctx, w * 0.28, h * 0.76, 16, rgb("#5cb04a"))
    bush(ctx, w * 0.72, h * 0.77, 18, rgb("#5cb04a"))
    hill(ctx, w, h, h * 0.78, h * 0.015, rgb("#79c050"), 52, 3)
    grass_tufts(ctx, w, h, 53, h * 0.82, h * 0.96, 30)


def darya(ctx, w, h):
    # under the sea: light from above, sand below
    vgrad(ctx, 0, 0, w, h, rgb("#5cc8f0"), rgb("#1f7fc4"))
    for i in range(5):
        x = w * (0.1 + 0.2 * i)
        ctx.move_to(x - 10, 0)
        ctx.line_to(x + 10, 0)
        ctx.line_to(x + 50, h * 0.7)
        ctx.line_to(x + 20, h * 0.7)
        ctx.close_path()
        fill_only(ctx, WHITE, 0.07)
    rnd = random.Random(61)
    for _ in range(14):
        x, y = rnd.random() * w, h * (0.15 + 0.5 * rnd.random())
        ellipse(ctx, x, y, 3, 3)
        paint(ctx, None, WHITE, 0.6)
    hill(ctx, w, h, h * 0.85, h * 0.02, rgb("#f2d99b"), 62, 2)
    for x, c in ((0.06, rgb("#3fbf7f")), (0.18, rgb("#2fa86c")), (0.84, rgb("#3fbf7f")), (0.95, rgb("#2fa86c"))):
        xx = w * x
        ctx.move_to(xx, h * 0.88)
        ctx.curve_to(xx - 12, h * 0.75, xx + 12, h * 0.68, xx, h * 0.56)
        _stroke(ctx, c, 3.0)
    # low rocks on the sea floor, in darker tones of the sand: ground, not things to count
    for x, stones in ((0.3, ((-12, 0, 15, 7), (7, 2, 10, 5))),
                      (0.66, ((-9, 1, 11, 5), (8, -1, 16, 8), (24, 2, 8, 4)))):
        for dx, dy, rx, ry in stones:
            ellipse(ctx, w * x + dx, h * 0.87 + dy, rx, ry)
            paint(ctx, rgb("#e0c489"), rgb("#cdb078"), 0.8)
            ellipse(ctx, w * x + dx - rx * 0.3, h * 0.87 + dy - ry * 0.45, rx * 0.35, ry * 0.22)
            fill_only(ctx, rgb("#f4e2b4"), 0.8)


def mazrae(ctx, w, h):
    # a farm: red barn far off, a fence and grass
    sky(ctx, w, h, rgb("#8ed4fa"), rgb("#fff3d8"))
    soft_clouds(ctx, w, h, 71, 2, 0.08, 0.16, 0.6)
    hill(ctx, w, h, h * 0.55, h * 0.04, rgb("#c7e69b"), 71, 2)
    bx, by = w * 0.78, h * 0.6
    rrect(ctx, bx - 36, by - 44, 72, 44, 3)
    paint(ctx, rgb("#d9534f"))
    ctx.move_to(bx - 42, by - 42)
    ctx.line_to(bx, by - 70)
    ctx.line_to(bx + 42, by - 42)
    ctx.close_path()
    paint(ctx, rgb("#8a4b3a"))
    rrect(ctx, bx - 12, by - 26, 24, 26, 2)
    paint(ctx, WHITE, shade(rgb("#d9534f")))
    line(ctx, [(bx - 12, by - 26), (bx + 12, by)], shade(rgb("#d9534f")), 0.8)
    line(ctx, [(bx + 12, by - 26), (bx - 12, by)], shade(rgb("#d9534f")), 0.8)
    hill(ctx, w, h, h * 0.66, h * 0.02, rgb("#a5d777"), 72, 3)
    for i in range(13):
        x = i * w / 12
        rrect(ctx, x - 3, h * 0.62, 6, h * 0.1, 2)
        paint(ctx, rgb("#f4e1c1"), rgb("#b8956a"))
    for y in (0.645, 0.69):
        rrect(ctx, 0, h * y, w, 4, 2)
        paint(ctx, rgb("#f4e1c1"), rgb("#b8956a"))
    tiny_flowers(ctx, w, h, 73, h * 0.76, h * 0.95, 20, (YELLOW, WHITE))
    grass_tufts(ctx, w, h, 74, h * 0.76, h * 0.96, 26)


def chamanzar(ctx, w, h):
    # a flower meadow with a low hedge
    sky(ctx, w, h, rgb("#9adcfb"), rgb("#f0fbff"))
    soft_clouds(ctx, w, h, 81, 3, 0.08, 0.16, 0.6)
    hill(ctx, w, h, h * 0.58, h * 0.05, rgb("#b5e38a"), 81, 2)
    for x in (0.15, 0.45, 0.85):
        bush(ctx, w * x, h * 0.62, 14, rgb("#64b94d"))
    hill(ctx, w, h, h * 0.68, h * 0.025, rgb("#8fd461"), 82, 3)
    tiny_flowers(ctx, w, h, 83, h * 0.7, h * 0.96, 60, (YELLOW, PINK, WHITE, PURPLE, RED))
