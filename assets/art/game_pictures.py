"""Level pictures: game/<h-k>/.

Boards, cells and pieces that the game tints are drawn white or very light
grey with a soft grey outline, so a multiplying tint shows its own colour.
Cell grids are laid out evenly about the picture's centre; the pitch of each
grid is given beside it in pixels at @1x."""
import math
import random
from registry import pic
from style import (PI, paint, circle, ellipse, rrect, star_path, fill_only, line, shade, tint,
                   col, pal, glyph, fa, shine, _stroke,
                   RED, ORANGE, YELLOW, GREEN, DKGREEN, TEAL, BLUE, NAVY, PURPLE, PINK,
                   BROWN, TAN, WHITE, CREAM, GREY, INK, LIGHT)
import objects
import hands

EDGE = pal("edge grey")      # soft outline of the light, tintable pictures
INSET = pal("cell inset")     # a cell in a light board


def light_panel(ctx, x, y, w, h, r, fill=WHITE, edge=EDGE, lw=1.2):
    rrect(ctx, x, y, w, h, r)
    paint(ctx, fill, edge, lw)


def cell(ctx, cx, cy, w, h, r=10, dashed=False):
    rrect(ctx, cx - w / 2, cy - h / 2, w, h, r)
    ctx.set_source_rgb(*INSET)
    ctx.fill_preserve()
    if dashed:
        ctx.save()
        ctx.identity_matrix()
        from style import outline_px
        ctx.set_dash([outline_px() * 3, outline_px() * 2.2])
        ctx.set_line_width(outline_px())
        ctx.set_source_rgb(*EDGE)
        ctx.stroke()
        ctx.restore()
    else:
        _stroke(ctx, tint(EDGE, 0.3), 0.9)
    ctx.new_path()


def row_centres(n, pitch, mid):
    return [mid + (i - (n - 1) / 2) * pitch for i in range(n)]


def one(path, w, h, scale, name, **opt):
    """A picture of a single object, filling most of its box."""
    @pic(path, w, h, scale)
    def _p(ctx, ww, hh):
        objects.draw(ctx, name, ww / 2, hh / 2, min(ww, hh) * 0.92, **opt)


# ---- game/1-1: the train --------------------------------------------------------

def on_grid(w0, h0):
    """Draws a picture laid out on a w0 x h0 grid into whatever size it is registered at."""
    def wrap(fn):
        def draw(ctx, w, h):
            ctx.save()
            ctx.scale(w / w0, h / h0)
            fn(ctx, w0, h0)
            ctx.restore()
        return draw
    return wrap


# The train is sized so that the locomotive and its four wagons, 7 units apart, span 309 units:
# clear of both arrows on a 400-unit-wide screen.
@pic("game/1-1/train.png", 150, 128, 0.55)
@on_grid(200, 170)
def _train(ctx, w, h):
    # the locomotive faces right: the wagons hang on its left
    rrect(ctx, 20, 70, 160, 70, 12)
    paint(ctx, RED)
    rrect(ctx, 20, 30, 70, 60, 10)
    paint(ctx, BLUE)
    rrect(ctx, 32, 42, 46, 32, 8)
    paint(ctx, pal("window blue"))
    rrect(ctx, 10, 22, 90, 16, 8)
    paint(ctx, NAVY)
    rrect(ctx, 125, 28, 26, 44, 6)
    paint(ctx, INK)
    rrect(ctx, 118, 20, 40, 12, 6)
    paint(ctx, INK)
    for x, y, r in ((150, 14, 8), (165, 8, 5)):
        circle(ctx, x, y, r)
        paint(ctx, WHITE, GREY)
    ctx.move_to(180, 110)
    ctx.line_to(196, 140)
    ctx.line_to(180, 140)
    ctx.close_path()
    paint(ctx, YELLOW)
    circle(ctx, 176, 88, 8)
    paint(ctx, YELLOW, ORANGE)
    for x, r in ((52, 22), (110, 18), (155, 18)):
        circle(ctx, x, 145, r)
        paint(ctx, INK, pal("ink deep"))
        circle(ctx, x, 145, r * 0.4)
        paint(ctx, GREY, None)


