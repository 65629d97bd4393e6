"""Small countable things: fruit, toys, animals. Each is drawn in a unit box
centred on the origin (about -0.5..0.5) and placed with draw()."""
import math
from style import (PI, paint, circle, ellipse, rrect, star_path, heart_path, cloud_path,
                   shine, face, fill_only, line, shade, tint, col, pal,
                   RED, ORANGE, YELLOW, GREEN, DKGREEN, TEAL, BLUE, NAVY, PURPLE, PINK,
                   BROWN, TAN, WHITE, CREAM, GREY, INK, LIGHT)

KINDS = {}


def kind(name):
    def reg(fn):
        KINDS[name] = fn
        return fn
    return reg


def draw(ctx, name, cx, cy, size, rot=0.0, mirror=False, **opt):
    ctx.save()
    ctx.translate(cx, cy)
    ctx.rotate(rot)
    ctx.scale(-size if mirror else size, size)
    KINDS[name](ctx, **opt)
    ctx.restore()


# ---- fruit and food ---------------------------------------------------------

@kind("apple")
def apple(ctx, c=RED, leaf=True):
    c = col(c)
    ctx.move_to(0, -0.28)
    ctx.curve_to(0.2, -0.42, 0.48, -0.32, 0.44, 0.02)
    ctx.curve_to(0.42, 0.3, 0.22, 0.46, 0.0, 0.38)
    ctx.curve_to(-0.22, 0.46, -0.42, 0.3, -0.44, 0.02)
    ctx.curve_to(-0.48, -0.32, -0.2, -0.42, 0, -0.28)
    ctx.close_path()
    paint(ctx, c)
    shine(ctx, -0.22, -0.12, 0.08, 0.13, 0.5)
    line(ctx, [(0, -0.27), (0.04, -0.44)], BROWN, 1.6)
    if leaf:
        ctx.move_to(0.05, -0.4)
        ctx.curve_to(0.15, -0.52, 0.3, -0.5, 0.32, -0.44)
        ctx.curve_to(0.25, -0.36, 0.12, -0.35, 0.05, -0.4)
        paint(ctx, GREEN)


@kind("pear")
def pear(ctx, c=pal("pear green")):
    ctx.move_to(0, -0.34)
    ctx.curve_to(0.14, -0.34, 0.16, -0.16, 0.2, -0.06)
    ctx.curve_to(0.36, 0.1, 0.38, 0.44, 0.0, 0.44)
    ctx.curve_to(-0.38, 0.44, -0.36, 0.1, -0.2, -0.06)
    ctx.curve_to(-0.16, -0.16, -0.14, -0.34, 0, -0.34)
    paint(ctx, c)
    shine(ctx, -0.14, 0.12, 0.06, 0.12, 0.3)
    line(ctx, [(0, -0.33), (0.05, -0.47)], BROWN, 1.6)
    ctx.move_to(0.05, -0.42)
    ctx.curve_to(0.14, -0.5, 0.26, -0.48, 0.28, -0.42)
    ctx.curve_to(0.2, -0.36, 0.1, -0.37, 0.05, -0.42)
    paint(ctx, GREEN)


@kind("cherry")
def cherry(ctx, c=pal("cherry red")):
    # a single cherry on its stalk, so that a row of them counts true
    ctx.move_to(0.0, 0.0)
    ctx.curve_to(0.02, -0.2, 0.08, -0.34, 0.16, -0.44)
    from style import _stroke
    _stroke(ctx, DKGREEN, 1.6)
    ctx.move_to(0.16, -0.44)
    ctx.curve_to(0.28, -0.5, 0.42, -0.42, 0.44, -0.34)
    ctx.curve_to(0.32, -0.28, 0.2, -0.32, 0.16, -0.44)
    paint(ctx, GREEN)
    circle(ctx, -0.02, 0.16, 0.3)
    paint(ctx, c)
    shine(ctx, -0.13, 0.05, 0.06, 0.1, 0.6)


@kind("banana")
def banana(ctx):
    ctx.move_to(-0.42, -0.22)
    ctx.curve_to(-0.36, 0.3, 0.2, 0.42, 0.44, 0.08)
    ctx.curve_to(0.42, 0.02, 0.38, 0.0, 0.34, 0.04)
    ctx.curve_to(0.1, 0.24, -0.22, 0.12, -0.3, -0.24)
    ctx.close_path()
    paint(ctx, YELLOW, shade(YELLOW, 0.7))
    rrect(ctx, -0.42, -0.3, 0.1, 0.1, 0.03)
    paint(ctx, BROWN)


