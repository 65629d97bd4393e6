"""The art build refuses a drawing cut by its own canvas: the built pictures pass its check, and
made-up pictures cut along each edge are refused by name, by the check and by the build itself.

usage: edges_test.py RESDIR
"""
import os
import subprocess
import sys
import tempfile
import unittest

import cairo

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
ART = os.path.join(ROOT, "assets", "art")
sys.path.insert(0, ART)
import build  # noqa: E402
import registry  # noqa: E402

RES = None


def check(res, *paths):
    return subprocess.run([sys.executable, os.path.join(ART, "edges.py"), res, *paths],
                          capture_output=True, text=True)


def disc(ctx, w, h, cx, cy, r):
    """A filled disc with an outline, as the drawings are made."""
    ctx.arc(cx, cy, r, 0, 6.2832)
    ctx.set_source_rgb(0.9, 0.3, 0.2)
    ctx.fill_preserve()
    ctx.set_source_rgb(0.5, 0.1, 0.1)
    ctx.set_line_width(2)
    ctx.stroke()


def write_png(path, w, h, draw):
    surf = cairo.ImageSurface(cairo.FORMAT_ARGB32, w, h)
    draw(cairo.Context(surf), w, h)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    surf.write_to_png(path)


# A 60 x 40 disc pushed past one edge of its canvas, or kept inside it.
CUT = {
    "top": lambda c, w, h: disc(c, w, h, w / 2, 12, 16),
    "bottom": lambda c, w, h: disc(c, w, h, w / 2, h - 12, 16),
    "left": lambda c, w, h: disc(c, w, h, 10, h / 2, 16),
    "right": lambda c, w, h: disc(c, w, h, w - 10, h / 2, 16),
}
WHOLE = lambda c, w, h: disc(c, w, h, w / 2, h / 2, 16)  # noqa: E731


class BuiltPictures(unittest.TestCase):
    def test_every_built_picture_lies_inside_its_canvas(self):
        self.assertTrue(os.path.isdir(RES), "no built resource folder at %s" % RES)
        r = check(RES)
        self.assertEqual(r.returncode, 0, r.stderr)


class MadeUpPictures(unittest.TestCase):
    def test_a_picture_cut_along_an_edge_is_refused_by_name(self):
        with tempfile.TemporaryDirectory() as res:
            for edge, draw in CUT.items():
                for suffix, k in (("", 1), ("@4x", 4)):
                    with self.subTest(edge=edge, variant=suffix or "@1x"):
                        rel = "game/9-9/cut%s.png" % suffix
                        write_png(os.path.join(res, rel), 60 * k, 40 * k,
                                  lambda c, w, h: (c.scale(k, k), draw(c, w / k, h / k)))
                        r = check(res, rel)
                        self.assertEqual(r.returncode, 1)
                        self.assertIn(rel + ": the drawing is cut by its canvas along the " + edge, r.stderr)

    def test_a_whole_drawing_and_a_bleeding_background_pass(self):
        with tempfile.TemporaryDirectory() as res:
            write_png(os.path.join(res, "game/9-9/whole.png"), 60, 40, WHOLE)
            # a background is registered to run off its edges: opaque to them all
            write_png(os.path.join(res, "main/mainmenu/home.png"), 48, 36,
                      lambda c, w, h: (c.set_source_rgb(0.5, 0.8, 1), c.paint()))
            r = check(res, "game/9-9/whole.png", "main/mainmenu/home.png")
            self.assertEqual(r.returncode, 0, r.stderr)

    def test_the_build_names_a_cut_drawing_and_lets_a_bleeding_one_be(self):
        registry.load_all()
        registry.pic("game/9-9/cut_by_build.png", 60, 40)(CUT["top"])
        registry.pic("game/9-9/bleeds.png", 60, 40, bleed=True)(CUT["top"])
        with tempfile.TemporaryDirectory() as out:
            for k, suffix in build.VARIANTS:
                problem = build.render((out, "game/9-9/cut_by_build.png", k, suffix))
                self.assertIsNotNone(problem)
                self.assertIn("game/9-9/cut_by_build%s.png: the drawing is cut by its canvas along the top" % suffix,
                              problem)
                self.assertIsNone(build.render((out, "game/9-9/bleeds.png", k, suffix)))


if __name__ == "__main__":
    RES = sys.argv.pop(1) if len(sys.argv) > 1 else os.path.join(ROOT, "build", "resources")
    unittest.main(verbosity=2)
