# SPDX-FileCopyrightText: 2026 The addquiz developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""What the program says, as the user reads it: the texts of says.txt by name."""

import os


def _read():
    texts = {}
    with open(os.path.join(os.path.dirname(os.path.abspath(__file__)), "says.txt"),
              encoding="utf-8") as lines:
        for line in lines:
            if line.strip() and not line.startswith("#"):
                name, _, text = line.rstrip("\n").partition(" = ")
                texts[name] = text
    return texts


SAYS = _read()
