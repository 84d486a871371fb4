#!/usr/bin/python3
"""Cuts fonts down to the characters in assets/glyphs.txt (Debian's fontTools).

subset_fonts.py GLYPHS OUT_DIR FONT... writes OUT_DIR/<font's file name> for each FONT, without hinting
(the game draws its text large) and with the default layout features (kerning and the like). Fails
when a font lacks one of the characters, so no text falls back to another face unnoticed.
"""
import os
import sys

from fontTools import subset
from fontTools.ttLib import TTFont


def code_points(path):
    out = set()
    with open(path, encoding='utf-8') as fh:
        for line in fh:
            line = line.split('#', 1)[0].strip()
            if not line:
                continue
            lo, _, hi = line.upper().removeprefix('U+').partition('-')
            out.update(range(int(lo, 16), int(hi or lo, 16) + 1))
    return out


def main(glyphs, out_dir, fonts):
    wanted = code_points(glyphs)
    os.makedirs(out_dir, exist_ok=True)
    options = subset.Options()
    options.hinting = False
    options.desubroutinize = True  # a little larger raw, smaller compressed
    options.name_IDs = ['*']  # the licence and the names stay
    options.name_languages = ['*']
    options.notdef_outline = True
    for font_path in fonts:
        font = TTFont(font_path)
        missing = sorted(c for c in wanted if c not in font.getBestCmap())
        if missing:
            sys.exit('%s lacks %s' % (font_path, ' '.join('U+%04X' % c for c in missing)))
        cutter = subset.Subsetter(options)
        cutter.populate(unicodes=wanted)
        cutter.subset(font)
        out = os.path.join(out_dir, os.path.basename(font_path))
        font.save(out + '.tmp')
        os.replace(out + '.tmp', out)


if __name__ == '__main__':
    if len(sys.argv) < 4:
        sys.exit('usage: subset_fonts.py GLYPHS OUT_DIR FONT...')
    main(sys.argv[1], sys.argv[2], sys.argv[3:])