@pic("game/1-1/rect.png", 110, 90, 0.45)
@on_grid(155, 100)
def _wagon(ctx, w, h):
    light_panel(ctx, 6, 8, w - 12, h - 16, 14)
    for x in (w * 0.3, w * 0.7):
        rrect(ctx, x - 18, 22, 36, 28, 7)
        paint(ctx, pal("wagon window"), EDGE, 0.9)
    line(ctx, [(14, h - 26), (w - 14, h - 26)], EDGE, 0.9)


@pic("game/1-1/charkh.png", 165, 50, 0.3)
@on_grid(233, 70)
def _wheels(ctx, w, h):
    rrect(ctx, 30, 20, w - 60, 14, 7)
    paint(ctx, pal("steel"))
    for x in (w * 0.25, w * 0.75):
        circle(ctx, x, h / 2, h * 0.44)
        paint(ctx, INK, pal("ink deep"))
        circle(ctx, x, h / 2, h * 0.2)
        paint(ctx, pal("grey"), None)


@pic("game/1-1/mile.png", 60, 25, 0.2)
def _coupling(ctx, w, h):
    rrect(ctx, 9, h / 2 - 5, w - 18, 10, 5)
    paint(ctx, pal("steel"))
    for x in (11, w - 11):
        circle(ctx, x, h / 2, 6.5)
        paint(ctx, pal("steel light"))


@pic("game/1-1/color_helper.png", 75, 75, 0.4)
def _swatch(ctx, w, h):
    # a paint drop: shows the colour a wagon should get
    ctx.move_to(w / 2, 6)
    ctx.curve_to(w * 0.62, 22, w * 0.86, 36, w * 0.86, 48)
    ctx.curve_to(w * 0.86, 64, w * 0.68, 71, w / 2, 71)
    ctx.curve_to(w * 0.32, 71, w * 0.14, 64, w * 0.14, 48)
    ctx.curve_to(w * 0.14, 36, w * 0.38, 22, w / 2, 6)
    paint(ctx, WHITE, EDGE)
    ellipse(ctx, w * 0.36, 46, 5, 9, 0.3)
    fill_only(ctx, pal("light"))


@pic("game/1-1/color.png", 110, 110, 0.4)
def _pot(ctx, w, h):
    # a paint pot, white so that it wears its tint
    ellipse(ctx, w / 2, 36, 40, 12)
    paint(ctx, WHITE, EDGE)
    ctx.move_to(10, 36)
    ctx.line_to(16, 92)
    ctx.curve_to(30, 104, 80, 104, 94, 92)
    ctx.line_to(100, 36)
    ctx.curve_to(80, 50, 30, 50, 10, 36)
    paint(ctx, WHITE, EDGE)
    ellipse(ctx, w / 2, 36, 34, 8)
    paint(ctx, pal("mist"), EDGE, 0.8)
    ctx.move_to(26, 40)
    ctx.curve_to(26, 60, 38, 62, 38, 48)
    paint(ctx, pal("mist"), EDGE, 0.8)
    ctx.new_path()
    ctx.arc(w / 2, 44, 40, PI * 1.1, PI * 1.9)
    _stroke(ctx, EDGE, 1.2)


# ---- game/1-2: counted picture, chart and their objects ------------------------

# 104 x 198 units on screen (0.5 in a picture at 0.8), two columns of objects: it stands beside a
# chart or a table between the arrows of a 400-unit-wide screen, and within a 270-unit-high one.
@pic("game/1-2/frame1.png", 260, 495, 0.4)
def _pic_frame(ctx, w, h):
    rrect(ctx, 3, 3, w - 6, h - 6, 34)
    paint(ctx, pal("paper"), EDGE, 1.2)
    rrect(ctx, 20, 20, w - 40, h - 40, 24)
    paint(ctx, WHITE, tint(EDGE, 0.3), 0.9)


