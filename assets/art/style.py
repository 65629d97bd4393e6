"""Drawing primitives shared by every picture: one look for the whole game.

Flat bright fills, a soft outline in a darker shade of the fill, round joins.
Outlines are stroked in device space so that every picture shows the same
line weight on screen, whatever it is scaled by inside its drawing.
"""
import json
import math
import os
import cairo

# Set by the renderer for each picture: outline width in device pixels.
_state = {"lw": 2.0, "font": "Noto Sans Arabic"}

PI = math.pi


def set_outline(px):
    _state["lw"] = px


def outline_px():
    return _state["lw"]


def rgb(hexstr):
    h = hexstr.lstrip("#")
    return tuple(int(h[i:i + 2], 16) / 255.0 for i in (0, 2, 4))


def shade(c, k=0.62):
    """A darker tone of a colour, used for its soft outline."""
    return tuple(max(0.0, min(1.0, v * k)) for v in c[:3])


def tint(c, k=0.5):
    """Mix a colour towards white."""
    return tuple(v + (1.0 - v) * k for v in c[:3])


def col(c):
    return rgb(c) if isinstance(c, str) else c


# The one palette, kept in palette.json beside these sources: every colour of the levels' drawings
# by name, and the tints the game lays over them.
with open(os.path.join(os.path.dirname(os.path.abspath(__file__)), "palette.json"), encoding="utf-8") as _f:
    PALETTE = json.load(_f)


def pal(name):
    """A colour of the palette by its name; a name that is not there stops the build."""
    return rgb(PALETTE["art"][name])


RED = pal("red")
ORANGE = pal("orange")
YELLOW = pal("yellow")
GREEN = pal("green")
DKGREEN = pal("dark green")
TEAL = pal("teal")
BLUE = pal("blue")
NAVY = pal("navy")
PURPLE = pal("purple")
PINK = pal("pink")
BROWN = pal("brown")
TAN = pal("tan")
WHITE = (1.0, 1.0, 1.0)
CREAM = pal("cream")
GREY = pal("grey")
LIGHT = pal("light")
INK = pal("ink")
SKIN = pal("skin")
SKIN2 = pal("skin dark")


def _stroke(ctx, c, scale=1.0, preserve=False):
    ctx.save()
    ctx.identity_matrix()
    ctx.set_line_width(_state["lw"] * scale)
    ctx.set_line_join(cairo.LINE_JOIN_ROUND)
    ctx.set_line_cap(cairo.LINE_CAP_ROUND)
    ctx.set_source_rgb(*c)
    if preserve:
        ctx.stroke_preserve()
    else:
        ctx.stroke()
    ctx.restore()


def paint(ctx, fill, line="auto", lw=1.0, alpha=1.0):
    """Fill the current path and give it a soft outline."""
    fill = col(fill) if fill is not None else None
    if fill is not None:
        ctx.set_source_rgba(*fill, alpha)
        ctx.fill_preserve()
    if line == "auto":
        line = shade(fill) if fill is not None else INK
    if line is not None and lw > 0:
        _stroke(ctx, col(line), lw)
    ctx.new_path()


def line(ctx, pts, c, lw=1.0, close=False):
    ctx.move_to(*pts[0])
    for p in pts[1:]:
        ctx.line_to(*p)
    if close:
        ctx.close_path()
    _stroke(ctx, col(c), lw)


def fill_only(ctx, c, alpha=1.0):
    ctx.set_source_rgba(*col(c), alpha)
    ctx.fill()


# ---- paths -----------------------------------------------------------------

def rrect(ctx, x, y, w, h, r):
    r = min(r, w / 2, h / 2)
    ctx.new_sub_path()
    ctx.arc(x + w - r, y + r, r, -PI / 2, 0)
    ctx.arc(x + w - r, y + h - r, r, 0, PI / 2)
    ctx.arc(x + r, y + h - r, r, PI / 2, PI)
    ctx.arc(x + r, y + r, r, PI, 3 * PI / 2)
    ctx.close_path()


def circle(ctx, x, y, r):
    ctx.new_sub_path()
    ctx.arc(x, y, r, 0, 2 * PI)
    ctx.close_path()


def ellipse(ctx, x, y, rx, ry, rot=0.0):
    ctx.save()
    ctx.translate(x, y)
    ctx.rotate(rot)
    ctx.scale(rx, ry)
    ctx.new_sub_path()
    ctx.arc(0, 0, 1, 0, 2 * PI)
    ctx.close_path()
    ctx.restore()


