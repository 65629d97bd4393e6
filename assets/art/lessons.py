"""Lesson pictures: education/items/. Each picture is one thing, whole."""
import math
from registry import pic
from style import (PI, paint, circle, ellipse, rrect, star_path, fill_only, line, shade, tint,
                   col, rgb, shine, face, _stroke,
                   RED, ORANGE, YELLOW, GREEN, DKGREEN, TEAL, BLUE, NAVY, PURPLE, PINK,
                   BROWN, TAN, WHITE, CREAM, GREY, INK, LIGHT)
import objects
from objects import kind


def one(path, w, h, scale, name, fill=0.92, **opt):
    @pic(path, w, h, scale)
    def _p(ctx, ww, hh):
        objects.draw(ctx, name, ww / 2, hh / 2, min(ww, hh) * fill, **opt)


# ---- animals ---------------------------------------------------------------

@kind("lion")
def lion(ctx):
    mane = rgb("#d9822b")
    for i in range(12):
        a = i * PI / 6
        circle(ctx, 0.3 * math.cos(a), -0.08 + 0.3 * math.sin(a), 0.14)
    _stroke(ctx, shade(mane), 1.0, preserve=True)
    ctx.set_source_rgb(*mane)
    ctx.fill()
    rrect(ctx, -0.3, 0.12, 0.6, 0.34, 0.14)
    paint(ctx, YELLOW, shade(ORANGE, 0.8))
    circle(ctx, 0, -0.08, 0.26)
    paint(ctx, YELLOW, shade(ORANGE, 0.8))
    for sx in (-1, 1):
        circle(ctx, sx * 0.2, -0.3, 0.07)
        paint(ctx, YELLOW, shade(ORANGE, 0.8))
    face(ctx, 0, -0.12, 0.3)
    ellipse(ctx, 0, -0.02, 0.06, 0.04)
    fill_only(ctx, BROWN)
    line(ctx, [(0.3, 0.36), (0.44, 0.2), (0.46, 0.1)], shade(ORANGE, 0.8), 1.4)
    circle(ctx, 0.46, 0.08, 0.05)
    fill_only(ctx, mane)


@kind("giraffe")
def giraffe(ctx):
    c = rgb("#ffc94a")
    spot = rgb("#c7772f")
    for x in (-0.18, -0.04, 0.14, 0.26):
        rrect(ctx, x - 0.035, 0.18, 0.07, 0.3, 0.03)
        paint(ctx, c, shade(ORANGE, 0.75))
    ellipse(ctx, 0.04, 0.16, 0.28, 0.14)
    paint(ctx, c, shade(ORANGE, 0.75))
    ctx.move_to(-0.2, 0.12)
    ctx.line_to(-0.26, -0.34)
    ctx.line_to(-0.14, -0.34)
    ctx.line_to(-0.04, 0.08)
    ctx.close_path()
    paint(ctx, c, shade(ORANGE, 0.75))
    for x, y in ((-0.18, -0.1), (-0.14, 0.04), (0.04, 0.14), (0.2, 0.18), (-0.1, 0.2)):
        ellipse(ctx, x, y, 0.035, 0.03)
        fill_only(ctx, spot)
    ellipse(ctx, -0.26, -0.38, 0.14, 0.08, -0.2)
    paint(ctx, c, shade(ORANGE, 0.75))
    for x in (-0.26, -0.18):
        line(ctx, [(x, -0.44), (x, -0.5)], shade(ORANGE, 0.6), 1.2)
    circle(ctx, -0.28, -0.4, 0.022)
    fill_only(ctx, INK)
    ellipse(ctx, -0.37, -0.36, 0.02, 0.015)
    fill_only(ctx, INK)


