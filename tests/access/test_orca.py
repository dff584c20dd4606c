# SPDX-FileCopyrightText: 2026 The addquiz developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""What Orca says of the window, step by step as a user who cannot see it goes through a
problem: by the utterances that speech-dispatcher queues, and the message window by what
AT-SPI tells of it. The steps build on each other and run in the order of their numbers."""

import os
import sys
import unittest

from desktop import KEY_ECHOES, Desktop

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
from says import FORM, SAYS  # noqa: E402  texts and window, as the C++ tests have them

BINARY = os.environ["ADDQUIZ_BINARY"]
# The fields' names, as their labels give them.
A, B, C = (FORM[label]["Caption"] for label in ("Label1", "Label2", "Label3"))


class OrcaReadsTheQuiz(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.desktop = Desktop()
        try:
            d = cls.desktop
            d.start_with_screen_reader()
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

    def test_01_window_is_named_by_what_it_is(self):
        window = FORM["Form1"]
        self.assertSpoken(window["AccessibleName"], self.at_start)
        self.assertFalse(any(window["Caption"] in line for line in self.at_start), self.at_start)

    def test_02_draw_speaks_the_problem_first(self):
        self.say("Tab")
        said = [line for line in self.say("space") if line not in KEY_ECHOES]
        a, b = self.desktop.field_text(A), self.desktop.field_text(B)
        cls = type(self)
        cls.problem = FORM["Edit2"]["AnnounceAs"].replace("{Edit1}", a).replace("{Edit2}", b)
        cls.sum = int(a) + int(b)
        # In the program's words, before anything about the focus in c.
        self.assertTrue(said and self.problem in said[0], said)
        self.assertEqual(sum(self.problem in line for line in said), 1, said)

    def test_03_problem_is_not_spoken_again_while_tabbing(self):
        # Once round the window, back into c.
        said = self.say("Tab", "Tab", "Tab", "Tab", "Tab")
        self.assertSpoken(C + " ", said)
        self.assertFalse(any(self.problem in line for line in said), said)

    def test_04_field_name_comes_before_the_selection_chatter(self):
        # Into b, then back to a: b loses its selection on the way.
        self.say("shift+Tab")
        self.say(text="45")
        said = [line for line in self.say("shift+Tab") if line not in KEY_ECHOES]
        self.assertTrue(said and said[0].startswith(A + " "), said)
        self.say(text="37")

    def test_05_field_value_is_read_whole(self):
        said = self.say("Tab")
        name = next((i for i, line in enumerate(said) if line.startswith(B + " ")), None)
        self.assertIsNotNone(name, said)
        self.assertSpoken("45", said[name:])

    def test_06_typed_answer_is_echoed(self):
        # Out of b, whose 45 stands selected, into c.
        said = [line for line in self.say("Tab") if line not in KEY_ECHOES]
        self.assertTrue(said and said[0].startswith(C + " "), said)
        wrong = str(self.sum + 1)
        said = self.say(text=wrong)
        self.assertEqual([line for line in said if line.isdigit()], list(wrong), said)

    def test_07_wrong_answer_is_no_warning(self):
        # The check judges the problem as drawn, whatever a and b show now.
        said = self.say("Tab", "Tab", "space")
        self.assertSpoken(SAYS["wrong"], said)
        self.assertFalse(any("警告" in line for line in said), said)

    def test_08_message_window_reads_as_a_stock_dialog(self):
        # The verdict's window, still open; closed whatever the outcome, for the next steps.
        self.addCleanup(self.say, "Return")
        window = self.desktop.window_tree("addquiz")
        self.assertIsNotNone(window)
        parts = list(everything_in(window))
        self.assertEqual(window["role"], "dialog")
        self.assertEqual(window["description"], SAYS["wrong"])
        self.assertIn("modal", window["states"], window)
        labels = [part for part in parts if part["role"] == "label"]
        self.assertEqual([(label["name"], "showing" in label["states"]) for label in labels],
                         [(SAYS["wrong"], True)], window)
        focused = [part["name"] for part in parts if "focused" in part["states"]]
        self.assertEqual(focused, ["OK"], window)
        buttons = [part for part in parts if part["role"] == "push button"]
        self.assertEqual(len(buttons), 1, window)
        self.assertIn("is default", buttons[0]["states"])

    def test_09_revealed_sum_is_spoken_with_the_field_name(self):
        self.say("shift+Tab")
        said = self.say("space")
        # a and b as they show now: 37 and 45.
        self.assertSpoken(C + " 82", said)

    def test_10_second_reveal_is_spoken_again(self):
        said = self.say("space")
        self.assertSpoken(C + " 82", said)

    def test_11_right_answer_is_no_warning(self):
        self.say("Tab")
        self.say(text=str(self.sum))
        said = self.say("Tab", "Tab", "space")
        self.assertSpoken(SAYS["right"], said)
        self.assertFalse(any("警告" in line for line in said), said)
        self.say("Return")

    def test_12_refused_letter_is_no_warning(self):
        # From 结果如何？ back to c, then a letter.
        self.say("shift+Tab", "shift+Tab")
        said = self.say(text="x")
        self.assertSpoken(SAYS["digitsOnly"], said)
        self.assertFalse(any("警告" in line for line in said), said)
        self.say("Return")


def everything_in(part):
    yield part
    for child in part["children"]:
        yield from everything_in(child)


if __name__ == "__main__":
    unittest.main(verbosity=2)