@kind("carrot")
def carrot(ctx):
    for a in (-0.5, 0.0, 0.5):
        ctx.save()
        ctx.translate(0, -0.26)
        ctx.rotate(a)
        ellipse(ctx, 0, -0.12, 0.06, 0.14)
        paint(ctx, GREEN)
        ctx.restore()
    ctx.move_to(-0.17, -0.26)
    ctx.curve_to(-0.1, -0.3, 0.1, -0.3, 0.17, -0.26)
    ctx.curve_to(0.14, 0.0, 0.04, 0.3, 0.0, 0.46)
    ctx.curve_to(-0.04, 0.3, -0.14, 0.0, -0.17, -0.26)
    paint(ctx, ORANGE)
    for y, w in ((-0.1, 0.08), (0.08, 0.06), (0.24, 0.04)):
        line(ctx, [(-w, y), (w * 0.2, y + 0.02)], shade(ORANGE, 0.75), 0.8)


@kind("watermelon")
def watermelon(ctx):
    # a slice: red flesh, pale rind, green skin
    ctx.move_to(-0.46, -0.12)
    ctx.arc_negative(0, -0.12, 0.46, PI, 0)
    ctx.close_path()
    ctx.new_path()
    ctx.move_to(-0.46, -0.16)
    ctx.arc_negative(0, -0.16, 0.46, PI, 0)
    ctx.close_path()
    paint(ctx, DKGREEN)
    ctx.move_to(-0.39, -0.16)
    ctx.arc_negative(0, -0.16, 0.39, PI, 0)
    ctx.close_path()
    paint(ctx, pal("rind"), None)
    ctx.move_to(-0.34, -0.16)
    ctx.arc_negative(0, -0.16, 0.34, PI, 0)
    ctx.close_path()
    paint(ctx, pal("melon red"), None)
    for x, y in ((-0.18, -0.02), (0.0, 0.06), (0.18, -0.02), (-0.08, -0.1), (0.1, -0.1)):
        ellipse(ctx, x, y, 0.025, 0.04)
        fill_only(ctx, INK)


@kind("cake")
def cake(ctx):
    rrect(ctx, -0.4, -0.05, 0.8, 0.42, 0.06)
    paint(ctx, pal("blossom"))
    rrect(ctx, -0.4, -0.05, 0.8, 0.14, 0.06)
    paint(ctx, CREAM)
    rrect(ctx, -0.46, 0.33, 0.92, 0.08, 0.04)
    paint(ctx, LIGHT, GREY)
    rrect(ctx, -0.04, -0.36, 0.08, 0.3, 0.03)
    paint(ctx, BLUE)
    ellipse(ctx, 0, -0.42, 0.05, 0.08)
    paint(ctx, YELLOW, ORANGE)
    circle(ctx, -0.2, 0.16, 0.05)
    paint(ctx, RED)
    circle(ctx, 0.2, 0.16, 0.05)
    paint(ctx, RED)


@kind("candy")
def candy(ctx, c=PINK):
    # a wrapped sweet
    for sx in (-1, 1):
        ctx.move_to(sx * 0.2, 0)
        ctx.line_to(sx * 0.46, -0.18)
        ctx.curve_to(sx * 0.42, 0, sx * 0.42, 0, sx * 0.46, 0.18)
        ctx.close_path()
        paint(ctx, tint(col(c), 0.35))
    ellipse(ctx, 0, 0, 0.26, 0.2)
    paint(ctx, c)
    line(ctx, [(-0.1, -0.14), (0.04, 0.15)], WHITE, 1.5)
    line(ctx, [(0.06, -0.17), (0.16, 0.08)], WHITE, 1.5)


@kind("lollipop")
def lollipop(ctx, c=PURPLE):
    rrect(ctx, -0.03, 0.0, 0.06, 0.47, 0.03)
    paint(ctx, WHITE, GREY)
    circle(ctx, 0, -0.18, 0.28)
    paint(ctx, c)
    ctx.move_to(0, -0.18)
    for i in range(40):
        a = i * 0.4
        r = 0.006 * i
        ctx.line_to(r * math.cos(a), -0.18 + r * math.sin(a))
    line_pts = None
    from style import _stroke
    _stroke(ctx, WHITE, 1.2)
    del line_pts


@kind("icecream")
def icecream(ctx, c=PINK):
    ctx.move_to(-0.22, -0.02)
    ctx.line_to(0.22, -0.02)
    ctx.line_to(0, 0.47)
    ctx.close_path()
    paint(ctx, TAN)
    line(ctx, [(-0.12, 0.06), (0.06, 0.3)], shade(TAN, 0.8), 0.8)
    line(ctx, [(0.12, 0.06), (-0.06, 0.3)], shade(TAN, 0.8), 0.8)
    circle(ctx, 0, -0.18, 0.25)
    paint(ctx, c)
    circle(ctx, 0, -0.43, 0.06)
    paint(ctx, RED)
    shine(ctx, -0.1, -0.26, 0.05, 0.08, 0.6)


