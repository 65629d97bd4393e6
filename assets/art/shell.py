"""Menus, overlays and buttons: main/mainmenu/ and main/button/."""
import math
from registry import pic
from style import (PI, paint, circle, ellipse, rrect, star_path, heart_path, cloud_path, shine,
                   face, fill_only, line, shade, tint, col, rgb, glyph, fa, _stroke,
                   RED, ORANGE, YELLOW, GREEN, DKGREEN, TEAL, BLUE, NAVY, PURPLE, PINK,
                   BROWN, TAN, WHITE, CREAM, GREY, INK, LIGHT)
import objects
import scenery

# ---- buttons ----------------------------------------------------------------

def round_button(ctx, w, h, c, pressed, icon):
    """A round candy button: a thick rim under it; pressed sinks onto the rim."""
    c = col(c)
    r = min(w, h) * 0.42
    cx = w / 2
    depth = r * 0.12
    cy = h / 2 - depth / 2 + (depth if pressed else 0)
    circle(ctx, w / 2, h / 2 + depth / 2 + r * 0.02, r)
    paint(ctx, shade(c, 0.7))
    circle(ctx, cx, cy, r)
    paint(ctx, shade(c, 0.85) if pressed else c, shade(c, 0.55))
    if not pressed:
        ellipse(ctx, cx - r * 0.05, cy - r * 0.52, r * 0.55, r * 0.2)
        fill_only(ctx, WHITE, 0.35)
    ctx.save()
    ctx.translate(cx, cy)
    ctx.scale(r, r)
    icon(ctx)
    ctx.restore()


def icon_home(ctx):
    ctx.move_to(-0.55, -0.02)
    ctx.line_to(0, -0.5)
    ctx.line_to(0.55, -0.02)
    ctx.line_to(0.4, -0.02)
    ctx.line_to(0.4, 0.46)
    ctx.line_to(-0.4, 0.46)
    ctx.line_to(-0.4, -0.02)
    ctx.close_path()
    paint(ctx, WHITE, INK, 0.8)
    rrect(ctx, -0.12, 0.12, 0.24, 0.34, 0.08)
    paint(ctx, ORANGE, None)


def icon_replay(ctx):
    # a speaker with sound waves: play the question again
    ctx.move_to(-0.5, -0.16)
    ctx.line_to(-0.3, -0.16)
    ctx.line_to(-0.05, -0.4)
    ctx.line_to(-0.05, 0.4)
    ctx.line_to(-0.3, 0.16)
    ctx.line_to(-0.5, 0.16)
    ctx.close_path()
    paint(ctx, WHITE, INK, 0.8)
    for r in (0.22, 0.4):
        ctx.new_path()
        ctx.arc(0.02, 0, r, -0.3 * PI, 0.3 * PI)
        _stroke(ctx, WHITE, 2.2)


def icon_retry(ctx):
    ctx.new_path()
    ctx.arc(0, 0.02, 0.36, -0.2 * PI, 1.45 * PI)
    _stroke(ctx, WHITE, 3.2)
    a = -0.2 * PI
    x, y = 0.36 * math.cos(a), 0.02 + 0.36 * math.sin(a)
    ctx.move_to(x + 0.2, y - 0.02)
    ctx.line_to(x - 0.16, y - 0.22)
    ctx.line_to(x - 0.06, y + 0.2)
    ctx.close_path()
    paint(ctx, WHITE, None)


def icon_next(ctx):
    ctx.move_to(-0.22, -0.4)
    ctx.line_to(0.42, 0)
    ctx.line_to(-0.22, 0.4)
    ctx.close_path()
    paint(ctx, WHITE, INK, 0.8)


def icon_cross(ctx):
    line(ctx, [(-0.3, -0.3), (0.3, 0.3)], WHITE, 4.0)
    line(ctx, [(0.3, -0.3), (-0.3, 0.3)], WHITE, 4.0)


