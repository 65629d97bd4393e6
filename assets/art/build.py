"""Renders every picture at @1x, @2x and @4x into the resource folder."""
import os
import sys
import cairo
from multiprocessing import Pool

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import style  # noqa: E402
import registry  # noqa: E402
import edges  # noqa: E402

VARIANTS = ((1, ""), (2, "@2x"), (4, "@4x"))
# Outline weight on screen, in content units.
OUTLINE_UNITS = 1.3


def variant_path(out, path, suffix):
    base, ext = os.path.splitext(path)
    return os.path.join(out, base + suffix + ext)


def margins(w, h, scale, fn):
    """Empty columns and rows on each side of a drawing at @1x: left, top, right, bottom."""
    surf = cairo.ImageSurface(cairo.FORMAT_ARGB32, w, h)
    ctx = cairo.Context(surf)
    style.set_outline(OUTLINE_UNITS / scale)
    fn(ctx, w, h)
    surf.flush()
    stride, data = surf.get_stride(), surf.get_data()
    alpha = [[data[y * stride + x * 4 + 3] > 8 for x in range(w)] for y in range(h)]
    cols = [any(alpha[y][x] for y in range(h)) for x in range(w)]
    rows = [any(r) for r in alpha]
    if not any(cols):
        return 0, 0, 0, 0
    left = cols.index(True)
    right = cols[::-1].index(True)
    top = rows.index(True)
    bottom = rows[::-1].index(True)
    return left, top, right, bottom


def trim_amounts(w, h, scale, fn):
    """Pixels cut from each of left and right, and from each of top and bottom (one kept for
    the outline's soft edge)."""
    left, top, right, bottom = margins(w, h, scale, fn)
    return max(0, min(left, right) - 1), max(0, min(top, bottom) - 1)


def size_of(path):
    w, h, scale, fn, trim = registry.PICTURES[path]
    cx = cy = 0
    if registry.trimmed(path, trim) and not path.lower().endswith(".jpg"):
        cx, cy = trim_amounts(w, h, scale, fn)
    return w, h, cx, cy


def render(task):
    out, path, k, suffix = task
    _, _, scale, fn, _ = registry.PICTURES[path]
    w, h, cx, cy = size_of(path)
    jpg = path.lower().endswith(".jpg")
    surf = cairo.ImageSurface(cairo.FORMAT_ARGB32, (w - 2 * cx) * k, (h - 2 * cy) * k)
    ctx = cairo.Context(surf)
    ctx.set_antialias(cairo.ANTIALIAS_BEST)
    if jpg:
        ctx.set_source_rgb(1, 1, 1)
        ctx.paint()
    ctx.scale(k, k)
    ctx.translate(-cx, -cy)
    style.set_outline(OUTLINE_UNITS / scale * k)
    fn(ctx, w, h)
    surf.flush()
    cuts = [] if path in registry.BLEEDING else edges.surface_cuts(surf, k)
    dest = variant_path(out, path, suffix)
    os.makedirs(os.path.dirname(dest), exist_ok=True)
    tmp = dest + ".part"
    if jpg:
        from PIL import Image
        img = Image.frombuffer("RGBA", ((w - 2 * cx) * k, (h - 2 * cy) * k), bytes(surf.get_data()), "raw", "BGRA",
                               surf.get_stride(), 1)
        img.convert("RGB").save(tmp, "JPEG", quality=90, optimize=True)
    else:
        surf.write_to_png(tmp)
    os.replace(tmp, dest)
    return edges.describe(os.path.relpath(dest, out), cuts) if cuts else None


# The drawings of the levels take their colours from the palette alone.
LEVEL_ART = ("game_pictures.py", "objects.py", "hands.py")


def check_palette():
    here = os.path.dirname(os.path.abspath(__file__))
    for name in LEVEL_ART:
        with open(os.path.join(here, name), encoding="utf-8") as f:
            for n, text in enumerate(f, 1):
                if 'rgb("#' in text:
                    sys.exit("%s:%d: a colour outside palette.json; name it there and use pal()" % (name, n))


def main():
    check_palette()
    out = sys.argv[1]
    only = sys.argv[2:]  # optional path prefixes, for quick looks while drawing
    pics = registry.load_all()
    tasks = []
    for path, (w, h, _, _, _) in pics.items():
        if only and not any(path.startswith(p) for p in only):
            continue
        for k, suffix in VARIANTS:
            tasks.append((w * h * k * k, (out, path, k, suffix)))
    tasks.sort(key=lambda t: -t[0])
    cut = []
    with Pool(os.cpu_count() or 4) as pool:
        for problem in pool.imap_unordered(render, [t for _, t in tasks], chunksize=1):
            if problem:
                cut.append(problem)
    # A drawing cut by its canvas shows on screen with a piece missing: the build stops on it.
    if cut:
        for m in sorted(cut):
            print("art: " + m, file=sys.stderr)
        sys.exit("art: %d files cut by their canvas" % len(cut))
    print("art: %d pictures, %d files" % (len(tasks) // 3, len(tasks)))


if __name__ == "__main__":
    main()