@kind("popsicle")
def popsicle(ctx, c=ORANGE):
    rrect(ctx, -0.05, 0.2, 0.1, 0.28, 0.04)
    paint(ctx, TAN)
    rrect(ctx, -0.2, -0.45, 0.4, 0.7, 0.2)
    paint(ctx, c)
    rrect(ctx, -0.2, -0.45, 0.4, 0.22, 0.2)
    paint(ctx, pal("bark"))
    shine(ctx, -0.1, -0.02, 0.04, 0.12, 0.0)


@kind("mushroom")
def mushroom(ctx, c=RED, dots=True):
    rrect(ctx, -0.12, -0.05, 0.24, 0.48, 0.1)
    paint(ctx, CREAM)
    ctx.move_to(-0.44, 0.02)
    ctx.curve_to(-0.44, -0.5, 0.44, -0.5, 0.44, 0.02)
    ctx.close_path()
    paint(ctx, c)
    if dots:
        for x, y, r in ((-0.22, -0.12, 0.06), (0.04, -0.26, 0.07), (0.25, -0.1, 0.05)):
            circle(ctx, x, y, r)
            fill_only(ctx, WHITE)


@kind("egg")
def egg(ctx, c=CREAM):
    ctx.move_to(0, -0.44)
    ctx.curve_to(0.28, -0.44, 0.36, 0.0, 0.34, 0.14)
    ctx.curve_to(0.32, 0.36, 0.18, 0.44, 0, 0.44)
    ctx.curve_to(-0.18, 0.44, -0.32, 0.36, -0.34, 0.14)
    ctx.curve_to(-0.36, 0.0, -0.28, -0.44, 0, -0.44)
    paint(ctx, c, shade(TAN, 0.8))
    shine(ctx, -0.12, -0.12, 0.06, 0.11, 0.3)


@kind("strawberry")
def strawberry(ctx):
    ctx.move_to(0, 0.44)
    ctx.curve_to(-0.5, 0.0, -0.36, -0.3, 0, -0.26)
    ctx.curve_to(0.36, -0.3, 0.5, 0.0, 0, 0.44)
    paint(ctx, RED)
    for x, y in ((-0.15, -0.08), (0.05, -0.1), (0.2, 0.0), (-0.05, 0.08), (0.1, 0.16), (-0.18, 0.1), (0, 0.26)):
        ellipse(ctx, x, y, 0.02, 0.035)
        fill_only(ctx, YELLOW)
    star_path(ctx, 0, -0.3, 0.18, 0.45, 5, PI / 2)
    paint(ctx, GREEN)


@kind("orange")
def orange_fruit(ctx):
    circle(ctx, 0, 0.04, 0.4)
    paint(ctx, ORANGE)
    shine(ctx, -0.16, -0.1, 0.07, 0.11, 0.5)
    ellipse(ctx, 0.08, -0.38, 0.12, 0.06, -0.3)
    paint(ctx, GREEN)


@kind("grapes")
def grapes(ctx):
    for x, y in ((-0.24, -0.16), (0, -0.18), (0.24, -0.16), (-0.12, 0.06), (0.12, 0.06), (0, 0.28)):
        circle(ctx, x, y, 0.14)
        paint(ctx, PURPLE)
    line(ctx, [(0, -0.3), (0.04, -0.46)], BROWN, 1.5)


# ---- toys and things --------------------------------------------------------

@kind("ball")
def ball(ctx, c=RED, c2=YELLOW):
    circle(ctx, 0, 0, 0.42)
    paint(ctx, c)
    ctx.save()
    circle(ctx, 0, 0, 0.42)
    ctx.clip()
    ctx.rectangle(-0.5, -0.1, 1.0, 0.2)
    fill_only(ctx, c2)
    ctx.restore()
    circle(ctx, 0, 0, 0.42)
    paint(ctx, None, shade(col(c)))
    shine(ctx, -0.18, -0.2, 0.07, 0.11, 0.6)


@kind("beachball")
def beachball(ctx):
    cs = [RED, WHITE, BLUE, WHITE, YELLOW, WHITE]
    for i, c in enumerate(cs):
        ctx.move_to(0, 0)
        ctx.arc(0, 0, 0.42, i * PI / 3, (i + 1) * PI / 3)
        ctx.close_path()
        fill_only(ctx, c)
    circle(ctx, 0, 0, 0.42)
    paint(ctx, None, shade(BLUE))
    shine(ctx, -0.18, -0.2, 0.06, 0.1, 0.6)