def star_path(ctx, x, y, r, inner=0.48, points=5, rot=-PI / 2, round_k=0.18):
    """A star with softly rounded tips."""
    pts = []
    for i in range(points * 2):
        rr = r if i % 2 == 0 else r * inner
        a = rot + i * PI / points
        pts.append((x + rr * math.cos(a), y + rr * math.sin(a)))
    n = len(pts)
    ctx.new_sub_path()
    for i in range(n):
        p0 = pts[i - 1]
        p1 = pts[i]
        p2 = pts[(i + 1) % n]
        a = (p1[0] + (p0[0] - p1[0]) * round_k, p1[1] + (p0[1] - p1[1]) * round_k)
        b = (p1[0] + (p2[0] - p1[0]) * round_k, p1[1] + (p2[1] - p1[1]) * round_k)
        if i == 0:
            ctx.move_to(*a)
        else:
            ctx.line_to(*a)
        ctx.curve_to(p1[0], p1[1], p1[0], p1[1], *b)
    ctx.close_path()


def heart_path(ctx, x, y, s):
    ctx.new_sub_path()
    ctx.move_to(x, y + s * 0.45)
    ctx.curve_to(x - s * 0.9, y - s * 0.05, x - s * 0.45, y - s * 0.75, x, y - s * 0.3)
    ctx.curve_to(x + s * 0.45, y - s * 0.75, x + s * 0.9, y - s * 0.05, x, y + s * 0.45)
    ctx.close_path()


def cloud_path(ctx, x, y, w, h, bumps=None):
    """A puffy cloud inside the box (x, y, w, h): a flat-ish base and round bumps."""
    if bumps is None:
        bumps = [(0.18, 0.62, 0.2), (0.38, 0.42, 0.26), (0.62, 0.38, 0.28), (0.82, 0.6, 0.2)]
    rrect(ctx, x + w * 0.06, y + h * 0.5, w * 0.88, h * 0.42, h * 0.21)
    for bx, by, br in bumps:
        circle(ctx, x + w * bx, y + h * by, h * br * 1.3)


def blob_shadow(ctx, x, y, rx, ry, alpha=0.18):
    ellipse(ctx, x, y, rx, ry)
    ctx.set_source_rgba(0.1, 0.1, 0.2, alpha)
    ctx.fill()


def shine(ctx, x, y, rx, ry, rot=-0.6, alpha=0.55):
    """A small white highlight that gives flat shapes a friendly gloss."""
    ellipse(ctx, x, y, rx, ry, rot)
    ctx.set_source_rgba(1, 1, 1, alpha)
    ctx.fill()


def face(ctx, x, y, s, eye_dx=0.32, mouth=True, cheeks=True, eye_c=INK):
    """Two dot eyes and a small smile: the game's characters all share it."""
    for sx in (-1, 1):
        circle(ctx, x + sx * eye_dx * s, y, 0.11 * s)
        fill_only(ctx, eye_c)
        circle(ctx, x + sx * eye_dx * s + 0.035 * s, y - 0.04 * s, 0.035 * s)
        fill_only(ctx, WHITE)
    if cheeks:
        for sx in (-1, 1):
            ellipse(ctx, x + sx * (eye_dx + 0.16) * s, y + 0.2 * s, 0.1 * s, 0.06 * s)
            fill_only(ctx, PINK, 0.6)
    if mouth:
        ctx.new_path()
        ctx.arc(x, y + 0.12 * s, 0.16 * s, 0.2 * PI, 0.8 * PI)
        _stroke(ctx, eye_c, 0.9)


# ---- text ------------------------------------------------------------------

def glyph(ctx, text, cx, cy, size, fill, line=None, line_w=3.0, font=None, bold=True, halo=None, halo_w=0.0):
    """One digit or a few unjoined characters, centred on (cx, cy) by ink extents."""
    ctx.save()
    ctx.select_font_face(font or _state["font"], cairo.FONT_SLANT_NORMAL,
                         cairo.FONT_WEIGHT_BOLD if bold else cairo.FONT_WEIGHT_NORMAL)
    ctx.set_font_size(size)
    xb, yb, w, h, _, _ = ctx.text_extents(text)
    ctx.move_to(cx - xb - w / 2, cy - yb - h / 2)
    ctx.text_path(text)
    if halo is not None:
        ctx.save()
        ctx.set_line_width(halo_w)
        ctx.set_line_join(cairo.LINE_JOIN_ROUND)
        ctx.set_source_rgb(*col(halo))
        ctx.stroke_preserve()
        ctx.restore()
    ctx.set_source_rgb(*col(fill))
    ctx.fill_preserve()
    if line is not None:
        _stroke(ctx, col(line), line_w / max(_state["lw"], 0.01) * _state["lw"] / 2.0)
    ctx.new_path()
    ctx.restore()


PERSIAN_DIGITS = "۰۱۲۳۴۵۶۷۸۹"


def fa(n):
    return "".join(PERSIAN_DIGITS[int(ch)] for ch in str(n))
