#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The kanjiaid developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Prints, for each translation unit, a key of everything clang-tidy's
verdict on it rests on, then the unit: the given salt (clang-tidy's version
and options), the unit's command in the compile database, and the unit as
clang preprocesses it with that command, comments kept (a NOLINT is a
comment). A unit clang cannot preprocess gets no key and is always checked.

    scripts/tidy-keys.py DATABASE SALT UNIT...
"""

import hashlib
import json
import os
import shlex
import subprocess
import sys
from concurrent.futures import ThreadPoolExecutor


def preprocessing(entry):
    """The unit's command, made to preprocess with clang++ to standard output."""
    arguments = entry.get("arguments") or shlex.split(entry["command"])
    command = ["clang++"]
    skip = False
    for argument in arguments[1:]:
        if skip:
            skip = False
        elif argument == "-o":
            skip = True
        elif argument != "-c":
            command.append(argument)
    return command + ["-E", "-C", "-o", "-"]


def key(entry, salt):
    try:
        text = subprocess.run(preprocessing(entry), cwd=entry["directory"], check=True,
                              capture_output=True).stdout
    except (OSError, subprocess.CalledProcessError):
        return None
    digest = hashlib.sha256()
    for part in (salt.encode(), json.dumps(entry, sort_keys=True).encode(), text):
        digest.update(len(part).to_bytes(8, "little"))
        digest.update(part)
    return digest.hexdigest()


def main():
    if len(sys.argv) < 4:
        sys.exit(__doc__.strip().splitlines()[-1].strip())
    database, salt, units = sys.argv[1], sys.argv[2], sys.argv[3:]
    with open(database, encoding="utf-8") as file:
        entries = {entry["file"]: entry for entry in json.load(file)}
    missing = [unit for unit in units if unit not in entries]
    if missing:
        sys.exit(f"tidy-keys: the compile database has no command for: {' '.join(missing)}")
    with ThreadPoolExecutor(max_workers=os.cpu_count() or 1) as pool:
        keys = list(pool.map(lambda unit: key(entries[unit], salt), units))
    for unit, unit_key in zip(units, keys):
        print(f"{unit_key or '-'} {unit}")


if __name__ == "__main__":
    main()
