#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The kanjiaid developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Cuts the faces the program is drawn in down to what a browser needs.

    subset-fonts.py OUTDIR RECORDS

A browser gives Qt no fonts of the system's, so the program carries its own,
made from Debian's: Liberation Sans (the captions' face on Debian), regular
and bold, with the Latin letters, and IPAPGothic in two parts. The first,
built into the program, has the kana, the punctuation and every character of
the records (RECORDS, the C++ source that holds them): all that the windows
show before a student types. The second, which the program fetches once its
first window is drawn, has the rest of the 2,965 kanji of JIS X 0208's first
level, the common ones a student pastes. A kanji in neither is drawn as an
empty box, as is one of the second part pasted before it has arrived.

The cut faces are derived fonts, which both licences forbid to carry the
original's name: they are renamed "kanjiaid Sans", "kanjiaid Gothic" and
"kanjiaid Gothic Extra", with the same metrics. They keep no hinting
instructions, which Qt for the browser never runs (it renders without
hinting), nor the forms and metrics of vertical writing, which the windows
never use, so they draw the same pixels.
"""

import pathlib
import subprocess
import sys

from fontTools import subset


LATIN = [*range(0x20, 0x7F), *range(0xA0, 0x180), *range(0x2000, 0x2070), 0x20AC, 0x2122]
JAPANESE = [*range(0x3000, 0x3100), *range(0xFF00, 0xFFF0), 0x30FB]

# The layout features a shaper applies to horizontal text, the only text the
# windows lay out: the vertical forms and metrics go.
HORIZONTAL = ["ccmp", "locl", "rlig", "calt", "clig", "liga", "kern", "mark", "mkmk"]

# The name records that say what a face is called; the others (copyright,
# licence, designer, version) stay as the original has them.
NAMES = (1, 2, 3, 4, 6, 16, 17, 18, 21, 22)


def first_level_kanji():
    """The kanji of rows 16 to 47 of JIS X 0208, as EUC-JP encodes them."""
    for code in range(0x4E00, 0xA000):
        try:
            encoded = chr(code).encode("euc_jp")
        except UnicodeEncodeError:
            continue
        if len(encoded) == 2 and 0xB0 <= encoded[0] <= 0xCF:
            yield code


def face(family, style):
    """The file of an installed face, as fontconfig lists it."""
    listed = subprocess.run(["fc-list", "-f", "%{file}\n", f":family={family}:style={style}"],
                            check=True, capture_output=True, text=True).stdout.split()
    if not listed:
        sys.exit(f"subset-fonts: no {family} {style} is installed")
    return sorted(listed)[0]


def rename(font, family, style):
    table = font["name"]
    table.names = [record for record in table.names if record.nameID not in NAMES]
    postscript = f"{family}-{style}".replace(" ", "")
    for name_id, text in ((1, family), (2, style), (3, f"{postscript};kanjiaid"),
                          (4, f"{family} {style}" if style != "Regular" else family),
                          (6, postscript)):
        table.setName(text, name_id, 3, 1, 0x409)
        table.setName(text, name_id, 1, 0, 0)


def cut(source, target, codes, family, style):
    options = subset.Options()
    options.layout_features = HORIZONTAL
    options.drop_tables += ["vhea", "vmtx"]
    options.name_IDs = ["*"]
    options.name_languages = ["*"]
    options.notdef_outline = True
    options.glyph_names = False
    options.hinting = False
    font = subset.load_font(source, options)
    subsetter = subset.Subsetter(options)
    subsetter.populate(unicodes=sorted(set(codes)))
    subsetter.subset(font)
    rename(font, family, style)
    subset.save_font(font, str(target), options)


def main():
    outdir = pathlib.Path(sys.argv[1])
    records = pathlib.Path(sys.argv[2]).read_text(encoding="utf-8")
    outdir.mkdir(parents=True, exist_ok=True)
    first = set(LATIN + JAPANESE + [ord(c) for c in records if ord(c) > 0x7F])
    gothic = face("IPAPGothic", "Regular")
    cut(gothic, outdir / "kanjiaid-gothic.ttf", first, "kanjiaid Gothic", "Regular")
    cut(gothic, outdir / "kanjiaid-gothic-extra.ttf", set(first_level_kanji()) - first,
        "kanjiaid Gothic Extra", "Regular")
    for style in ("Regular", "Bold"):
        cut(face("Liberation Sans", style), outdir / f"kanjiaid-sans-{style.lower()}.ttf", LATIN,
            "kanjiaid Sans", style)


if __name__ == "__main__":
    main()