@kind("star")
def star(ctx, c=YELLOW, smile=False):
    star_path(ctx, 0, 0.03, 0.47, 0.5)
    paint(ctx, c, shade(ORANGE, 0.8))
    if smile:
        face(ctx, 0, 0.02, 0.3)


@kind("heart")
def heart(ctx, c=PINK):
    heart_path(ctx, 0, 0.04, 0.6)
    paint(ctx, c)
    shine(ctx, -0.2, -0.12, 0.05, 0.08, 0.7)


@kind("balloon")
def balloon(ctx, c=BLUE):
    line(ctx, [(0, 0.22), (-0.05, 0.34), (0.04, 0.42), (0, 0.5)], GREY, 1.0)
    ellipse(ctx, 0, -0.1, 0.3, 0.36)
    paint(ctx, c)
    ctx.move_to(-0.05, 0.28)
    ctx.line_to(0.05, 0.28)
    ctx.line_to(0, 0.24)
    paint(ctx, c)
    shine(ctx, -0.12, -0.24, 0.06, 0.11, 0.4)


@kind("pencil")
def pencil(ctx, c=YELLOW):
    # upright pencil: rubber on top, point at the bottom
    rrect(ctx, -0.09, -0.46, 0.18, 0.12, 0.05)
    paint(ctx, PINK)
    ctx.rectangle(-0.09, -0.36, 0.18, 0.06)
    paint(ctx, GREY)
    ctx.rectangle(-0.09, -0.3, 0.18, 0.56)
    paint(ctx, c, shade(ORANGE, 0.8))
    ctx.move_to(-0.09, 0.26)
    ctx.line_to(0.09, 0.26)
    ctx.line_to(0, 0.47)
    ctx.close_path()
    paint(ctx, TAN)
    ctx.move_to(-0.03, 0.4)
    ctx.line_to(0.03, 0.4)
    ctx.line_to(0, 0.47)
    ctx.close_path()
    paint(ctx, INK, None)


@kind("match")
def match(ctx):
    rrect(ctx, -0.045, -0.28, 0.09, 0.74, 0.03)
    paint(ctx, pal("biscuit"), shade(TAN, 0.7))
    ellipse(ctx, 0, -0.35, 0.085, 0.12)
    paint(ctx, RED)


@kind("car")
def car(ctx, c=RED):
    rrect(ctx, -0.26, -0.3, 0.46, 0.26, 0.1)
    paint(ctx, c)
    rrect(ctx, -0.2, -0.25, 0.16, 0.16, 0.04)
    paint(ctx, pal("window blue"))
    rrect(ctx, 0.0, -0.25, 0.15, 0.16, 0.04)
    paint(ctx, pal("window blue"))
    rrect(ctx, -0.46, -0.1, 0.92, 0.26, 0.1)
    paint(ctx, c)
    for x in (-0.26, 0.26):
        circle(ctx, x, 0.2, 0.12)
        paint(ctx, INK, pal("coal"))
        circle(ctx, x, 0.2, 0.05)
        paint(ctx, GREY, None)
    circle(ctx, 0.4, -0.02, 0.04)
    fill_only(ctx, YELLOW)


@kind("boat")
def boat(ctx, c=RED):
    ctx.move_to(-0.46, 0.1)
    ctx.line_to(0.46, 0.1)
    ctx.line_to(0.32, 0.34)
    ctx.line_to(-0.32, 0.34)
    ctx.close_path()
    paint(ctx, c)
    line(ctx, [(0, 0.1), (0, -0.44)], BROWN, 1.6)
    ctx.move_to(0.03, -0.42)
    ctx.line_to(0.36, 0.02)
    ctx.line_to(0.03, 0.02)
    ctx.close_path()
    paint(ctx, WHITE, GREY)
    ctx.move_to(-0.03, -0.3)
    ctx.line_to(-0.28, 0.02)
    ctx.line_to(-0.03, 0.02)
    ctx.close_path()
    paint(ctx, YELLOW)


@kind("flower")
def flower(ctx, c=PINK, center=YELLOW):
    line(ctx, [(0, 0.1), (0, 0.47)], DKGREEN, 1.8)
    ellipse(ctx, 0.1, 0.32, 0.1, 0.05, -0.5)
    paint(ctx, GREEN)
    for i in range(5):
        a = -PI / 2 + i * 2 * PI / 5
        circle(ctx, 0.18 * math.cos(a), -0.1 + 0.18 * math.sin(a), 0.14)
        paint(ctx, c)
    circle(ctx, 0, -0.1, 0.11)
    paint(ctx, center, shade(ORANGE, 0.8))


