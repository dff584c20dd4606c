# SPDX-FileCopyrightText: 2026 The addquiz developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""What the program says and shows, as the user reads it: the texts of says.txt by name, and
the window's description (src/unit1.form), each control's properties by its name."""

import os

_HERE = os.path.dirname(os.path.abspath(__file__))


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
    controls = {}
    control = None
    with open(os.path.join(_HERE, "..", "..", "src", "unit1.form"), encoding="utf-8") as lines:
        for line in lines:
            line = line.strip()
            if not line or line.startswith("#"):
                continue
            if line.startswith("["):
                name, _, kind = line[1:-1].partition(": ")
                control = controls[name] = {"class": kind}
                continue
            key, _, value = line.partition(" = ")
            if value.startswith('"'):
                control[key] = value[1:-1]
            else:
                control[key] = int(value) if value.lstrip("-").isdigit() else value
    return controls


FORM = _read_form()
