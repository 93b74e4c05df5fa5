#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The kanjiaid developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Cuts the stroke-order face down to the kanji the writing window teaches.

    cut-stroke-face.py FACE WRITING_DATA OUTPUT

FACE is KanjiStrokeOrders (Debian's fonts-kanjistrokeorders, BSD-3-Clause),
which draws each kanji with its strokes numbered; WRITING_DATA the file
make-writing-data.py wrote, whose first field is the kanji. The cut face keeps
the original's names and notices, and no hinting, which the windows draw at
sizes where it does nothing, and the original's time.
"""

import pathlib
import sys

from fontTools import subset


def main():
    face, data, output = (pathlib.Path(a) for a in sys.argv[1:4])
    if not face.is_file():
        sys.exit(f"cut-stroke-face: {face} is missing (Debian package fonts-kanjistrokeorders)")
    kanji = [line.split("\t", 1)[0] for line in data.read_text(encoding="utf-8").splitlines()]
    options = subset.Options()
    options.layout_features = []
    options.drop_tables += ["vhea", "vmtx", "FFTM"]
    options.name_IDs = ["*"]
    options.name_languages = ["*"]
    options.notdef_outline = True
    options.glyph_names = False
    options.hinting = False
    font = subset.load_font(str(face), options)
    font.recalcTimestamp = False  # the original's time: the same bytes from any build
    subsetter = subset.Subsetter(options)
    subsetter.populate(unicodes=[ord(k) for k in kanji])
    subsetter.subset(font)
    missing = [k for k in kanji if ord(k) not in font.getBestCmap()]
    if missing:
        sys.exit(f"cut-stroke-face: {face} draws no {' '.join(missing)}")
    output.parent.mkdir(parents=True, exist_ok=True)
    subset.save_font(font, str(output), options)


if __name__ == "__main__":
    main()