def icon_check(ctx):
    line(ctx, [(-0.36, 0.0), (-0.1, 0.28), (0.38, -0.28)], WHITE, 4.0)


def icon_star(ctx):
    star_path(ctx, 0, 0.04, 0.52, 0.48)
    paint(ctx, YELLOW, shade(ORANGE, 0.7), 0.8)


def icon_question(ctx):
    ctx.new_path()
    ctx.arc(0, -0.16, 0.24, PI, 0.4 * PI + 2 * PI * 0)
    ctx.curve_to(0.06, 0.02, 0.0, 0.06, 0.0, 0.16)
    _stroke(ctx, WHITE, 3.2)
    circle(ctx, 0, 0.38, 0.08)
    fill_only(ctx, WHITE)


def icon_comment(ctx):
    rrect(ctx, -0.5, -0.4, 1.0, 0.66, 0.24)
    ctx.move_to(-0.2, 0.2)
    ctx.line_to(-0.32, 0.5)
    ctx.line_to(0.05, 0.24)
    paint(ctx, WHITE, None)
    heart_path(ctx, 0, -0.06, 0.46)
    fill_only(ctx, RED)


def icon_share(ctx):
    pts = [(0.3, -0.32), (-0.28, 0.0), (0.3, 0.32)]
    line(ctx, [pts[0], pts[1], pts[2]], WHITE, 2.4)
    for x, y in pts:
        circle(ctx, x, y, 0.16)
        fill_only(ctx, WHITE)


def icon_apps(ctx):
    for x in (-0.26, 0.26):
        for y in (-0.26, 0.26):
            rrect(ctx, x - 0.18, y - 0.18, 0.36, 0.36, 0.1)
            fill_only(ctx, WHITE)


def icon_note(ctx, off=False):
    for x in (-0.26, 0.22):
        ellipse(ctx, x, 0.26, 0.15, 0.11, -0.4)
        fill_only(ctx, WHITE)
    line(ctx, [(-0.13, 0.24), (-0.13, -0.36)], WHITE, 2.2)
    line(ctx, [(0.35, 0.2), (0.35, -0.44)], WHITE, 2.2)
    ctx.move_to(-0.13, -0.36)
    ctx.line_to(0.35, -0.44)
    ctx.line_to(0.35, -0.26)
    ctx.line_to(-0.13, -0.18)
    ctx.close_path()
    fill_only(ctx, WHITE)
    if off:
        line(ctx, [(-0.5, -0.5), (0.5, 0.5)], RED, 3.6)


BUTTONS = [
    # path stem, size, scale, colour, icon, pressed variant
    ("main/button/home", 100, 0.4, ORANGE, icon_home),
    ("main/button/replaysound", 100, 0.4, TEAL, icon_replay),
    ("main/button/question", 120, 0.37, BLUE, icon_question),
    ("main/button/comment", 120, 0.37, PINK, icon_comment),
    ("main/button/share", 120, 0.37, GREEN, icon_share),
    ("main/button/apps", 120, 0.37, PURPLE, icon_apps),
    ("main/mainmenu/retry", 190, 0.29, ORANGE, icon_retry),
    ("main/mainmenu/home", 190, 0.29, BLUE, icon_home),
    ("main/mainmenu/next", 190, 0.29, GREEN, icon_next),
    ("main/mainmenu/no", 140, 0.4, RED, icon_cross),
    ("main/mainmenu/yes", 140, 0.4, GREEN, icon_check),
    ("main/mainmenu/star", 140, 0.4, PURPLE, icon_star),
]


def _register_button(stem, size, scale, c, icon):
    up = stem + ("1" if stem == "main/mainmenu/home" else "") + ".png"
    down = stem + "2.png"

    @pic(up, size, size, scale)
    def _up(ctx, w, h):
        round_button(ctx, w, h, c, False, icon)

    @pic(down, size, size, scale)
    def _down(ctx, w, h):
        round_button(ctx, w, h, c, True, icon)


