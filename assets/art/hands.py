"""Hands showing 1 to 5 raised fingers, on a small card.

Raised fingers are long, spread apart and carry a nail, so each one can be
counted; folded fingers are only short knuckles on the palm's top edge."""
import math
from style import (paint, rrect, ellipse, fill_only, shade, tint, SKIN, CREAM, BLUE)

# A hand card's size in pixels: two hands side by side, each over a panel of a 400-unit-wide
# screen at 0.65, stay clear of the arrow.
HAND_W, HAND_H = 114, 165
HAND_FIT = 0.7

# finger: (base x, base y, angle in degrees from upright, length, width)
FINGERS = {
    "little": (56, 112, -16, 48, 17),
    "ring": (75, 106, -6, 60, 18),
    "middle": (95, 104, 3, 66, 19),
    "index": (115, 108, 13, 60, 18),
}
ORDER = ("index", "middle", "ring", "little")

# which fingers are up, per drawing and count
POSES = {
    1: {1: ("index",), 2: ("index", "middle"), 3: ("index", "middle", "ring"),
        4: ("index", "middle", "ring", "little"), 5: ("thumb", "index", "middle", "ring", "little")},
    2: {1: ("thumb",), 2: ("thumb", "index"), 3: ("thumb", "index", "middle"),
        4: ("index", "middle", "ring", "little")},
}


def _finger(ctx, bx, by, ang, length, width, skin, up):
    ctx.save()
    ctx.translate(bx, by)
    ctx.rotate(math.radians(ang))
    if up:
        rrect(ctx, -width / 2, -length, width, length + 14, width / 2)
        paint(ctx, skin)
        ellipse(ctx, 0, -length + width * 0.55, width * 0.28, width * 0.34)
        fill_only(ctx, tint(skin, 0.55))
    else:
        # curled into the palm: a pad inside the palm's outline, never above it
        rrect(ctx, -width / 2 + 1, 2, width - 2, 22, (width - 2) / 2)
        paint(ctx, shade(skin, 0.9), shade(skin, 0.75), 0.8)
    ctx.restore()


def hand(ctx, w, h, count, drawing):
    up = POSES[drawing][count]
    # both drawings of a count share one look: only the pose and the side differ
    skin, card, sleeve = SKIN, CREAM, BLUE
    rrect(ctx, 3, 3, w - 6, h - 6, 18)
    paint(ctx, card, shade(card, 0.78))
    ctx.save()
    # the second drawing is a left hand
    if drawing == 2:
        ctx.translate(w, 0)
        ctx.scale(-1, 1)
    # the hand is drawn on a 170 x 210 grid, where it spans x 0 to 145 with the thumb out (35 to
    # 142 without) and y 36 to 206 (fingertips to cuff), scaled to fill the card
    k = HAND_FIT
    left, right = (0, 145) if "thumb" in up else (35, 142)
    ctx.translate((w - (right + left) * k) / 2, (h - 170 * k) / 2 - 36 * k)
    ctx.scale(k, k)
    for name in ORDER:
        if name in up:
            _finger(ctx, *FINGERS[name], skin, True)
    if "thumb" in up:
        _finger(ctx, 50, 150, -58, 48, 21, skin, True)
    rrect(ctx, 44, 104, 84, 84, 30)
    paint(ctx, skin)
    for name in ORDER:
        if name not in up:
            bx, by, ang, _, width = FINGERS[name]
            _finger(ctx, bx, by + 6, ang * 0.3, 0, width, skin, False)
    if "thumb" not in up:
        ctx.save()
        ctx.translate(74, 146)
        ctx.rotate(math.radians(-20))
        rrect(ctx, -28, -10, 56, 20, 10)
        paint(ctx, shade(skin, 0.93), shade(skin))
        ctx.restore()
    rrect(ctx, 48, 182, 76, 24, 8)
    paint(ctx, sleeve)
    ctx.restore()
