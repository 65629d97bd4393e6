"""Level and lesson backgrounds (480 x 360 at @1x)."""
from registry import pic
import scenery

SCENES = {
    "background/a4.jpg": scenery.a4,
    "background/a3.jpg": scenery.a3,
    "background/game1.jpg": scenery.game1,
    "background/a2.jpg": scenery.a2,
    "education/background/jangal.jpg": scenery.jangal,
    "education/background/darya.jpg": scenery.darya,
    "education/background/mazrae.jpg": scenery.mazrae,
    "education/background/chamanzar.jpg": scenery.chamanzar,
}


def _register(path, fn):
    @pic(path, 480, 360, 1.0, bleed=True)
    def _bg(ctx, w, h):
        fn(ctx, w, h)


for _p, _f in SCENES.items():
    _register(_p, _f)