for _b in BUTTONS:
    _register_button(*_b)


@pic("main/button/sound up.png", 120, 120, 0.37)
def _sound_up(ctx, w, h):
    round_button(ctx, w, h, YELLOW, False, icon_note)


@pic("main/button/sound off2.png", 120, 120, 0.37)
def _sound_off(ctx, w, h):
    round_button(ctx, w, h, GREY, True, lambda c: icon_note(c, True))


# ---- main menu pieces -------------------------------------------------------

def sign_board(ctx, w, h, point):
    """A wooden sign on a post. point: +1 tip to the right, -1 to the left."""
    wood = rgb("#d99a5b")
    rrect(ctx, w * 0.45, h * 0.45, w * 0.1, h * 0.53, w * 0.03)
    paint(ctx, rgb("#a8693a"))
    ellipse(ctx, w * 0.5, h * 0.97, w * 0.16, h * 0.025)
    fill_only(ctx, DKGREEN, 0.6)
    bx, by, bw, bh = w * 0.06, h * 0.08, w * 0.88, h * 0.44
    tip = w * 0.1
    ctx.save()
    if point < 0:
        ctx.translate(w, 0)
        ctx.scale(-1, 1)
    r = bh * 0.2
    ctx.move_to(bx + r, by)
    ctx.line_to(bx + bw - tip, by)
    ctx.curve_to(bx + bw - tip * 0.3, by, bx + bw, by + bh * 0.4, bx + bw, by + bh / 2)
    ctx.curve_to(bx + bw, by + bh * 0.6, bx + bw - tip * 0.3, by + bh, bx + bw - tip, by + bh)
    ctx.line_to(bx + r, by + bh)
    ctx.arc(bx + r, by + bh - r, r, PI / 2, PI)
    ctx.arc(bx + r, by + r, r, PI, 1.5 * PI)
    ctx.close_path()
    paint(ctx, wood, shade(wood, 0.55))
    for i in (1, 2):
        y = by + bh * i / 3
        line(ctx, [(bx + bw * 0.05, y), (bx + bw - tip * 1.2, y)], shade(wood, 0.85), 0.7)
    for x in (bx + bw * 0.08, bx + bw - tip * 1.4):
        circle(ctx, x, by + bh * 0.18, w * 0.012)
        fill_only(ctx, shade(wood, 0.6))
    ctx.restore()


@pic("main/mainmenu/tablo.png", 460, 400, 0.3)
def _tablo(ctx, w, h):
    sign_board(ctx, w, h, +1)


@pic("main/mainmenu/tablo2.png", 460, 400, 0.3)
def _tablo2(ctx, w, h):
    sign_board(ctx, w, h, -1)


@pic("main/mainmenu/logo.png", 480, 300, 0.31)
def _logo(ctx, w, h):
    # a happy pebble hopping over two little stones, the hop drawn as dots
    ctx.save()
    ctx.translate(w / 2, h / 2)
    s = h / 300
    ctx.scale(s, s)
    rrect(ctx, -230, -140, 460, 280, 120)
    paint(ctx, rgb("#fff3c4"), ORANGE)
    for i, (x, y) in enumerate(((-150, 40), (-120, -20), (-80, -60), (-30, -80))):
        circle(ctx, x, y, 9 - i)
        fill_only(ctx, ORANGE)
    objects.draw(ctx, "pebble", -150, 92, 90, c=rgb("#8fb7d9"), happy=False)
    objects.draw(ctx, "pebble", 150, 92, 80, c=rgb("#b9a3e0"), happy=False)
    objects.draw(ctx, "pebble", 40, -20, 190, c=rgb("#7cc4a4"))
    for x, y, r in ((150, -80, 26), (190, -30, 16), (-190, -90, 18)):
        objects.draw(ctx, "star", x, y, r * 2)
    ctx.restore()