# 1-2 chart: 3 rows x 4 boxes; row icons in the left column, no wider than they need, so that the
# chart leaves the picture its room on a 400-unit-wide screen. The boxes are 76 px apart: the
# game's cells (70 px at 0.5) cover them with a gap between, so a child sees four cells in a row.
# Box centres (px from the picture's top-left): x 117, 193, 269, 345; y 55, 131, 207. Boxes 64 x 64.
# Shown at 0.55: the boxes are 58 px (32 units) with 70 px (38.5 units) from one to the next.
CHART12 = dict(w=360, h=238, icon_x=43, xs=(106, 176, 246, 316), ys=(49, 119, 189), box=58)


def chart(ctx, layout, extra_col=None):
    w, h = layout["w"], layout["h"]
    rrect(ctx, 6, 6, w - 12, h - 12, 24)
    paint(ctx, pal("chart board"), pal("chart edge"), 1.2)
    bw, bh = layout["box"], layout.get("boxh", layout["box"])
    for y in layout["ys"]:
        rrect(ctx, 16, y - bh / 2 - 3, w - 32, bh + 6, 14)
        paint(ctx, pal("chart row"), None)
        circle(ctx, layout["icon_x"], y, bh * 0.48)
        paint(ctx, WHITE, pal("straw"), 0.8)
        for x in layout["xs"]:
            cell(ctx, x, y, bw, bh, 10)
        if extra_col is not None:
            rrect(ctx, extra_col - bh * 0.45, y - bh * 0.45, bh * 0.9, bh * 0.9, 12)
            paint(ctx, WHITE, pal("straw"), 0.8)


@pic("game/1-2/frame2.png", CHART12["w"], CHART12["h"], 0.55)
def _chart12(ctx, w, h):
    chart(ctx, CHART12)


CHART_ITEMS = ["item1", "item2", "item3", "item4", "item5", "item6", "item7", "item8", "item9", "item10",
               "item11", "item22", "item33", "item44", "item55", "item66",
               "item111", "item222", "item333", "item444", "item555"]
CHART_KINDS = [
    ("apple", {}), ("star", {}), ("fish", {"c": BLUE}), ("flower", {}), ("duck", {}),
    ("car", {}), ("heart", {"c": RED}), ("mushroom", {}), ("leaf", {}), ("balloon", {"c": PURPLE}),
    ("butterfly", {}), ("ball", {"c": ORANGE, "c2": WHITE}), ("strawberry", {}), ("cup", {"c": TEAL}),
    ("umbrella", {}), ("pear", {}),
    ("ladybug", {}), ("boat", {"c": BLUE}), ("kite", {"c": PINK}), ("bell", {}), ("turtle", {}),
]
for _name, (_k, _o) in zip(CHART_ITEMS, CHART_KINDS):
    one("game/1-2/%s.png" % _name, 120, 120, 0.32, _k, **_o)


# ---- game/1-3: single objects -------------------------------------------------

OBJECTS13 = [
    ("item1", "apple", {}), ("item11", "star", {}), ("item111", "ball", {"c": BLUE, "c2": WHITE}),
    ("item2", "fish", {}), ("item22", "duck", {}), ("item222", "flower", {}),
    ("item3", "car", {}), ("item33", "heart", {}), ("item4", "mushroom", {}),
    ("item44", "balloon", {"c": GREEN}), ("item5", "butterfly", {}), ("item55", "strawberry", {}),
]
# 80 px: 32 units where game1-3 and game2-1 show them smallest (0.5 in a line at 0.8). The balloon
# stands only in game6-1's model row (at 0.4, against objects at 0.6), so it is drawn half as large
# again: as tall as the mushrooms it is counted against.
for _name, _k, _o in OBJECTS13:
    _px = 120 if _name == "item44" else 80
    one("game/1-3/%s.png" % _name, _px, _px, 0.5, _k, **_o)


# ---- game/1-4: hands, game1-4's objects, palette frame ---------------------------

for _d in range(1, 6):
    @pic("game/1-4/hand%d.png" % _d, hands.HAND_W, hands.HAND_H, 0.5)
    def _h1(ctx, w, h, d=_d):
        hands.hand(ctx, w, h, d, 1)
for _d in range(1, 5):
    @pic("game/1-4/hand%d%d.png" % (_d, _d), hands.HAND_W, hands.HAND_H, 0.5)
    def _h2(ctx, w, h, d=_d):
        hands.hand(ctx, w, h, d, 2)

