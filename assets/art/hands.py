"""Hands showing 1 to 5 raised fingers, on a small card.

Raised fingers are long, spread apart and carry a nail, so each one can be
counted; folded fingers are only short knuckles on the palm's top edge."""
import math
from style import (paint, rrect, ellipse, fill_only, shade, tint, SKIN, CREAM, BLUE)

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
    rrect(ctx, 4, 4, w - 8, h - 8, 22)
    paint(ctx, card, shade(card, 0.78))
    ctx.save()
    # the second drawing is a left hand
    if drawing == 2:
        ctx.translate(w, 0)
        ctx.scale(-1, 1)
    ctx.translate((w - 170) / 2, (h - 210) / 2)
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
