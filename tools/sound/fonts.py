"""Installs the three resource fonts: fonts.py FONTS_JSON OUTDIR.

Each face comes from an installed Debian font package. The Latin digits are mapped
to the font's own Persian digit glyphs (the game writes box labels as "1".."6"), the
family is renamed because the file is a modified version, a descender written above the
baseline is turned below it, and the package's licence is kept beside the font as
licenses/<name>.txt. A face whose line box would cut one of its glyphs is refused.
"""
import json
import re
import os
import subprocess
import sys
import textwrap

from fontTools.ttLib import TTFont

PERSIAN_DIGITS = 0x06F0
USE_TYPO_METRICS = 1 << 7


def packageFile(package, name):
    files = subprocess.run(["dpkg", "-L", package], capture_output=True, text=True,
                           check=True).stdout.split("\n")
    for f in files:
        if os.path.basename(f) == name and os.path.isfile(f):
            return f
    raise SystemExit(f"{name} not found in package {package}; is it installed?")


def remapDigits(font):
    best = font.getBestCmap()
    for i in range(10):
        if PERSIAN_DIGITS + i not in best:
            raise SystemExit("font has no Persian digit U+%04X" % (PERSIAN_DIGITS + i))
    for table in font["cmap"].tables:
        if table.isUnicode():
            for i in range(10):
                table.cmap[0x30 + i] = best[PERSIAN_DIGITS + i]


def mendMetrics(font, target):
    """Gives the face a line box that holds every glyph, above and below the baseline.

    Renderers place the baseline by the ascender and descender: the OS/2 typo pair when the face
    sets USE_TYPO_METRICS, else the hhea pair. A descender is below the baseline, so negative; a
    face that writes it positive (Lemonada's typo descender is +653 while its hhea one is -653)
    gets a box shorter than its letters, and everything under the top of it is cut away.
    Returns whether the face was mended."""
    os2, hhea, head = font["OS/2"], font["hhea"], font["head"]
    mended = os2.sTypoDescender > 0 or hhea.descent > 0
    os2.sTypoDescender = -abs(os2.sTypoDescender)
    hhea.descent = -abs(hhea.descent)
    typo = os2.version >= 4 and os2.fsSelection & USE_TYPO_METRICS
    ascent, descent = (os2.sTypoAscender, os2.sTypoDescender) if typo else (hhea.ascent, hhea.descent)
    if head.yMax > ascent or head.yMin < descent:
        raise SystemExit(f"{target}: its glyphs reach from {head.yMin} to {head.yMax}, outside the line "
                         f"box from {descent} to {ascent} that renderers give it")
    return mended


def rename(font, family):
    names = font["name"]
    style = names.getDebugName(2) or "Regular"
    for rec in list(names.names):
        if rec.nameID in (1, 3, 4, 6, 16, 17, 18, 21, 22):
            names.removeNames(nameID=rec.nameID)
    names.setName(family, 1, 3, 1, 0x409)
    names.setName(style, 2, 3, 1, 0x409)
    names.setName(f"{family} {style}", 4, 3, 1, 0x409)
    names.setName(f"{family} {style}", 3, 3, 1, 0x409)
    names.setName(family.replace(" ", "") + "-" + style.replace(" ", ""), 6, 3, 1, 0x409)


def main():
    table_path, out = sys.argv[1], sys.argv[2]
    with open(table_path, encoding="utf-8") as f:
        fonts = json.load(f)["fonts"]
    os.makedirs(os.path.join(out, "licenses"), exist_ok=True)
    for target, entry in fonts.items():
        source = packageFile(entry["package"], entry["file"])
        font = TTFont(source)
        remapDigits(font)
        mended = mendMetrics(font, target)
        rename(font, entry["family"])
        tmp = os.path.join(out, target + ".tmp")
        font.save(tmp)
        os.replace(tmp, os.path.join(out, target))
        licence = packageFile(entry["package"], "copyright")
        with open(licence, encoding="utf-8", errors="replace") as f:
            text = f.read()
        # Some packages point at the common licence texts instead of quoting them.
        for common in sorted(set(re.findall(r"/usr/share/common-licenses/[A-Za-z0-9.+-]+", text))):
            common = common.rstrip(".")
            if os.path.isfile(common):
                with open(common, encoding="utf-8", errors="replace") as f:
                    text += "\n\n" + f.read()
        changes = (["Latin digits drawn with the font's Persian digits"]
                   + (["its descender, written above the baseline, turned below it"] if mended else [])
                   + [f"family renamed to \"{entry['family']}\""])
        note = textwrap.fill(f"{target} is {entry['file']} from the Debian package {entry['package']}, "
                             f"modified: {'; '.join(changes)}. Its licence follows.", 88) + "\n\n"
        with open(os.path.join(out, "licenses", target.rsplit(".", 1)[0] + ".txt"), "w",
                  encoding="utf-8") as f:
            f.write(note + text)


if __name__ == "__main__":
    main()