# shown at 0.6, 0.6, 0.48 and 0.36: the sizes make them alike on screen
one("game/1-4/item1.png", 120, 120, 0.6, "beachball")
one("game/1-4/item2.png", 120, 120, 0.6, "bear")
one("game/1-4/item3.png", 150, 150, 0.48, "kite")
one("game/1-4/item4.png", 200, 200, 0.36, "drum")


@pic("game/1-4/frame1.png", 960, 300, 0.2)
def _tray(ctx, w, h):
    rrect(ctx, 10, 16, w - 20, h - 26, 70)
    paint(ctx, shade(pal("sand"), 0.9))
    rrect(ctx, 10, 8, w - 20, h - 30, 70)
    paint(ctx, pal("sand"), pal("toffee"), 1.0)
    rrect(ctx, 40, 34, w - 80, h - 82, 50)
    paint(ctx, pal("cream light"), pal("wheat"), 0.8)


# ---- game/1-5: group pictures and the card -------------------------------------

# Five drawings, each its own thing and its own arrangement (positions in a unit box).
GROUP_LAYOUTS = {
    1: {1: [(0.5, 0.5)], 2: [(0.3, 0.3), (0.7, 0.7)], 3: [(0.22, 0.22), (0.5, 0.5), (0.78, 0.78)],
        4: [(0.28, 0.28), (0.72, 0.28), (0.28, 0.72), (0.72, 0.72)],
        5: [(0.22, 0.22), (0.78, 0.22), (0.5, 0.5), (0.22, 0.78), (0.78, 0.78)]},
    2: {1: [(0.5, 0.5)], 2: [(0.27, 0.5), (0.73, 0.5)], 3: [(0.5, 0.27), (0.25, 0.72), (0.75, 0.72)],
        4: [(0.27, 0.27), (0.73, 0.27), (0.27, 0.73), (0.73, 0.73)],
        5: [(0.18, 0.3), (0.5, 0.3), (0.82, 0.3), (0.34, 0.72), (0.66, 0.72)]},
    3: {1: [(0.5, 0.5)], 2: [(0.5, 0.27), (0.5, 0.73)], 3: [(0.18, 0.5), (0.5, 0.5), (0.82, 0.5)],
        4: [(0.15, 0.36), (0.38, 0.64), (0.62, 0.36), (0.85, 0.64)],
        5: [(0.12, 0.62), (0.31, 0.38), (0.5, 0.62), (0.69, 0.38), (0.88, 0.62)]},
    4: {1: [(0.5, 0.5)], 2: [(0.3, 0.62), (0.7, 0.38)], 3: [(0.5, 0.24), (0.23, 0.7), (0.77, 0.7)],
        4: [(0.5, 0.2), (0.8, 0.5), (0.5, 0.8), (0.2, 0.5)],
        5: [(0.5, 0.2), (0.8, 0.42), (0.68, 0.8), (0.32, 0.8), (0.2, 0.42)]},
    5: {1: [(0.5, 0.5)], 2: [(0.32, 0.34), (0.66, 0.68)], 3: [(0.3, 0.28), (0.74, 0.42), (0.36, 0.76)],
        4: [(0.24, 0.3), (0.66, 0.2), (0.76, 0.66), (0.32, 0.76)],
        5: [(0.2, 0.24), (0.62, 0.18), (0.84, 0.56), (0.46, 0.56), (0.2, 0.8)]},
}
GROUP_THINGS = {1: ("apple", {}), 2: ("star", {}), 3: ("fish", {"c": BLUE}),
                4: ("ball", {"c": RED, "c2": YELLOW}), 5: ("duck", {})}
GROUP_SIZE = {1: 0.62, 2: 0.5, 3: 0.38, 4: 0.36, 5: 0.3}


