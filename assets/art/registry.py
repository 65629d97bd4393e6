"""Every picture of the game, by resource path: its size at @1x and how to draw it."""

PICTURES = {}


def pic(path, w, h, scale=1.0):
    """Register a drawing. w, h: pixels at @1x (content units before the game's
    scale). scale: the scale the game mostly shows it at, so that outlines come
    out the same weight on screen for every picture."""
    def reg(fn):
        if path in PICTURES:
            raise ValueError("picture registered twice: " + path)
        PICTURES[path] = (int(w), int(h), float(scale), fn)
        return fn
    return reg


def load_all():
    import shell, backgrounds, game_pictures, lessons  # noqa: F401  (they register)
    return PICTURES
