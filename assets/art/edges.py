"""Finds drawings cut by their own canvas.

A drawing that lies inside its canvas leaves the outermost rows and columns clear but for the soft
edge of its outline. A long run of opaque pixels along one of them means the canvas cut the
drawing off there: a head, a handle or a star tip is missing on screen. Pictures registered to
bleed (backgrounds, full-bleed strips) are meant to run off their edges and are not looked at.

Run as a program it checks a built resource folder:
    edges.py RESDIR            every registered picture and its @2x and @4x variants
    edges.py RESDIR PATH...    only these files (paths inside RESDIR)
and exits with 1, naming each cut file, when one is cut.
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import registry  # noqa: E402

# An edge pixel at least this opaque belongs to the drawing itself, not to its outline's soft edge.
OPAQUE = 128
# A run this long at @1x (k times as long at @kx) is a cut, not an outline grazing the edge.
RUN_PX = 3

EDGES = ("top", "bottom", "left", "right")


def longest_run(values):
    best = cur = 0
    for a in values:
        cur = cur + 1 if a >= OPAQUE else 0
        if cur > best:
            best = cur
    return best


def cut_edges(top, bottom, left, right, k=1):
    """The edges, by name, along which the alpha values given hold a cut, with its length."""
    found = []
    for name, values in zip(EDGES, (top, bottom, left, right)):
        run = longest_run(values)
        if run >= RUN_PX * k:
            found.append((name, run))
    return found


def surface_cuts(surf, k=1):
    """cut_edges() of a cairo ARGB32 surface (alpha is the fourth byte of each pixel)."""
    surf.flush()
    w, h, stride = surf.get_width(), surf.get_height(), surf.get_stride()
    data = bytes(surf.get_data())
    return cut_edges(data[3:w * 4:4], data[(h - 1) * stride + 3:(h - 1) * stride + w * 4:4],
                     data[3::stride][:h], data[(w - 1) * 4 + 3::stride][:h], k)


def file_cuts(path, k=1):
    """cut_edges() of a picture file; a picture without alpha is opaque to its edges."""
    from PIL import Image
    with Image.open(path) as img:
        img = img.convert("RGBA")
        w, h = img.size
        a = img.getchannel("A").tobytes()
    return cut_edges(a[0:w], a[(h - 1) * w:h * w], a[0::w][:h], a[w - 1::w][:h], k)


def variant_scale(path):
    stem = os.path.splitext(path)[0]
    for k in (2, 4):
        if stem.endswith("@%dx" % k):
            return k
    return 1


def base_path(path):
    stem, ext = os.path.splitext(path)
    for suffix in ("@2x", "@4x"):
        if stem.endswith(suffix):
            return stem[:-len(suffix)] + ext
    return path


def describe(path, cuts):
    where = ", ".join("%s (%d opaque pixels in a row)" % c for c in cuts)
    return ("%s: the drawing is cut by its canvas along the %s; draw it inside its canvas, or register "
            "it with bleed=True if it is meant to run off its edges" % (path, where))


def check(res, paths=None):
    """Messages for every cut picture among paths (relative to res), or among every registered
    picture and its variants when paths is None."""
    pics = registry.load_all()
    if paths is None:
        paths = []
        for p in sorted(pics):
            stem, ext = os.path.splitext(p)
            paths += [p, stem + "@2x" + ext, stem + "@4x" + ext]
    problems = []
    for p in paths:
        if base_path(p) in registry.BLEEDING:
            continue
        full = os.path.join(res, p)
        if not os.path.isfile(full):
            problems.append("%s: missing" % p)
            continue
        cuts = file_cuts(full, variant_scale(p))
        if cuts:
            problems.append(describe(p, cuts))
    return problems


def main():
    if len(sys.argv) < 2:
        sys.exit("usage: edges.py RESDIR [PATH...]")
    problems = check(sys.argv[1], sys.argv[2:] or None)
    for m in problems:
        print("art: " + m, file=sys.stderr)
    if problems:
        sys.exit(1)
    print("art: every drawing lies inside its canvas")


if __name__ == "__main__":
    main()
