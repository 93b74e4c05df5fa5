#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The kanjiaid developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Assembles the web release: one folder of static files.

    make-site.py SITE VERSION PROGRAM_DIR

SITE is made anew from the program (PROGRAM_DIR: kanjiaid.js, kanjiaid.wasm,
Qt's qtloader.js, the face the program fetches and the writing window's
resources), the page beside this script, the icons and the page's
translations from translations/. The service worker is given the version
and a checksum of every other file, so that any change to the site reaches a
browser that keeps it offline. Beside each file that compresses,
FILE.br and FILE.gz hold it compressed as small as brotli and zopfli make it, for a server
that sends a compressed file as it is (nginx's brotli_static and
gzip_static, Apache's MultiViews), the same bytes at every build. What a
first visit then transfers is printed, file by file.
"""

import hashlib
import json
import pathlib
import shutil
import subprocess
import sys

import brotli

HERE = pathlib.Path(__file__).resolve().parent
PROJECT = HERE.parent.parent
sys.path.insert(0, str(PROJECT / "translations"))
sys.dont_write_bytecode = True  # no cache of the reader in the source tree
import catalogue  # noqa: E402
# The face of the rarer kanji, which the program fetches once its first
# window is shown.
LATER = "kanjiaid-gothic-extra.ttf"
# What a first visit fetches after the first window: the face, then the
# service worker, which alone asks for the faces' notice.
AFTER_FIRST_WINDOW = {LATER, "sw.js", "fonts.txt"}
# What no first visit fetches: the writing window's stroke data and face,
# fetched when the window first opens, and kept from then on.
ON_USE = ["kanjiaid-writing.rcc"]


def page_catalogues():
    """The finished translations of the page's texts, by language."""
    found = {}
    for language in catalogue.languages():
        texts = {source: text for (context, source), text in catalogue.read(language).items()
                 if context == "page" and isinstance(text, str)}
        if texts:
            found[language] = texts
    return found


# The faces the program carries are cut from Debian's, whose licences go
# with them: the notice says what was changed and how to draw with the
# originals instead, as the IPA Font License asks of a derived font.
FACE_SOURCES = ("fonts-ipafont-gothic", "fonts-liberation2")
FACE_NOTICE = """\
The faces kanjiaid draws with in a browser

kanjiaid.wasm carries "kanjiaid Gothic" and "kanjiaid Sans" (regular and
bold), and kanjiaid-gothic-extra.ttf is "kanjiaid Gothic Extra". They are
derived fonts: "kanjiaid Gothic" and "kanjiaid Gothic Extra" from IPA P Gothic
(ipagp.ttf of Debian's package fonts-ipafont-gothic), cut to the kana, the
punctuation, the characters of kanjiaid's records and, in the second, the
other kanji of JIS X 0208's first level; "kanjiaid Sans" from Liberation Sans
(Debian's package fonts-liberation2), cut to the Latin letters. Their names
were changed, as both licences ask, and their hinting instructions removed;
nothing else was changed. They are licensed under the terms of the originals,
given below.

They are made by packaging/web/subset-fonts.py in kanjiaid's source. To draw
with the original faces instead, have that script write ipagp.ttf,
LiberationSans-Regular.ttf and LiberationSans-Bold.ttf unchanged in place of
the faces it cuts, and build the site again (scripts/web.sh): the program asks
for IPAPGothic and Liberation Sans before its own faces.
"""


def face_notice():
    """The notice of the faces, then the copyright files of their sources."""
    parts = [FACE_NOTICE]
    for package in FACE_SOURCES:
        copyright_file = pathlib.Path("/usr/share/doc", package, "copyright")
        if not copyright_file.is_file():
            sys.exit(f"make-site: {copyright_file} is missing; is {package} installed?")
        parts.append(f"\n{'=' * 72}\n{package}: {copyright_file}\n{'=' * 72}\n\n")
        parts.append(copyright_file.read_text(encoding="utf-8"))
    return "".join(parts)


def fill(text, placeholder, value):
    if placeholder not in text:
        sys.exit(f"make-site: no '{placeholder}' to fill in")
    return text.replace(placeholder, value)


def main():
    site, version, program = pathlib.Path(sys.argv[1]), sys.argv[2], pathlib.Path(sys.argv[3])
    if site.exists():
        shutil.rmtree(site)
    site.mkdir(parents=True)
    for name in ("kanjiaid.js", "kanjiaid.wasm", "qtloader.js", LATER, *ON_USE):
        shutil.copyfile(program / name, site / name)
    for name in ("index.html", "manifest.webmanifest", "texts.js"):
        shutil.copyfile(HERE / name, site / name)
    for size in (48, 256):
        shutil.copyfile(PROJECT / f"packaging/icons/kanjiaid-{size}.png", site / f"kanjiaid-{size}.png")
    page = (HERE / "page.js").read_text(encoding="utf-8")
    table = json.dumps(page_catalogues(), ensure_ascii=False, sort_keys=True)
    page = fill(page, "const catalogues = {}; // filled in by the site's build",
                f"const catalogues = {table};")
    page = fill(page, "const programBytes = 0; // filled in by the site's build",
                f"const programBytes = {(site / 'kanjiaid.wasm').stat().st_size};")
    (site / "page.js").write_text(page, encoding="utf-8")
    (site / "fonts.txt").write_text(face_notice(), encoding="utf-8")

    files = sorted(path.name for path in site.iterdir())
    digest = hashlib.sha256()
    for name in files:
        digest.update(name.encode() + b"\0" + (site / name).read_bytes())
    worker = (HERE / "sw.js").read_text(encoding="utf-8")
    worker = fill(worker, "'@VERSION@'", json.dumps(f"{version}-{digest.hexdigest()[:16]}"))
    worker = fill(worker, "const files = []; // filled in by the site's build",
                  f"const files = {json.dumps([name for name in files if name not in ON_USE])};")
    worker = fill(worker, "const onUse = []; // filled in by the site's build",
                  f"const onUse = {json.dumps(ON_USE)};")
    (site / "sw.js").write_text(worker, encoding="utf-8")
    compress(site)


# What a first visit may cost at most, by the compression a server uses
# (bytes are exact, so this is a check, not a timing): every file the
# service worker keeps from the start, and what comes before the first
# window. The site stops being made past either.
BUDGET = {"brotli": 3_000_000, "gzip": 3_600_000}
BEFORE_FIRST_WINDOW = {"brotli": 2_500_000}


def gzipping(path):
    """zopfli, started on the file: what any gzip reads, some 4 % smaller than
    gzip -9 makes it, and the same bytes every time. Five iterations give
    within a thousandth of what fifteen give, in less than half the time."""
    zopfli = shutil.which("zopfli")
    if zopfli is None:
        sys.exit("make-site: zopfli is missing (Debian's package zopfli)")
    return subprocess.Popen([zopfli, "--gzip", "--i5", "-c", str(path)],
                            stdout=subprocess.PIPE)


def compress(site):
    """Writes FILE.br and FILE.gz beside each file but the pictures, which
    are compressed already, and prints what each costs a first visit. The
    files are gzipped in zopfli's processes while brotli runs here."""
    paths = sorted(site.iterdir())
    gzipped = {path: gzipping(path) for path in paths if path.suffix != ".png"}
    rows = []
    for path in paths:
        data = path.read_bytes()
        if path not in gzipped:
            rows.append((path.name, len(data), len(data), len(data)))
            continue
        brotli_body = brotli.compress(data, quality=11)
        gzip_body = gzipped[path].communicate()[0]
        if gzipped[path].returncode != 0:
            sys.exit(f"make-site: zopfli failed on {path.name}")
        packed = {".br": brotli_body, ".gz": gzip_body}
        for suffix, body in packed.items():
            path.with_name(path.name + suffix).write_bytes(body)
        rows.append((path.name, len(data), len(packed[".gz"]), len(packed[".br"])))
    def summed(label, chosen):
        return (label, *(sum(column) for column in list(zip(*chosen))[1:]))
    visit = [row for row in rows if row[0] not in ON_USE]
    first = summed("before the first window", [row for row in visit if row[0] not in AFTER_FIRST_WINDOW])
    total = summed("a first visit, in all", visit)
    later = summed("when writing first opens", [row for row in rows if row[0] in ON_USE])
    print(f"   {'file':<28} {'bytes':>10} {'gzip':>10} {'brotli':>10}")
    for row in rows + [first, total, later]:
        print(f"   {row[0]:<28} {row[1]:>10} {row[2]:>10} {row[3]:>10}")
    column = {"gzip": 2, "brotli": 3}
    for what, sums, budget in (("a first visit", total, BUDGET),
                               ("the first window", first, BEFORE_FIRST_WINDOW)):
        for name, most in budget.items():
            if sums[column[name]] > most:
                sys.exit(f"make-site: {what} costs {sums[column[name]]} bytes with {name}, "
                         f"over the budget of {most}")


if __name__ == "__main__":
    main()
