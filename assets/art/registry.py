"""Every picture of the game, by resource path: its size at @1x and how to draw it."""

PICTURES = {}
# Pictures meant to run off their edges (backgrounds and full-bleed strips): the build lets their
# drawing touch the canvas; every other drawing must lie inside it.
BLEEDING = set()


def pic(path, w, h, scale=1.0, trim=False, bleed=False):
    """Register a drawing. w, h: pixels at @1x (content units before the game's
    scale). scale: the scale the game mostly shows it at, so that outlines come
    out the same weight on screen for every picture. trim: the picture is cut
    down to its drawing, evenly on opposite sides so that the drawing keeps its
    centre, leaving no empty margin to lie over its neighbours on screen. bleed: the
    drawing is meant to run off its canvas's edges."""
    def reg(fn):
        if path in PICTURES:
            raise ValueError("picture registered twice: " + path)
        PICTURES[path] = (int(w), int(h), float(scale), fn, bool(trim))
        if bleed:
            BLEEDING.add(path)
        return fn
    return reg


# Pictures of these folders are trimmed whatever their registration says: things to count, set on
# screen by their centres. Pictures a child taps or drags keep their margins as a finger's room.
TRIMMED_FOLDERS = ("education/items/", "game/1-2/item", "game/1-4/item", "game/1-5/", "game/1-6/item", "game/4-4/",
                   "game/5-6/", "game/4-2/")
TRIMMED = ("game/1-3/item44.png",)
UNTRIMMED = ("education/items/apple1.png", "education/items/golabi.png", "education/items/gilas.png",
             "education/items/frame1.png", "education/items/sabad.png", "game/1-5/frame1.png",
             "game/4-2/frame1.png")


def trimmed(path, trim):
    return trim or path in TRIMMED or (path.startswith(TRIMMED_FOLDERS) and path not in UNTRIMMED)


def load_all():
    import shell, backgrounds, game_pictures, lessons  # noqa: F401  (they register)
    return PICTURES