@pic("main/mainmenu/sun.png", 150, 150, 0.4)
def _sun(ctx, w, h):
    cx, cy = w / 2, h / 2
    for i in range(12):
        a = i * PI / 6
        ctx.save()
        ctx.translate(cx, cy)
        ctx.rotate(a)
        ctx.move_to(w * 0.3, -w * 0.06)
        ctx.line_to(w * 0.47, 0)
        ctx.line_to(w * 0.3, w * 0.06)
        ctx.close_path()
        paint(ctx, ORANGE if i % 2 else YELLOW, shade(ORANGE, 0.8))
        ctx.restore()
    circle(ctx, cx, cy, w * 0.3)
    paint(ctx, YELLOW, shade(ORANGE, 0.8))
    circle(ctx, cx, cy, w * 0.22)
    fill_only(ctx, rgb("#ffe680"))


def cloud(ctx, w, h, bumps=None, c=WHITE):
    # stroke first and fill over it, so the bumps share one outer outline
    cloud_path(ctx, w * 0.03, h * 0.06, w * 0.94, h * 0.86, bumps)
    _stroke(ctx, rgb("#a9c8ea"), 2.0, preserve=True)
    ctx.set_source_rgb(*col(c))
    ctx.fill()
    ellipse(ctx, w * 0.5, h * 0.8, w * 0.38, h * 0.07)
    fill_only(ctx, rgb("#e3f0ff"), 0.9)


CLOUD_BUMPS = [
    [(0.2, 0.6, 0.2), (0.4, 0.4, 0.27), (0.64, 0.36, 0.28), (0.83, 0.6, 0.19)],
    [(0.18, 0.62, 0.19), (0.36, 0.44, 0.24), (0.56, 0.37, 0.28), (0.8, 0.56, 0.22)],
    [(0.22, 0.56, 0.24), (0.5, 0.36, 0.3), (0.8, 0.58, 0.2)],
    [(0.16, 0.6, 0.18), (0.34, 0.42, 0.26), (0.6, 0.4, 0.24), (0.84, 0.58, 0.2)],
]


@pic("main/mainmenu/cloud1.png", 260, 150, 0.35)
def _cloud1(ctx, w, h):
    cloud(ctx, w, h, CLOUD_BUMPS[0])


@pic("main/mainmenu/cloud2.png", 240, 140, 0.35)
def _cloud2(ctx, w, h):
    cloud(ctx, w, h, CLOUD_BUMPS[2])


# The ad board's window: the ad picture (160 x 85 units) shows through it.
AD_W, AD_H = 760, 560
AD_WIN = (AD_W - 615) / 2, (AD_H - 327) / 2, 615, 327


@pic("main/mainmenu/tablo_ad.png", AD_W, AD_H, 0.26)
def _tablo_ad(ctx, w, h):
    wx, wy, ww, wh = AD_WIN
    wood = rgb("#e0a565")
    ctx.set_fill_rule(1)  # even-odd: the window stays open
    rrect(ctx, 8, 8, w - 16, h - 16, 60)
    rrect(ctx, wx, wy, ww, wh, 18)
    paint(ctx, wood, shade(wood, 0.55))
    ctx.set_fill_rule(0)
    rrect(ctx, 30, 30, w - 60, h - 60, 44)
    rrect(ctx, wx - 10, wy - 10, ww + 20, wh + 20, 24)
    ctx.set_fill_rule(1)
    paint(ctx, None, shade(wood, 0.8), 0.8)
    ctx.set_fill_rule(0)
    for x, y in ((40, 40), (w - 40, 40), (40, h - 40), (w - 40, h - 40)):
        circle(ctx, x, y, 9)
        fill_only(ctx, shade(wood, 0.6))
    for i, x in enumerate((w * 0.2, w * 0.5, w * 0.8)):
        objects.draw(ctx, "star", x, wy * 0.5 + 4, 44, c=(YELLOW, PINK, TEAL)[i])


