"""Lays every @1x picture out with its path on a few large pages."""
import os
import sys
import cairo

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import registry  # noqa: E402

COLS, ROWS, CELL, LABEL = 6, 5, 220, 30


def load(path):
    if path.lower().endswith(".png"):
        return cairo.ImageSurface.create_from_png(path)
    from PIL import Image
    img = Image.open(path).convert("RGBA")
    data = bytearray(img.tobytes("raw", "BGRa"))
    return cairo.ImageSurface.create_for_data(data, cairo.FORMAT_ARGB32, img.width, img.height, img.width * 4)


def checker(ctx, x, y, w, h):
    ctx.set_source_rgb(0.86, 0.86, 0.9)
    ctx.rectangle(x, y, w, h)
    ctx.fill()
    ctx.set_source_rgb(0.8, 0.8, 0.85)
    s = 10
    for i in range(int(w // s)):
        for j in range(int(h // s)):
            if (i + j) % 2:
                ctx.rectangle(x + i * s, y + j * s, s, s)
    ctx.fill()


def main():
    res, outdir = sys.argv[1], sys.argv[2]
    prefixes = sys.argv[3:]
    os.makedirs(outdir, exist_ok=True)
    paths = sorted(registry.load_all())
    if prefixes:
        paths = [p for p in paths if any(p.startswith(x) for x in prefixes)]
    per = COLS * ROWS
    for page in range((len(paths) + per - 1) // per):
        surf = cairo.ImageSurface(cairo.FORMAT_RGB24, COLS * CELL, ROWS * (CELL + LABEL))
        ctx = cairo.Context(surf)
        ctx.set_source_rgb(1, 1, 1)
        ctx.paint()
        for i, p in enumerate(paths[page * per:(page + 1) * per]):
            cx, cy = (i % COLS) * CELL, (i // COLS) * (CELL + LABEL)
            checker(ctx, cx + 4, cy + 4, CELL - 8, CELL - 8)
            img = load(os.path.join(res, p))
            k = min((CELL - 12) / img.get_width(), (CELL - 12) / img.get_height())
            ctx.save()
            ctx.translate(cx + CELL / 2 - img.get_width() * k / 2, cy + CELL / 2 - img.get_height() * k / 2)
            ctx.scale(k, k)
            ctx.set_source_surface(img, 0, 0)
            ctx.paint()
            ctx.restore()
            ctx.set_source_rgb(0, 0, 0)
            ctx.select_font_face("DejaVu Sans")
            ctx.set_font_size(11)
            ctx.move_to(cx + 4, cy + CELL + 12)
            ctx.show_text(p[-36:])
            ctx.move_to(cx + 4, cy + CELL + 25)
            ctx.set_source_rgb(0.4, 0.4, 0.4)
            ctx.show_text("%dx%d" % (img.get_width(), img.get_height()))
        surf.write_to_png(os.path.join(outdir, "sheet-%02d.png" % (page + 1)))
    print("contact sheet: %d pictures on %d pages in %s" % (len(paths), (len(paths) + per - 1) // per, outdir))


if __name__ == "__main__":
    main()