@kind("submarine")
def submarine(ctx):
    c = YELLOW
    rrect(ctx, -0.06, -0.3, 0.2, 0.14, 0.04)
    paint(ctx, c, shade(ORANGE, 0.8))
    line(ctx, [(0.06, -0.3), (0.06, -0.395), (0.13, -0.395)], INK, 1.2)
    ellipse(ctx, 0, 0, 0.44, 0.2)
    paint(ctx, c, shade(ORANGE, 0.8))
    ctx.move_to(0.4, 0)
    ctx.line_to(0.5, -0.12)
    ctx.line_to(0.5, 0.12)
    ctx.close_path()
    paint(ctx, ORANGE)
    for x in (-0.22, 0.0, 0.2):
        circle(ctx, x, 0, 0.07)
        paint(ctx, rgb("#bfe6ff"), shade(ORANGE, 0.7))


@kind("octopus")
def octopus(ctx, c=PINK):
    c = col(c)
    for i in range(6):
        x = -0.3 + i * 0.12
        ctx.move_to(x - 0.05, 0.08)
        ctx.curve_to(x - 0.08, 0.26, x + 0.06 * (1 if i % 2 else -1), 0.34, x + 0.02, 0.46)
        ctx.curve_to(x + 0.08, 0.4, x + 0.08, 0.2, x + 0.05, 0.08)
        ctx.close_path()
        paint(ctx, c)
    ellipse(ctx, 0, -0.1, 0.32, 0.3)
    paint(ctx, c)
    face(ctx, 0, -0.06, 0.34)
    shine(ctx, -0.14, -0.26, 0.06, 0.04, -0.3, 0.5)


@kind("hen")
def hen(ctx):
    c = WHITE
    for x in (-0.06, 0.08):
        line(ctx, [(x, 0.3), (x, 0.46)], ORANGE, 1.6)
    ctx.move_to(0.44, -0.24)
    ctx.curve_to(0.46, 0.0, 0.3, 0.1, 0.2, 0.1)
    paint(ctx, c, GREY)
    ellipse(ctx, 0.02, 0.1, 0.34, 0.24)
    paint(ctx, c, GREY)
    circle(ctx, -0.22, -0.2, 0.16)
    paint(ctx, c, GREY)
    for x, y in ((-0.26, -0.38), (-0.18, -0.4), (-0.1, -0.36)):
        circle(ctx, x, y, 0.05)
        paint(ctx, RED)
    ctx.move_to(-0.36, -0.22)
    ctx.line_to(-0.48, -0.17)
    ctx.line_to(-0.36, -0.13)
    ctx.close_path()
    paint(ctx, ORANGE)
    ellipse(ctx, -0.34, -0.06, 0.03, 0.05)
    paint(ctx, RED)
    circle(ctx, -0.24, -0.22, 0.03)
    fill_only(ctx, INK)
    ellipse(ctx, 0.06, 0.08, 0.16, 0.1, 0.3)
    paint(ctx, rgb("#f0f0f0"), GREY)


@kind("cow")
def cow(ctx):
    c = WHITE
    # drawn with its head on the left: shifted right so that head and tail lie evenly in the box
    ctx.save()
    ctx.translate(0.08, -0.02)
    for x in (-0.28, -0.14, 0.16, 0.3):
        rrect(ctx, x - 0.04, 0.1, 0.08, 0.32, 0.03)
        paint(ctx, c, GREY)
        rrect(ctx, x - 0.04, 0.36, 0.08, 0.06, 0.02)
        fill_only(ctx, INK)
    rrect(ctx, -0.36, -0.14, 0.74, 0.34, 0.14)
    paint(ctx, c, GREY)
    for x, y, r in ((-0.12, -0.02, 0.08), (0.16, 0.04, 0.07), (0.28, -0.06, 0.05)):
        ellipse(ctx, x, y, r * 1.3, r)
        fill_only(ctx, INK)
    line(ctx, [(0.38, -0.08), (0.44, 0.1)], GREY, 1.0)
    ellipse(ctx, -0.38, -0.16, 0.14, 0.16)
    paint(ctx, c, GREY)
    ellipse(ctx, -0.42, -0.06, 0.11, 0.07)
    paint(ctx, rgb("#ffb8c8"))
    for sx in (-1, 1):
        ellipse(ctx, -0.38 + sx * 0.16, -0.28, 0.06, 0.03, sx * 0.4)
        paint(ctx, c, GREY)
        line(ctx, [(-0.38 + sx * 0.06, -0.3), (-0.38 + sx * 0.09, -0.38)], TAN, 1.3)
    for sx in (-1, 1):
        circle(ctx, -0.38 + sx * 0.05, -0.18, 0.022)
        fill_only(ctx, INK)
    ctx.restore()


