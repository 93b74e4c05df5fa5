#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The kanjiaid developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Reads the program's catalogues (Qt Linguist's .ts files, beside this one).

The one reader of them outside Qt's own tools: the site's build takes the
page's texts from it, and the walks the texts they expect.

    catalogue.py LANGUAGE     prints the catalogue as JSON, one key a text,
                              "CONTEXT|SOURCE": its finished translation, or
                              the list of its plural forms

A text without a finished translation is left out.
"""

import json
import pathlib
import sys
import xml.etree.ElementTree as ElementTree

HERE = pathlib.Path(__file__).resolve().parent


def path(language):
    return HERE / f"kanjiaid_{language}.ts"


def languages():
    """The languages there is a catalogue of."""
    return sorted(ts.stem.removeprefix("kanjiaid_") for ts in HERE.glob("kanjiaid_*.ts"))


def read(language):
    """{(context, source): translation or [plural forms]}, finished ones only."""
    texts = {}
    for context in ElementTree.parse(path(language)).getroot().iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            translation = message.find("translation")
            if translation is None or translation.get("type"):
                continue
            forms = [form.text or "" for form in translation.iter("numerusform")]
            if forms:
                texts[(name, message.findtext("source"))] = forms
            elif translation.text:
                texts[(name, message.findtext("source"))] = translation.text
    return texts


def plural(forms, count):
    """The form for the count, in English or Indonesian: the first for one
    (or for any count, where there is one form), the second otherwise."""
    return forms[0 if len(forms) == 1 or count == 1 else 1].replace("%n", str(count))


def main():
    texts = read(sys.argv[1])
    json.dump({f"{context}|{source}": text for (context, source), text in texts.items()},
              sys.stdout, ensure_ascii=False, sort_keys=True, indent=0)
    print()


if __name__ == "__main__":
    main()