@kind("tree")
def tree(ctx):
    rrect(ctx, -0.07, 0.05, 0.14, 0.42, 0.04)
    paint(ctx, BROWN)
    for x, y, r in ((-0.18, -0.05, 0.2), (0.18, -0.05, 0.2), (0, -0.26, 0.24)):
        circle(ctx, x, y, r)
        paint(ctx, GREEN)
    circle(ctx, 0, -0.08, 0.2)
    fill_only(ctx, GREEN)


@kind("leaf")
def leaf(ctx, c=GREEN, vein=None):
    ctx.move_to(0, 0.44)
    ctx.curve_to(-0.46, 0.1, -0.3, -0.34, 0, -0.46)
    ctx.curve_to(0.3, -0.34, 0.46, 0.1, 0, 0.44)
    paint(ctx, c)
    v = vein if vein is not None else shade(col(c), 0.75)
    line(ctx, [(0, 0.44), (0, -0.36)], v, 1.1)
    for y in (-0.18, 0.0, 0.18):
        line(ctx, [(0, y + 0.1), (-0.16, y - 0.02)], v, 0.9)
        line(ctx, [(0, y + 0.1), (0.16, y - 0.02)], v, 0.9)


@kind("umbrella")
def umbrella(ctx, c=PURPLE):
    line(ctx, [(0, -0.1), (0, 0.34)], INK, 1.6)
    ctx.arc(-0.08, 0.34, 0.08, 0, PI)
    from style import _stroke
    _stroke(ctx, INK, 1.6)
    ctx.move_to(-0.46, -0.04)
    ctx.curve_to(-0.46, -0.56, 0.46, -0.56, 0.46, -0.04)
    ctx.curve_to(0.34, -0.12, 0.22, -0.12, 0.15, -0.04)
    ctx.curve_to(0.08, -0.12, -0.08, -0.12, -0.15, -0.04)
    ctx.curve_to(-0.22, -0.12, -0.34, -0.12, -0.46, -0.04)
    paint(ctx, c)


@kind("cup")
def cup(ctx, c=BLUE):
    ctx.arc(0.32, 0.02, 0.12, -PI / 2, PI / 2)
    from style import _stroke
    _stroke(ctx, shade(col(c)), 3.0)
    ctx.arc(0.32, 0.02, 0.12, -PI / 2, PI / 2)
    _stroke(ctx, c, 1.6)
    ctx.move_to(-0.34, -0.24)
    ctx.line_to(0.34, -0.24)
    ctx.line_to(0.26, 0.34)
    ctx.curve_to(0.2, 0.4, -0.2, 0.4, -0.26, 0.34)
    ctx.close_path()
    paint(ctx, c)
    heart_path(ctx, 0, 0.06, 0.22)
    fill_only(ctx, WHITE)


@kind("kite")
def kite(ctx, c=TEAL):
    line(ctx, [(0, 0.3), (-0.08, 0.38), (0.06, 0.44), (-0.04, 0.5)], INK, 1.0)
    ctx.move_to(0, -0.46)
    ctx.line_to(0.3, -0.08)
    ctx.line_to(0, 0.3)
    ctx.line_to(-0.3, -0.08)
    ctx.close_path()
    paint(ctx, c)
    line(ctx, [(0, -0.46), (0, 0.3)], shade(col(c)), 0.8)
    line(ctx, [(-0.3, -0.08), (0.3, -0.08)], shade(col(c)), 0.8)


@kind("bell")
def bell(ctx):
    ctx.move_to(-0.36, 0.24)
    ctx.curve_to(-0.26, 0.14, -0.3, -0.36, 0, -0.36)
    ctx.curve_to(0.3, -0.36, 0.26, 0.14, 0.36, 0.24)
    ctx.close_path()
    paint(ctx, YELLOW, shade(ORANGE, 0.8))
    circle(ctx, 0, 0.3, 0.08)
    paint(ctx, ORANGE)
    circle(ctx, 0, -0.4, 0.05)
    paint(ctx, ORANGE)


@kind("shell")
def shell(ctx, c=pal("peach")):
    ctx.move_to(0, 0.38)
    ctx.line_to(-0.42, -0.06)
    ctx.curve_to(-0.36, -0.44, 0.36, -0.44, 0.42, -0.06)
    ctx.close_path()
    paint(ctx, c)
    for x in (-0.22, -0.08, 0.08, 0.22):
        line(ctx, [(0, 0.34), (x * 1.4, -0.26)], shade(col(c), 0.75), 0.9)


