# SPDX-FileCopyrightText: 2026 The addquiz developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""What the program says and shows, as the user reads it: the texts of says.txt by name, and
the window's description as the build read it (src/unit1.form.json in the build folder
ADDQUIZ_BUILD_DIR, by default build/default), each control's properties by its name.

From a shell script: says.py CONTROL [PROPERTY] prints that property of the control, or
without one the centre of the control in the window's client area, as "x y"."""

import json
import os
import sys

_HERE = os.path.dirname(os.path.abspath(__file__))
_TREE = os.path.normpath(os.path.join(_HERE, "..", ".."))


def _read():
    texts = {}
    with open(os.path.join(_HERE, "says.txt"), encoding="utf-8") as lines:
        for line in lines:
            if line.strip() and not line.startswith("#"):
                name, _, text = line.rstrip("\n").partition(" = ")
                texts[name] = text
    return texts


SAYS = _read()


def _read_form():
    build = os.environ.get("ADDQUIZ_BUILD_DIR", os.path.join(_TREE, "build", "default"))
    path = os.path.join(build, "src", "unit1.form.json")
    try:
        with open(path, encoding="utf-8") as description:
            sections = json.load(description)["sections"]
    except FileNotFoundError:
        sys.exit(f"says.py: no {path}: build the program there first, or set ADDQUIZ_BUILD_DIR "
                 "to the build folder")
    return {section["name"]: {**section["properties"], "class": section["class"]}
            for section in sections}


FORM = _read_form()


def centre(name):
    """Where a click on the control lands in the middle: its place in the client area."""
    control = FORM[name]
    return control["Left"] + control["Width"] // 2, control["Top"] + control["Height"] // 2


if __name__ == "__main__":
    if len(sys.argv) == 2:
        print(*centre(sys.argv[1]))
    elif len(sys.argv) == 3:
        print(FORM[sys.argv[1]][sys.argv[2]])
    else:
        sys.exit("usage: says.py CONTROL [PROPERTY]")