@kind("fox")
def fox(ctx, c=ORANGE, sitting=False):
    c = col(c)
    ctx.move_to(0.24, 0.2)
    ctx.curve_to(0.5, 0.1, 0.5, -0.2, 0.42, -0.3)
    ctx.curve_to(0.36, -0.06, 0.3, 0.02, 0.16, 0.08)
    paint(ctx, c)
    if sitting:
        ellipse(ctx, 0.04, 0.14, 0.24, 0.28)
        paint(ctx, c)
        ellipse(ctx, -0.02, 0.18, 0.1, 0.18)
        fill_only(ctx, WHITE)
    else:
        for x in (-0.2, -0.08, 0.12, 0.22):
            rrect(ctx, x - 0.03, 0.16, 0.06, 0.26, 0.03)
            paint(ctx, c)
            rrect(ctx, x - 0.03, 0.36, 0.06, 0.06, 0.03)
            fill_only(ctx, INK)
        ellipse(ctx, 0.0, 0.1, 0.3, 0.14)
        paint(ctx, c)
    hx, hy = (-0.02, -0.2) if sitting else (-0.28, -0.06)
    for sx in (-1, 1):
        ctx.move_to(hx + sx * 0.16, hy - 0.04)
        ctx.line_to(hx + sx * 0.14, hy - 0.26)
        ctx.line_to(hx + sx * 0.02, hy - 0.12)
        ctx.close_path()
        paint(ctx, c)
    ctx.move_to(hx - 0.2, hy - 0.06)
    ctx.curve_to(hx - 0.2, hy - 0.2, hx + 0.2, hy - 0.2, hx + 0.2, hy - 0.06)
    ctx.curve_to(hx + 0.16, hy + 0.06, hx + 0.04, hy + 0.14, hx, hy + 0.16)
    ctx.curve_to(hx - 0.04, hy + 0.14, hx - 0.16, hy + 0.06, hx - 0.2, hy - 0.06)
    paint(ctx, c)
    ctx.move_to(hx - 0.12, hy + 0.02)
    ctx.curve_to(hx - 0.06, hy + 0.1, hx + 0.06, hy + 0.1, hx + 0.12, hy + 0.02)
    ctx.curve_to(hx + 0.08, hy + 0.1, hx + 0.02, hy + 0.15, hx, hy + 0.16)
    ctx.curve_to(hx - 0.02, hy + 0.15, hx - 0.08, hy + 0.1, hx - 0.12, hy + 0.02)
    fill_only(ctx, WHITE)
    circle(ctx, hx, hy + 0.15, 0.025)
    fill_only(ctx, INK)
    for sx in (-1, 1):
        circle(ctx, hx + sx * 0.08, hy - 0.04, 0.025)
        fill_only(ctx, INK)