@kind("drum")
def drum(ctx):
    rrect(ctx, -0.38, -0.16, 0.76, 0.44, 0.06)
    paint(ctx, RED)
    for x in (-0.25, 0.0, 0.25):
        line(ctx, [(x - 0.12, -0.14), (x + 0.12, 0.26)], YELLOW, 1.2)
    ellipse(ctx, 0, -0.16, 0.38, 0.1)
    paint(ctx, CREAM, GREY)
    line(ctx, [(-0.3, -0.46), (-0.06, -0.2)], BROWN, 1.6)
    line(ctx, [(0.3, -0.46), (0.06, -0.2)], BROWN, 1.6)


@kind("block")
def toy_block(ctx, c=BLUE):
    rrect(ctx, -0.36, -0.36, 0.72, 0.72, 0.1)
    paint(ctx, c)
    rrect(ctx, -0.24, -0.24, 0.48, 0.48, 0.06)
    paint(ctx, tint(col(c), 0.5), None)


@kind("book")
def book(ctx, c=GREEN):
    rrect(ctx, -0.34, -0.4, 0.68, 0.8, 0.06)
    paint(ctx, c)
    ctx.rectangle(-0.26, -0.32, 0.08, 0.64)
    fill_only(ctx, shade(col(c), 0.8))
    star_path(ctx, 0.06, -0.02, 0.14)
    paint(ctx, YELLOW, None)


@kind("hat")
def hat(ctx, c=BLUE):
    ctx.move_to(-0.3, 0.3)
    ctx.line_to(0, -0.42)
    ctx.line_to(0.3, 0.3)
    ctx.close_path()
    paint(ctx, c)
    circle(ctx, 0, -0.42, 0.07)
    paint(ctx, YELLOW)
    for y in (-0.05, 0.16):
        circle(ctx, -0.02, y, 0.04)
        fill_only(ctx, WHITE)
    ellipse(ctx, 0, 0.32, 0.36, 0.08)
    paint(ctx, c)


# ---- animals ----------------------------------------------------------------

@kind("fish")
def fish(ctx, c=ORANGE, fin=None):
    c = col(c)
    fin = col(fin) if fin is not None else shade(c, 0.85)
    ctx.move_to(0.2, 0)
    ctx.line_to(0.48, -0.22)
    ctx.curve_to(0.42, 0, 0.42, 0, 0.48, 0.22)
    ctx.close_path()
    paint(ctx, fin)
    ellipse(ctx, -0.06, 0, 0.34, 0.24)
    paint(ctx, c)
    ctx.move_to(-0.12, -0.22)
    ctx.curve_to(-0.04, -0.36, 0.12, -0.32, 0.14, -0.18)
    paint(ctx, fin)
    circle(ctx, -0.24, -0.05, 0.06)
    fill_only(ctx, INK)
    circle(ctx, -0.23, -0.07, 0.02)
    fill_only(ctx, WHITE)
    ctx.arc(-0.3, 0.06, 0.05, 0.1 * PI, 0.9 * PI)
    from style import _stroke
    _stroke(ctx, INK, 0.8)
    line(ctx, [(0.02, -0.14), (0.06, 0), (0.02, 0.14)], shade(c, 0.8), 0.8)


@kind("duck")
def duck(ctx, c=YELLOW):
    ctx.move_to(-0.4, 0.06)
    ctx.curve_to(-0.4, 0.44, 0.4, 0.44, 0.44, 0.02)
    ctx.curve_to(0.3, 0.1, 0.2, 0.04, 0.1, 0.02)
    ctx.close_path()
    paint(ctx, c, shade(ORANGE, 0.8))
    circle(ctx, -0.16, -0.18, 0.2)
    paint(ctx, c, shade(ORANGE, 0.8))
    ctx.move_to(-0.34, -0.2)
    ctx.curve_to(-0.5, -0.2, -0.52, -0.1, -0.48, -0.08)
    ctx.curve_to(-0.42, -0.1, -0.38, -0.12, -0.33, -0.12)
    paint(ctx, ORANGE)
    circle(ctx, -0.2, -0.22, 0.04)
    fill_only(ctx, INK)
    ellipse(ctx, 0.1, 0.16, 0.16, 0.08, -0.3)
    paint(ctx, shade(col(c), 0.9))


