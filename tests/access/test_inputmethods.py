# SPDX-FileCopyrightText: 2026 The addquiz developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""A Chinese character committed into c by the input methods that users run, IBus with
libpinyin and fcitx5 with pinyin: the refusal comes exactly once, and c is empty after it."""

import os
import time
import unittest

from desktop import Desktop, wait_until

BINARY = os.environ["ADDQUIZ_BINARY"]
# The caption of every message window: the program's name.
MESSAGE = "addquiz"


class CommitIntoAnswerField:
    def start_input_method(self, desktop):
        raise NotImplementedError

    def activate_input_method(self, desktop):
        """Waits until the input method composes in c."""

    def setUp(self):
        self.desktop = Desktop()
        self.addCleanup(self.desktop.close)
        self.desktop.start_display()
        self.desktop.start_session_bus()
        self.desktop.start_window_manager()
        module = self.start_input_method(self.desktop)
        self.desktop.start_program(BINARY, input_method=module, always_accessible=True)

    def test_ideograph_is_refused_once(self):
        d = self.desktop
        self.activate_input_method(d)
        # "shi" and Space: pinyin commits 是 into c, which has the focus.
        d.type("shi")
        d.keys("space")
        self.assertTrue(wait_until(lambda: d.windows(MESSAGE), 10), d.log("addquiz"))
        # Whatever the input method does meanwhile, no second refusal opens.
        time.sleep(3)
        self.assertEqual(len(d.windows(MESSAGE)), 1)
        d.keys("Return")
        self.assertTrue(wait_until(lambda: not d.windows(MESSAGE), 10))
        time.sleep(2)
        self.assertEqual(d.windows(MESSAGE), [])
        self.assertEqual(d.field_text("c"), "")
        self.assertEqual(d.program.poll(), None)


class IBusWithLibpinyin(CommitIntoAnswerField, unittest.TestCase):
    def start_input_method(self, desktop):
        return desktop.start_ibus()


class Fcitx5WithPinyin(CommitIntoAnswerField, unittest.TestCase):
    def start_input_method(self, desktop):
        return desktop.start_fcitx5()

    def activate_input_method(self, desktop):
        # The profile has pinyin on from the start: wait until the field's input context
        # exists and fcitx5 says it is active (2) there.
        self.assertTrue(wait_until(lambda: desktop.run(["fcitx5-remote"], check=False)
                                   .stdout.strip() == "2", 10, 0.1))


if __name__ == "__main__":
    unittest.main(verbosity=2)