@kind("monkey")
def monkey(ctx, c=BROWN, pose=0):
    c = col(c)
    light = rgb("#f3d2a8")
    ctx.move_to(0.22, 0.3)
    ctx.curve_to(0.5, 0.3, 0.5, 0.0, 0.36, -0.04)
    _stroke(ctx, c, 2.4)
    ellipse(ctx, 0, 0.2, 0.22, 0.24)
    paint(ctx, c)
    ellipse(ctx, 0, 0.22, 0.13, 0.16)
    fill_only(ctx, light)
    arms = {0: ((-0.2, 0.1, -0.36, 0.3), (0.2, 0.1, 0.36, 0.3)),
            1: ((-0.2, 0.1, -0.38, -0.2), (0.2, 0.1, 0.36, 0.3)),
            2: ((-0.2, 0.1, -0.38, -0.2), (0.2, 0.1, 0.38, -0.2))}[pose]
    for x0, y0, x1, y1 in arms:
        line(ctx, [(x0, y0), (x1, y1)], shade(c, 0.7), 3.6)
        line(ctx, [(x0, y0), (x1, y1)], c, 2.4)
        circle(ctx, x1, y1, 0.05)
        paint(ctx, light)
    for sx in (-1, 1):
        circle(ctx, sx * 0.22, -0.22, 0.08)
        paint(ctx, c)
        circle(ctx, sx * 0.22, -0.22, 0.04)
        fill_only(ctx, light)
    circle(ctx, 0, -0.22, 0.2)
    paint(ctx, c)
    ellipse(ctx, 0, -0.17, 0.14, 0.11)
    fill_only(ctx, light)
    face(ctx, 0, -0.24, 0.22, cheeks=False)


# ---- the lesson's things -----------------------------------------------------

one("education/items/shir.png", 170, 170, 0.6, "lion")
one("education/items/carrot.png", 130, 130, 0.42, "carrot")
one("education/items/zarafe.png", 170, 220, 0.6, "giraffe", fill=1.0)
one("education/items/baloon.png", 130, 170, 0.6, "balloon", fill=1.0, c=RED)
one("education/items/mahi1.png", 160, 120, 0.55, "fish", fill=1.1, c=ORANGE)
# 82 units long at 0.6: right of its caption and short of the next arrow on a 400-unit-wide screen.
one("education/items/zirdaryaee.png", 180, 110, 0.6, "submarine", fill=1.2)
one("education/items/hashtpa1.png", 150, 150, 0.65, "octopus", c=PINK)
one("education/items/hashtpa2.png", 150, 150, 0.65, "octopus", c=PURPLE)
one("education/items/juje1.png", 110, 110, 0.42, "chick", pose=0)
one("education/items/juje2.png", 110, 110, 0.42, "chick", pose=1)
one("education/items/juje4.png", 110, 110, 0.42, "chick", pose=2)
one("education/items/chicken.png", 150, 150, 0.55, "hen")
one("education/items/gaav.png", 180, 140, 0.5, "cow", fill=1.2)
one("education/items/butterfly.png", 130, 120, 0.5, "butterfly", c=PINK, c2=PURPLE)
one("education/items/butterfly2.png", 130, 120, 0.5, "butterfly", c=YELLOW, c2=ORANGE)
one("education/items/gilas.png", 114, 114, 0.32, "cherry")
one("education/items/rubah.png", 150, 130, 0.45, "fox", fill=1.1)
one("education/items/rubah2.png", 150, 130, 0.45, "fox", fill=1.0, sitting=True)
one("education/items/gharch1.png", 110, 110, 0.32, "mushroom", c=RED)
one("education/items/gharch2.png", 110, 110, 0.4, "mushroom", c=ORANGE)
one("education/items/gharch3.png", 110, 110, 0.4, "mushroom", c=rgb("#b07446"), dots=False)
one("education/items/gharch4.png", 110, 110, 0.4, "mushroom", c=PURPLE)
one("education/items/gharch5.png", 110, 110, 0.4, "mushroom", c=BLUE)
one("education/items/meimun.png", 140, 150, 0.5, "monkey", pose=0)
one("education/items/meimun2.png", 140, 150, 0.5, "monkey", pose=1, c=rgb("#8a5a3a"))
one("education/items/meimun3.png", 140, 150, 0.5, "monkey", pose=2, c=rgb("#c0804e"))
one("education/items/banana.png", 120, 120, 0.32, "banana")
one("education/items/egg1.png", 100, 110, 0.4, "egg")
one("education/items/apple1.png", 120, 120, 0.28, "apple")
one("education/items/parandeh3.png", 120, 110, 0.4, "bird", c=BLUE)
one("education/items/parandeh4.png", 120, 110, 0.4, "bird", c=RED, flying=True)
one("education/items/golabi.png", 120, 120, 0.3, "pear")
one("education/items/mahi2.png", 140, 100, 0.4, "fish", fill=1.25, c=rgb("#ff6f91"), fin=PURPLE)
one("education/items/mahi3.png", 140, 100, 0.5, "fish", fill=1.25, c=YELLOW, fin=ORANGE)
one("education/items/mahi4.png", 140, 100, 0.4, "fish", fill=1.25, c=TEAL, fin=BLUE)