@kind("chick")
def chick(ctx, c=YELLOW, pose=0):
    line(ctx, [(-0.08, 0.34), (-0.1, 0.46)], ORANGE, 1.6)
    line(ctx, [(0.08, 0.34), (0.1, 0.46)], ORANGE, 1.6)
    ellipse(ctx, 0, 0.1, 0.34, 0.28)
    paint(ctx, c, shade(ORANGE, 0.85))
    hy = -0.22 if pose != 2 else -0.18
    circle(ctx, 0 if pose == 0 else 0.06, hy, 0.22)
    paint(ctx, c, shade(ORANGE, 0.85))
    hx = 0 if pose == 0 else 0.06
    ctx.move_to(hx - 0.06, hy + 0.04)
    ctx.line_to(hx + 0.06, hy + 0.04)
    ctx.line_to(hx, hy + 0.13)
    ctx.close_path()
    paint(ctx, ORANGE)
    for sx in (-1, 1):
        circle(ctx, hx + sx * 0.09, hy - 0.04, 0.035)
        fill_only(ctx, INK)
    # wing up on pose 1, shell on pose 2
    if pose == 1:
        ellipse(ctx, -0.3, -0.02, 0.07, 0.16, 0.7)
        paint(ctx, c, shade(ORANGE, 0.85))
    else:
        ellipse(ctx, -0.2, 0.12, 0.08, 0.14, 0.3)
        paint(ctx, shade(col(c), 0.92))
    if pose == 2:
        ctx.move_to(-0.34, 0.12)
        for i in range(7):
            ctx.line_to(-0.34 + i * 0.113, 0.04 if i % 2 else 0.14)
        ctx.line_to(0.34, 0.2)
        ctx.curve_to(0.3, 0.48, -0.3, 0.48, -0.34, 0.2)
        ctx.close_path()
        paint(ctx, CREAM, shade(TAN, 0.8))


@kind("bird")
def bird(ctx, c=BLUE, flying=False):
    ellipse(ctx, 0, 0.04, 0.34, 0.26)
    paint(ctx, c)
    ctx.move_to(0.28, -0.04)
    ctx.line_to(0.48, -0.16)
    ctx.line_to(0.44, 0.1)
    ctx.close_path()
    paint(ctx, c)
    circle(ctx, -0.24, -0.16, 0.17)
    paint(ctx, c)
    ctx.move_to(-0.38, -0.2)
    ctx.line_to(-0.5, -0.14)
    ctx.line_to(-0.38, -0.1)
    ctx.close_path()
    paint(ctx, ORANGE)
    circle(ctx, -0.26, -0.2, 0.035)
    fill_only(ctx, INK)
    if flying:
        ctx.move_to(-0.05, -0.02)
        ctx.curve_to(0.0, -0.46, 0.24, -0.5, 0.22, -0.4)
        ctx.curve_to(0.2, -0.2, 0.15, -0.06, 0.12, 0.0)
        ctx.close_path()
        paint(ctx, tint(col(c), 0.3))
    else:
        ellipse(ctx, 0.04, 0.06, 0.16, 0.1, 0.3)
        paint(ctx, tint(col(c), 0.3))
        line(ctx, [(-0.06, 0.28), (-0.06, 0.42)], ORANGE, 1.4)
        line(ctx, [(0.08, 0.28), (0.08, 0.42)], ORANGE, 1.4)


@kind("butterfly")
def butterfly(ctx, c=PINK, c2=PURPLE):
    for sx in (-1, 1):
        ellipse(ctx, sx * 0.22, -0.14, 0.22, 0.2, sx * 0.4)
        paint(ctx, c)
        ellipse(ctx, sx * 0.18, 0.2, 0.15, 0.14, -sx * 0.3)
        paint(ctx, c2)
        circle(ctx, sx * 0.24, -0.16, 0.07)
        fill_only(ctx, WHITE, 0.8)
    rrect(ctx, -0.05, -0.3, 0.1, 0.6, 0.05)
    paint(ctx, INK)
    line(ctx, [(-0.02, -0.3), (-0.12, -0.46)], INK, 1.0)
    line(ctx, [(0.02, -0.3), (0.12, -0.46)], INK, 1.0)


@kind("ladybug")
def ladybug(ctx):
    circle(ctx, 0, -0.3, 0.14)
    paint(ctx, INK)
    circle(ctx, 0, 0.04, 0.38)
    paint(ctx, RED)
    line(ctx, [(0, -0.32), (0, 0.42)], INK, 1.2)
    for x, y in ((-0.18, -0.08), (0.18, -0.08), (-0.2, 0.18), (0.2, 0.18)):
        circle(ctx, x, y, 0.07)
        fill_only(ctx, INK)


@kind("snail")
def snail(ctx):
    ctx.move_to(-0.46, 0.3)
    ctx.curve_to(-0.46, 0.14, -0.3, 0.1, -0.3, -0.1)
    ctx.line_to(-0.22, 0.22)
    ctx.line_to(0.44, 0.22)
    ctx.curve_to(0.46, 0.32, 0.4, 0.34, 0.3, 0.34)
    ctx.line_to(-0.4, 0.34)
    ctx.close_path()
    paint(ctx, pal("butter"))
    line(ctx, [(-0.36, -0.04), (-0.42, -0.2)], INK, 1.0)
    circle(ctx, 0.06, -0.02, 0.27)
    paint(ctx, ORANGE)
    ctx.move_to(0.06, -0.02)
    for i in range(30):
        a = i * 0.42
        r = 0.008 * i
        ctx.line_to(0.06 + r * math.cos(a), -0.02 + r * math.sin(a))
    from style import _stroke
    _stroke(ctx, shade(ORANGE, 0.7), 1.0)


