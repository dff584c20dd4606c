# SPDX-FileCopyrightText: 2026 The addquiz developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""What Orca says of the window, step by step as a user who cannot see it goes through a
problem: by the utterances that speech-dispatcher queues. The steps build on each other and
run in the order of their numbers."""

import os
import unittest

from desktop import Desktop

BINARY = os.environ["ADDQUIZ_BINARY"]


class OrcaReadsTheQuiz(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.desktop = Desktop()
        try:
            d = cls.desktop
            d.start_display()
            d.start_session_bus()
            d.start_window_manager()
            d.start_sound()
            d.start_speech()
            d.start_screen_reader()
            if not d.wait_until_spoken("屏幕阅读器启用", 30):
                raise RuntimeError("Orca did not start:\n" + d.log("orca"))
            heard = len(d.spoken())
            d.start_program(BINARY)
            cls.at_start = d.wait_for_quiet(heard, quiet=2)
        except Exception:
            cls.desktop.close()
            raise

    @classmethod
    def tearDownClass(cls):
        # Everything Orca said, for a failure's reader.
        print("\n".join(["Orca said:"] + cls.desktop.spoken()))
        cls.desktop.close()

    def say(self, *keys, text=None):
        """Presses the keys or types the text; what Orca says afterwards."""
        heard = len(self.desktop.spoken())
        if text:
            self.desktop.type(text)
        self.desktop.keys(*keys)
        return self.desktop.wait_for_quiet(heard)

    def assertSpoken(self, fragment, said):
        self.assertTrue(any(fragment in line for line in said), "%r not in %r" % (fragment, said))

    def test_1_window_is_named_by_what_it_is(self):
        self.assertSpoken("加法练习", self.at_start)
        self.assertFalse(any("Form1" in line for line in self.at_start), self.at_start)

    def test_2_field_name_comes_before_the_selection_chatter(self):
        # Into b, then back to a: b loses its selection on the way.
        self.say("shift+Tab")
        self.say(text="45")
        said = [line for line in self.say("shift+Tab") if line not in ("左 Shift", "制表符")]
        self.assertTrue(said and said[0].startswith("a "), said)
        self.say(text="37")

    def test_3_field_value_is_read_whole(self):
        said = self.say("Tab")
        name = next((i for i, line in enumerate(said) if line.startswith("b ")), None)
        self.assertIsNotNone(name, said)
        self.assertSpoken("45", said[name:])

    def test_4_wrong_answer_is_no_warning(self):
        # Out of b, whose 45 stands selected, into c.
        said = [line for line in self.say("Tab") if line != "制表符"]
        self.assertTrue(said and said[0].startswith("c "), said)
        self.say(text="12")
        said = self.say("Tab", "Tab", "space")
        self.assertSpoken("答错了", said)
        self.assertFalse(any("警告" in line for line in said), said)
        self.say("Return")

    def test_5_revealed_sum_is_spoken(self):
        self.say("shift+Tab")
        said = self.say("space")
        self.assertSpoken("82", said)

    def test_6_right_answer_is_no_warning(self):
        self.say("Tab")
        self.say(text="0")
        said = self.say("Tab", "Tab", "space")
        self.assertSpoken("答对了", said)
        self.assertFalse(any("警告" in line for line in said), said)
        self.say("Return")


if __name__ == "__main__":
    unittest.main(verbosity=2)