# quiz things
one("education/items/candy.png", 100, 100, 0.3, "candy", c=PINK)
one("education/items/candy2.png", 100, 100, 0.3, "lollipop", c=PURPLE)
one("education/items/Bastani1.png", 100, 100, 0.3, "icecream", c=PINK)
one("education/items/Bastani2.png", 100, 100, 0.35, "popsicle", c=ORANGE)
one("education/items/apple2.png", 100, 100, 0.4, "apple", c=rgb("#8fd14f"))
one("education/items/cake5.png", 100, 100, 0.35, "cake")
one("education/items/setare.png", 100, 100, 0.32, "star")
one("education/items/pencil.png", 50, 130, 0.33, "pencil", fill=2.5)
one("education/items/watermelon.png", 110, 90, 0.37, "watermelon", fill=1.15)
one("education/items/kebrit.png", 40, 120, 0.3, "match", fill=2.6)
one("education/items/ball1.png", 100, 100, 0.3, "ball", c=RED, c2=YELLOW)
one("education/items/ball2.png", 100, 100, 0.3, "beachball")


@pic("education/items/sabad.png", 260, 190, 0.5)
def _basket(ctx, w, h):
    wicker = rgb("#d89a55")

    def handle():
        # a half ellipse as wide as a circle over the rim would be, lower than one
        ctx.new_path()
        ctx.save()
        ctx.translate(w / 2, h * 0.48)
        ctx.scale(w * 0.36, h * 0.43)
        ctx.arc(0, 0, 1, PI, 2 * PI)
        ctx.restore()

    handle()
    _stroke(ctx, shade(wicker, 0.6), 6.0)
    handle()
    _stroke(ctx, wicker, 4.0)
    ctx.move_to(w * 0.06, h * 0.46)
    ctx.line_to(w * 0.94, h * 0.46)
    ctx.line_to(w * 0.82, h * 0.94)
    ctx.curve_to(w * 0.7, h * 0.98, w * 0.3, h * 0.98, w * 0.18, h * 0.94)
    ctx.close_path()
    paint(ctx, wicker, shade(wicker, 0.6))
    for i in range(1, 4):
        y = h * (0.46 + i * 0.12)
        line(ctx, [(w * (0.06 + i * 0.03), y), (w * (0.94 - i * 0.03), y)], shade(wicker, 0.75), 0.9)
    for i in range(1, 8):
        x = w * (0.06 + i * 0.11)
        line(ctx, [(x, h * 0.47), (w / 2 + (x - w / 2) * 0.8, h * 0.94)], shade(wicker, 0.8), 0.7)
    rrect(ctx, w * 0.03, h * 0.41, w * 0.94, h * 0.09, h * 0.045)
    paint(ctx, shade(wicker, 0.9), shade(wicker, 0.6))


# 111 units at the largest scale of the left frame, 0.7: centred 100 units in, it stays clear of
# the back arrow.
@pic("education/items/frame1.png", 158, 158, 0.65)
def _quiz_frame(ctx, w, h):
    # one frame for all three groups of the quiz: a soft white board with a friendly edge
    rrect(ctx, 3, 6, w - 6, h - 9, 28)
    paint(ctx, rgb("#b9d9f2"))
    rrect(ctx, 3, 3, w - 6, h - 8, 28)
    paint(ctx, rgb("#7cc3f0"), shade(rgb("#7cc3f0"), 0.65))
    rrect(ctx, 12, 12, w - 24, h - 26, 20)
    paint(ctx, rgb("#fbfdff"), tint(shade(rgb("#7cc3f0"), 0.7), 0.4), 0.8)