@kind("turtle")
def turtle(ctx):
    # shell and head together span the unit box, the head just short of its right side
    for x in (-0.28, 0.2):
        ellipse(ctx, x, 0.22, 0.09, 0.12)
        paint(ctx, GREEN)
    circle(ctx, 0.35, 0.04, 0.11)
    paint(ctx, GREEN)
    circle(ctx, 0.38, 0.0, 0.025)
    fill_only(ctx, INK)
    ctx.move_to(-0.42, 0.18)
    ctx.curve_to(-0.42, -0.36, 0.3, -0.36, 0.3, 0.18)
    ctx.close_path()
    paint(ctx, DKGREEN)
    for x, y in ((-0.18, -0.04), (0.06, -0.04), (-0.06, -0.18)):
        circle(ctx, x, y, 0.08)
        fill_only(ctx, tint(DKGREEN, 0.4))


@kind("catface")
def catface(ctx, c=ORANGE):
    for sx in (-1, 1):
        ctx.move_to(sx * 0.36, -0.06)
        ctx.line_to(sx * 0.34, -0.44)
        ctx.line_to(sx * 0.08, -0.3)
        ctx.close_path()
        paint(ctx, c)
    ellipse(ctx, 0, 0.04, 0.4, 0.34)
    paint(ctx, c)
    face(ctx, 0, 0.0, 0.38)
    for sy in (0.1, 0.16):
        line(ctx, [(0.18, sy), (0.42, sy - 0.02)], shade(col(c), 0.6), 0.7)
        line(ctx, [(-0.18, sy), (-0.42, sy - 0.02)], shade(col(c), 0.6), 0.7)


@kind("bear")
def bear(ctx, c=BROWN):
    for sx in (-1, 1):
        circle(ctx, sx * 0.28, -0.3, 0.12)
        paint(ctx, c)
    circle(ctx, 0, 0.02, 0.38)
    paint(ctx, c)
    ellipse(ctx, 0, 0.14, 0.16, 0.12)
    paint(ctx, TAN, None)
    ellipse(ctx, 0, 0.08, 0.06, 0.04)
    fill_only(ctx, INK)
    face(ctx, 0, -0.06, 0.34, mouth=False)


@kind("frog")
def frog(ctx, c=GREEN):
    ellipse(ctx, 0, 0.1, 0.42, 0.3)
    paint(ctx, c)
    for sx in (-1, 1):
        circle(ctx, sx * 0.2, -0.2, 0.13)
        paint(ctx, c)
        circle(ctx, sx * 0.2, -0.2, 0.07)
        paint(ctx, WHITE, None)
        circle(ctx, sx * 0.2, -0.19, 0.04)
        fill_only(ctx, INK)
    ctx.arc(0, 0.06, 0.2, 0.15 * PI, 0.85 * PI)
    from style import _stroke
    _stroke(ctx, shade(col(c), 0.5), 1.0)


@kind("pebble")
def pebble(ctx, c=pal("pebble grey"), happy=True):
    ctx.move_to(-0.44, 0.12)
    ctx.curve_to(-0.46, -0.3, 0.2, -0.42, 0.4, -0.1)
    ctx.curve_to(0.52, 0.1, 0.36, 0.34, 0.0, 0.34)
    ctx.curve_to(-0.3, 0.34, -0.42, 0.26, -0.44, 0.12)
    paint(ctx, c)
    shine(ctx, -0.18, -0.14, 0.1, 0.05, -0.2, 0.5)
    if happy:
        face(ctx, 0.0, 0.02, 0.34)


# A pool of distinct things, told apart by both shape and colour.
DISTINCT = [
    ("apple", {}), ("star", {}), ("fish", {}), ("flower", {}), ("ball", {"c": BLUE, "c2": WHITE}),
    ("duck", {}), ("car", {}), ("heart", {}), ("mushroom", {}), ("leaf", {}),
    ("balloon", {"c": PURPLE}), ("butterfly", {}), ("cup", {}), ("umbrella", {}), ("pear", {}),
    ("strawberry", {}), ("ladybug", {}), ("boat", {}), ("kite", {}), ("orange", {}),
    ("bell", {}), ("turtle", {}), ("catface", {}), ("grapes", {}), ("snail", {}),
]