def group(ctx, w, h, d, r, thing=None):
    kind_name, opt = thing or GROUP_THINGS[r]
    pts = GROUP_LAYOUTS[r][d]
    s = min(w, h) * GROUP_SIZE[d] * (0.74 if kind_name == "fish" else 1.0)
    for i, (x, y) in enumerate(pts):
        extra = {}
        if r == 5:
            extra["rot"] = (-0.25, 0.2, -0.1, 0.25, 0.05)[i]
        if r == 3 and kind_name == "fish":
            extra["mirror"] = i % 2 == 1
        objects.draw(ctx, kind_name, w * x, h * y, s, **opt, **extra)


for _d in range(1, 6):
    for _r in range(1, 6):
        # drawn on a 220 grid into 180 px: at 0.55 and 0.6 a group lies inside its 126-unit frame
        @pic("game/1-5/%s.png" % (str(_d) * _r), 180, 180, 0.4)
        @on_grid(220, 220)
        def _g(ctx, w, h, d=_d, r=_r):
            group(ctx, w, h, d, r)


def card(ctx, w, h, c):
    rrect(ctx, 8, 12, w - 16, h - 16, 26)
    paint(ctx, shade(c, 0.85))
    rrect(ctx, 8, 6, w - 16, h - 16, 26)
    paint(ctx, c, shade(c, 0.6))
    rrect(ctx, 20, 18, w - 40, h - 40, 18)
    paint(ctx, WHITE, tint(shade(c, 0.8), 0.3), 0.8)


# The cards are sized so that a row of four (game1-5), a grid of three a side (game2-3) and the
# four balloons (game3-5) fit between the arrows of a 400-unit-wide screen.
@pic("game/1-5/frame1.png", 210, 210, 0.35)
def _card15(ctx, w, h):
    card(ctx, w, h, pal("card blue"))


# ---- game/1-6: repeating rows ---------------------------------------------------

# Its inner line holds a row of six pictures 55 units apart (323 units at 0.4) with a little air.
@pic("game/1-6/frame.png", 880, 190, 0.4)
def _row_frame(ctx, w, h):
    rrect(ctx, 8, 8, w - 16, h - 16, 40)
    paint(ctx, pal("paper"), EDGE, 1.2)
    rrect(ctx, 26, 24, w - 52, h - 48, 28)
    paint(ctx, WHITE, tint(EDGE, 0.3), 0.8)


one("game/1-6/item1.png", 120, 120, 0.4, "apple")
one("game/1-6/item2.png", 120, 120, 0.4, "star")
one("game/1-6/item3.png", 120, 120, 0.4, "fish", c=BLUE)


# ---- game/1-7: the number box --------------------------------------------------

# 46 units at the boxes' 0.4: three boxes and their gaps fit below each panel of a 400-unit-wide
# screen; the box fills its picture, so all of it takes the finger.
@pic("game/1-7/box.png", 115, 115, 0.4)
def _box(ctx, w, h):
    rrect(ctx, 3, 7, w - 6, h - 11, 24)
    paint(ctx, pal("box shade"), EDGE)
    rrect(ctx, 3, 3, w - 6, h - 13, 24)
    paint(ctx, WHITE, EDGE)
    ellipse(ctx, w * 0.36, 18, 22, 5)
    fill_only(ctx, pal("box shine"))


# ---- game/2-2: pattern pieces and frames ----------------------------------------

@pic("game/2-2/1.png", 120, 120, 0.3)
def _tri(ctx, w, h):
    ctx.move_to(w / 2, 12)
    ctx.line_to(w - 10, h - 16)
    ctx.line_to(10, h - 16)
    ctx.close_path()
    ctx.save()
    ctx.set_line_join(1)
    ctx.restore()
    paint(ctx, WHITE, EDGE, 1.3)


@pic("game/2-2/2.png", 120, 120, 0.3)
def _square(ctx, w, h):
    rrect(ctx, 12, 12, w - 24, h - 24, 14)
    paint(ctx, WHITE, EDGE, 1.3)


@pic("game/2-2/3.png", 120, 120, 0.3)
def _circle(ctx, w, h):
    circle(ctx, w / 2, h / 2, w * 0.42)
    paint(ctx, WHITE, EDGE, 1.3)


# Nine cells, 117 px apart (42 units at the frame's 0.36); cells 7 to 9 dashed: the child fills them.
PITCH_ROW = 117


