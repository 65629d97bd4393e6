"""Installs the three resource fonts: fonts.py FONTS_JSON OUTDIR.

Each face comes from an installed Debian font package. The Latin digits are mapped
to the font's own Persian digit glyphs (the game writes box labels as "1".."6"), the
family is renamed because the file is a modified version, and the package's licence
is kept beside the font as licenses/<name>.txt.
"""
import json
import re
import os
import subprocess
import sys

from fontTools.ttLib import TTFont

PERSIAN_DIGITS = 0x06F0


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
        note = (f"{target} is {entry['file']} from the Debian package {entry['package']},\n"
                f"modified: Latin digits drawn with the font's Persian digits; family renamed to\n"
                f"\"{entry['family']}\". Its licence follows.\n\n")
        with open(os.path.join(out, "licenses", target.rsplit(".", 1)[0] + ".txt"), "w",
                  encoding="utf-8") as f:
            f.write(note + text)


if __name__ == "__main__":
    main()