@pic("main/mainmenu/tablo_shade.png", 820, 120, 0.23)
def _tablo_shade(ctx, w, h):
    import cairo
    g = cairo.RadialGradient(0, 0, 0, 0, 0, 1)
    g.add_color_stop_rgba(0, 0.1, 0.1, 0.2, 0.35)
    g.add_color_stop_rgba(1, 0.1, 0.1, 0.2, 0.0)
    ctx.save()
    ctx.translate(w / 2, h / 2)
    ctx.scale(w / 2, h / 2)
    ctx.set_source(g)
    ctx.arc(0, 0, 1, 0, 2 * PI)
    ctx.fill()
    ctx.restore()


BALLOON_COLOURS = [RED, ORANGE, YELLOW, GREEN, TEAL, BLUE, PURPLE, PINK, rgb("#ff6f59")]


def _balloon(n):
    c = BALLOON_COLOURS[n - 1]

    @pic("main/mainmenu/%d.png" % n, 170, 240, 0.35)
    def _b(ctx, w, h):
        ctx.new_path()
        ctx.move_to(w * 0.5, h * 0.74)
        ctx.curve_to(w * 0.4, h * 0.82, w * 0.62, h * 0.88, w * 0.5, h * 0.98)
        _stroke(ctx, GREY, 1.0)
        ctx.move_to(w * 0.44, h * 0.77)
        ctx.line_to(w * 0.56, h * 0.77)
        ctx.line_to(w * 0.5, h * 0.71)
        ctx.close_path()
        paint(ctx, c)
        ellipse(ctx, w * 0.5, h * 0.39, w * 0.44, h * 0.36)
        paint(ctx, c)
        shine(ctx, w * 0.28, h * 0.2, w * 0.06, h * 0.09, 0.5, 0.5)
        glyph(ctx, fa(n), w * 0.5, h * 0.4, h * 0.4, WHITE, halo=shade(c, 0.6), halo_w=h * 0.035)


for _n in range(1, 10):
    _balloon(_n)


# The arrow fills its picture (a few pixels kept for the outline), so that the levels can set
# their puzzles right up to it.
@pic("main/mainmenu/arrow.png", 88, 76, 0.5)
def _arrow(ctx, w, h):
    c = ORANGE
    m = 3
    ctx.move_to(m, h * 0.3)
    ctx.line_to(w * 0.5, h * 0.3)
    ctx.line_to(w * 0.5, m)
    ctx.line_to(w - m, h * 0.5)
    ctx.line_to(w * 0.5, h - m)
    ctx.line_to(w * 0.5, h * 0.7)
    ctx.line_to(m, h * 0.7)
    ctx.close_path()
    ctx.save()
    ctx.set_line_join(1)
    ctx.restore()
    paint(ctx, c, shade(c, 0.6), 1.0)
    ellipse(ctx, w * 0.35, h * 0.42, w * 0.2, h * 0.04)
    fill_only(ctx, WHITE, 0.45)


@pic("main/mainmenu/home.png", 480, 360, 1.0, bleed=True)
def _home_bg(ctx, w, h):
    scenery.meadow(ctx, w, h, seed=1, flowers=True)


@pic("main/mainmenu/rightmenu.png", 480, 360, 1.0, bleed=True)
def _rightmenu(ctx, w, h):
    scenery.sky_field(ctx, w, h, seed=2, sky=rgb("#9fdcff"), hill=rgb("#8fd46a"))


@pic("main/mainmenu/leftmenu.png", 480, 360, 1.0, bleed=True)
def _leftmenu(ctx, w, h):
    scenery.sky_field(ctx, w, h, seed=3, sky=rgb("#b9e4ff"), hill=rgb("#7cc65a"), path=True)


HOUSE_COLOURS = [RED, ORANGE, YELLOW, GREEN, BLUE, PURPLE]
ROOF_COLOURS = [BLUE, PURPLE, RED, ORANGE, PINK, TEAL]