# A narrow rim (ROW_RIM px beyond the outer cells): the strip of nine spans 385 units, which
# leaves it clear of both arrows on a 480-unit-wide screen.
ROW_RIM = 14
ROW_W = 8 * PITCH_ROW + 106 + 2 * ROW_RIM


@pic("game/2-2/frame1.png", ROW_W, 180, 0.36)
def _strip(ctx, w, h):
    light_panel(ctx, 3, 6, w - 6, h - 12, 30)
    for i, x in enumerate(row_centres(9, PITCH_ROW, w / 2)):
        cell(ctx, x, h / 2, 106, 128, 16, dashed=i >= 6)


@pic("game/2-2/frame2.png", 2 * PITCH_ROW + 106 + 2 * ROW_RIM, 180, 0.36)
def _option(ctx, w, h):
    light_panel(ctx, 3, 6, w - 6, h - 12, 30)
    for x in row_centres(3, PITCH_ROW, w / 2):
        cell(ctx, x, h / 2, 106, 128, 16)


# ---- game/2-3: pair cards and divider ------------------------------------------

@pic("game/2-3/frame1.png", 160, 160, 0.3)
@on_grid(200, 200)
def _card23(ctx, w, h):
    card(ctx, w, h, pal("card orange"))


# Tinted black by the level: a thin line (about 1.5 units on screen) that parts the halves
# without walling them off.
@pic("game/2-3/mile.png", 12, 400, 0.3)
def _divider(ctx, w, h):
    rrect(ctx, 3.5, 6, w - 7, h - 12, (w - 7) / 2)
    ctx.set_source_rgba(1, 1, 1, 0.85)
    ctx.fill()


# ---- game/2-4: picture frames ----------------------------------------------------

def photo_frame(ctx, w, h, c, corner):
    rrect(ctx, 3, 3, w - 6, h - 6, 26)
    paint(ctx, c, shade(c, 0.6))
    rrect(ctx, 16, 16, w - 32, h - 32, 16)
    paint(ctx, WHITE, shade(c, 0.75), 0.8)
    for x, y in ((15, 15), (w - 15, 15), (15, h - 15), (w - 15, h - 15)):
        objects.draw(ctx, corner, x, y, 22)


# 126 units at the frames' 0.7: a frame resting half-way down a 270-unit-high screen ends above
# the boxes, and beside the arrows on a 400-unit-wide one.
@pic("game/2-4/a.png", 180, 180, 0.7)
def _frame_a(ctx, w, h):
    photo_frame(ctx, w, h, pal("frame blue"), "star")


@pic("game/2-4/b.png", 180, 180, 0.7)
def _frame_b(ctx, w, h):
    photo_frame(ctx, w, h, pal("frame pink"), "heart")


# ---- game/3-2: 3x3 board and apples ------------------------------------------------

# Cells 132 px apart (47.5 units at 0.36), 124 px square.
PITCH_GRID = 132


def grid_board(ctx, w, h, n):
    light_panel(ctx, 6, 6, w - 12, h - 12, 36)
    for y in row_centres(n, PITCH_GRID, h / 2):
        for x in row_centres(n, PITCH_GRID, w / 2):
            cell(ctx, x, y, 122, 122, 16)


@pic("game/3-2/frame1.png", 3 * PITCH_GRID + 50, 3 * PITCH_GRID + 50, 0.36)
def _board3(ctx, w, h):
    grid_board(ctx, w, h, 3)


one("game/3-2/apple1.png", 130, 130, 0.3, "apple", c=RED)
one("game/3-2/apple2.png", 130, 130, 0.3, "apple", c=pal("leaf green"))
one("game/3-2/apple3.png", 130, 130, 0.3, "apple", c=YELLOW)


# ---- game/3-5: balloon cards -----------------------------------------------------

