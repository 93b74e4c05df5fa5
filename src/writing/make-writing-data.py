#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The kanjiaid developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Prepares what the writing window knows of each kanji of the records.

    make-writing-data.py OUTPUT RECORDS

RECORDS is the C++ source that holds the built-in records; every distinct
kanji of theirs gets one line in OUTPUT, in the order of its first record:

    KANJI <tab> STROKES <tab> RADICAL <tab> FORM <tab> GRADE <tab> FREQUENCY
          <tab> X1,Y1,X2,Y2 <space> X1,Y1,X2,Y2 ...

STROKES, RADICAL (the classical radical's number), GRADE and FREQUENCY come
from KANJIDIC2 (Debian's kanjidic-xml), 0 where it has none (its old JLPT
level is left out: the windows show the records' level); FORM is the radical's own character. The strokes, in
writing order, are each stroke's start and end on a 0..255 square whose y
grows downwards, from KanjiVG as Debian's python3-kanjidraw carries it (its
data file only). The build stops when a kanji of the records is missing from
either source.
"""

import gzip
import json
import pathlib
import re
import sys
import unicodedata
import xml.etree.ElementTree as ElementTree

STROKES = pathlib.Path("/usr/lib/python3/dist-packages/kanjidraw/data.json")
KANJIDIC = pathlib.Path("/usr/share/edict/kanjidic2.xml.gz")


def need(path, package):
    if not path.is_file():
        sys.exit(f"make-writing-data: {path} is missing (Debian package {package})")
    return path


def record_kanji(source):
    """The records' kanji, each once, in record order."""
    seen = []
    for kanji in re.findall(r'u" \d+,([^,]),', source):
        if kanji not in seen:
            seen.append(kanji)
    if not seen:
        sys.exit("make-writing-data: no records found")
    return seen


def strokes_of(wanted):
    # The file groups the characters by their number of strokes.
    by_count = json.loads(need(STROKES, "python3-kanjidraw").read_text(encoding="utf-8"))
    found = {}
    for group in by_count.values():
        for kanji, strokes in group.items():
            if kanji in wanted:
                found[kanji] = strokes
    return found


def facts_of(wanted):
    found = {}
    with gzip.open(need(KANJIDIC, "kanjidic-xml")) as stream:
        for _, element in ElementTree.iterparse(stream):
            if element.tag != "character":
                continue
            kanji = element.findtext("literal")
            if kanji in wanted:
                misc = element.find("misc")
                radical = element.find("radical/rad_value[@rad_type='classical']")
                number = int(radical.text)
                found[kanji] = (
                    int(misc.findtext("stroke_count")),  # the first is the usual count
                    number,
                    unicodedata.normalize("NFKC", chr(0x2F00 + number - 1)),
                    int(misc.findtext("grade") or 0),
                    int(misc.findtext("freq") or 0),
                )
            element.clear()
    return found


def main():
    output, records = pathlib.Path(sys.argv[1]), pathlib.Path(sys.argv[2])
    kanji = record_kanji(records.read_text(encoding="utf-8"))
    strokes, facts = strokes_of(set(kanji)), facts_of(set(kanji))
    missing = [k for k in kanji if k not in strokes or k not in facts]
    if missing:
        sys.exit(f"make-writing-data: no strokes or facts for {' '.join(missing)}")
    lines = []
    for k in kanji:
        shape = " ".join(",".join(str(v) for v in stroke) for stroke in strokes[k])
        lines.append("\t".join([k, *map(str, facts[k]), shape]))
    output.parent.mkdir(parents=True, exist_ok=True)
    output.write_text("\n".join(lines) + "\n", encoding="utf-8")


if __name__ == "__main__":
    main()