def _house(n):
    c, roof = HOUSE_COLOURS[n - 1], ROOF_COLOURS[n - 1]

    @pic("main/mainmenu/khune%d.png" % n, 210, 230, 0.37)
    def _h(ctx, w, h):
        ellipse(ctx, w * 0.5, h * 0.965, w * 0.46, h * 0.03)
        fill_only(ctx, DKGREEN, 0.5)
        rrect(ctx, w * 0.12, h * 0.42, w * 0.76, h * 0.55, w * 0.05)
        paint(ctx, tint(c, 0.25))
        if n % 2 == 0:
            rrect(ctx, w * 0.66, h * 0.1, w * 0.1, h * 0.2, 3)
            paint(ctx, BROWN)
        ctx.move_to(w * 0.03, h * 0.46)
        ctx.line_to(w * 0.5, h * 0.1)
        ctx.line_to(w * 0.97, h * 0.46)
        ctx.close_path()
        paint(ctx, roof)
        # the house number on a round plate above the door
        circle(ctx, w * 0.5, h * 0.33, w * 0.12)
        paint(ctx, WHITE, shade(roof, 0.6))
        glyph(ctx, fa(n), w * 0.5, h * 0.335, w * 0.17, INK)
        rrect(ctx, w * 0.38, h * 0.62, w * 0.24, h * 0.35, w * 0.1)
        paint(ctx, BROWN)
        circle(ctx, w * 0.56, h * 0.8, w * 0.015)
        fill_only(ctx, YELLOW)
        for x in (w * 0.18, w * 0.66):
            rrect(ctx, x, h * 0.55, w * 0.16, h * 0.14, 4)
            paint(ctx, rgb("#bfe6ff"), shade(c, 0.6))
            line(ctx, [(x + w * 0.08, h * 0.55), (x + w * 0.08, h * 0.69)], shade(c, 0.6), 0.7)

    @pic("main/mainmenu/khune%d abr.png" % n, 210, 130, 0.37)
    def _c(ctx, w, h):
        cloud(ctx, w, h, CLOUD_BUMPS[(n - 1) % 4])
        for i in range(n):
            # n small dots along the cloud's belly echo its house's number
            x = w * 0.5 + (i - (n - 1) / 2) * w * 0.085
            circle(ctx, x, h * 0.66, w * 0.025)
            fill_only(ctx, tint(c, 0.1))


for _n in range(1, 7):
    _house(_n)


def board(ctx, w, h, c, ribbon=True, top=0.05):
    """A framed board; top: where its upper edge lies, as a share of the height (its bottom stays)."""
    d = top - 0.05
    rrect(ctx, w * 0.04, h * (0.08 + d), w * 0.92, h * (0.86 - d), h * 0.12)
    paint(ctx, shade(c, 0.8))
    rrect(ctx, w * 0.04, h * top, w * 0.92, h * (0.85 - d), h * 0.12)
    paint(ctx, c, shade(c, 0.55))
    rrect(ctx, w * 0.08, h * (0.11 + d), w * 0.84, h * (0.73 - d), h * 0.09)
    paint(ctx, CREAM, shade(c, 0.75))


@pic("main/mainmenu/afteredu.png", 740, 520, 0.35)
def _afteredu(ctx, w, h):
    # the stars stand on the board's upper edge, the middle one whole under the picture's top
    board(ctx, w, h, rgb("#4fb3f0"), top=0.08)
    for x, y, s, c in ((w * 0.1, h * 0.11, 90, YELLOW), (w * 0.9, h * 0.11, 90, YELLOW),
                       (w * 0.5, h * 0.1, 100, ORANGE), (w * 0.3, h * 0.085, 50, PINK),
                       (w * 0.7, h * 0.085, 50, PINK)):
        objects.draw(ctx, "star", x, y, s, c=c)


@pic("main/mainmenu/exitframe.png", 700, 430, 0.4)
def _exitframe(ctx, w, h):
    board(ctx, w, h, rgb("#f59e52"))