def balloon_card(ctx, w, h, c):
    c = col(c)
    ctx.move_to(w / 2, h * 0.76)
    ctx.curve_to(w * 0.4, h * 0.84, w * 0.6, h * 0.9, w / 2, h * 0.99)
    _stroke(ctx, pal("steel light"), 1.0)
    ctx.move_to(w / 2 - 10, h * 0.78)
    ctx.line_to(w / 2 + 10, h * 0.78)
    ctx.line_to(w / 2, h * 0.72)
    ctx.close_path()
    paint(ctx, c)
    ellipse(ctx, w / 2, h * 0.38, w * 0.47, h * 0.36)
    paint(ctx, c)
    ellipse(ctx, w / 2, h * 0.36, w * 0.36, h * 0.26)
    fill_only(ctx, tint(c, 0.75))
    shine(ctx, w * 0.2, h * 0.18, w * 0.04, h * 0.06, 0.5, 0.6)


for _i, _c in enumerate((pal("balloon red"), pal("balloon blue"), pal("balloon green"), pal("balloon yellow")), 1):
    @pic("game/3-5/baloon%d.png" % _i, 187, 280, 0.4)
    @on_grid(200, 300)
    def _bc(ctx, w, h, c=_c):
        balloon_card(ctx, w, h, c)


# ---- game/4-2: digits and the 4x4 chart --------------------------------------------

def digit(ctx, w, h, n):
    # white with a dark outline: one look that reads on the tinted number boxes, as their other
    # labels do, and on the light cells of the charts and the tally table. The outline is broad
    # enough to carry the digit on a white cell; the digit is drawn smaller by as much, so the
    # picture keeps its height.
    glyph(ctx, fa(n), w / 2, h / 2, h * 0.72, WHITE, halo=shade(NAVY, 0.8), halo_w=h * 0.135)


for _n in range(1, 6):
    @pic("game/4-2/%d.png" % _n, 150, 150, 0.3)
    def _dg(ctx, w, h, n=_n):
        digit(ctx, w, h, n)

# 4x4 chart: icons left, digits right, each column no wider than it needs.
# Box centres x 148, 246, 344, 442; y 56, 142, 228, 314; boxes 92 x 80; digits at x 530.
CHART42 = dict(w=584, h=370, icon_x=56, xs=(148, 246, 344, 442), ys=(56, 142, 228, 314), box=92, boxh=80)


@pic("game/4-2/frame1.png", CHART42["w"], CHART42["h"], 0.32)
def _chart42(ctx, w, h):
    chart(ctx, CHART42, extra_col=530)


# ---- game/4-3: leaf and apples ---------------------------------------------------

one("game/4-3/barg.png", 180, 180, 0.3, "leaf", c=WHITE, vein=EDGE)
one("game/4-3/apple1.png", 180, 180, 0.3, "apple", c=RED)
one("game/4-3/apple2.png", 180, 180, 0.3, "apple", c=pal("leaf green"))
one("game/4-3/apple3.png", 180, 180, 0.3, "apple", c=YELLOW)


# ---- game/4-4 and game/5-6: pictures of a fixed count ---------------------------------

# Things whose drawing reaches past their unit box (the carrot's leaves), by how much smaller they
# are drawn in a picture of a count, where the cells of the outer things end at the picture's edge.
COUNT_FIT = {"carrot": 0.95}


def count_picture(ctx, w, h, n, kind_name, opt):
    """n things, one or two rows, well apart so each one can be counted."""
    rnd = random.Random(n * 7 + len(kind_name))
    rows = 1 if n <= 3 else 2
    cols = (n + rows - 1) // rows
    s = min(w / cols, h / rows) * 0.98 * COUNT_FIT.get(kind_name, 1.0)
    k = 0
    for rr in range(rows):
        in_row = cols if rr < rows - 1 else n - cols * (rows - 1)
        for cc in range(in_row):
            x = w / 2 + (cc - (in_row - 1) / 2) * (w / cols)
            y = h / 2 + (rr - (rows - 1) / 2) * (h / rows)
            rot = (rnd.random() - 0.5) * 0.3
            objects.draw(ctx, kind_name, x, y, s, rot=rot, **opt)
            k += 1
    assert k == n


# At most 154 units wide at 0.6: each picture stays within its panel between the arrow and the
# screen's middle on a 400-unit-wide screen.
ITEM_W, ITEM_H = 256, 188

COUNTS_44 = [
    ("item1", 4, "carrot", {}), ("item2", 3, "orange", {}), ("item3", 4, "chick", {}),
    ("item4", 4, "flower", {"c": PURPLE}), ("item5", 5, "ladybug", {}),
    ("item11", 4, "strawberry", {}), ("item22", 3, "catface", {}), ("item33", 4, "car", {"c": BLUE}),
    ("item44", 5, "star", {}), ("item55", 4, "snail", {}),
]
for _name, _n, _k, _o in COUNTS_44:
    @pic("game/4-4/%s.png" % _name, ITEM_W, ITEM_H, 0.6)
    @on_grid(300, 220)
    def _c44(ctx, w, h, n=_n, k=_k, o=_o):
        count_picture(ctx, w, h, n, k, o)

COUNTS_56 = [("1", 4, "pear", {}), ("2", 4, "bell", {}), ("3", 6, "egg", {}),
             ("4", 4, "boat", {"c": RED}), ("5", 3, "turtle", {}), ("6", 5, "ball", {"c": GREEN, "c2": WHITE})]
for _name, _n, _k, _o in COUNTS_56:
    @pic("game/5-6/%s.png" % _name, ITEM_W, ITEM_H, 0.6)
    @on_grid(300, 220)
    def _c56(ctx, w, h, n=_n, k=_k, o=_o):
        count_picture(ctx, w, h, n, k, o)


# ---- game/5-1: tally table -------------------------------------------------------

# Four columns 115 px apart (centres x 67.5, 182.5, 297.5, 412.5); header places centred at y 80,
# entry cells at y 215. 192 units wide at 0.4: it leaves the picture its room on a 400-unit-wide screen.
@pic("game/5-1/frame1.png", 480, 300, 0.4)
def _tally(ctx, w, h):
    light_panel(ctx, 6, 6, w - 12, h - 12, 30)
    for x in row_centres(4, 115, w / 2):
        cell(ctx, x, 80, 104, 120, 16)
        cell(ctx, x, 215, 104, 120, 16)
    line(ctx, [(20, 148), (w - 20, 148)], EDGE, 1.0)


# ---- game/5-7: 4x4 board and its pieces ---------------------------------------------

@pic("game/5-7/frame.png", 4 * PITCH_GRID + 50, 4 * PITCH_GRID + 50, 0.29)
def _board4(ctx, w, h):
    grid_board(ctx, w, h, 4)


one("game/5-7/cake.png", 120, 120, 0.28, "cake")
one("game/5-7/watermelon.png", 120, 120, 0.28, "watermelon")
one("game/5-7/star.png", 120, 120, 0.28, "star")
one("game/5-7/gilas.png", 120, 120, 0.28, "cherry")


# ---- game/6-3 and game/6-5: bars -----------------------------------------------------

# Cells 132.5 px apart (53 units at 0.4), 125 px square: the game's squares cover them.
def bar(ctx, w, h, n):
    rrect(ctx, 6, 6, w - 12, h - 12, 30)
    paint(ctx, pal("apricot"), pal("caramel"), 1.2)
    for x in row_centres(n, 132.5, w / 2):
        cell(ctx, x, h / 2, 125, 125, 10)


@pic("game/6-3/frame.png", int(4 * 132.5 + 44), 170, 0.4)
def _bar4(ctx, w, h):
    bar(ctx, w, h, 4)


@pic("game/6-5/frame5.png", int(5 * 132.5 + 44), 170, 0.4)
def _bar5(ctx, w, h):
    bar(ctx, w, h, 5)


# ---- the particle star of the well-done board --------------------------------------

@pic("particles/star.png", 16, 16, 0.5)
def _particle(ctx, w, h):
    import cairo
    g = cairo.RadialGradient(w / 2, h / 2, 0, w / 2, h / 2, w / 2)
    g.add_color_stop_rgba(0, 1, 1, 0.9, 1)
    g.add_color_stop_rgba(1, 1, 0.85, 0.3, 1)
    star_path(ctx, w / 2, h / 2 + 0.6, w * 0.48, 0.48, 5, -PI / 2, 0.25)
    ctx.set_source(g)
    ctx.fill()
