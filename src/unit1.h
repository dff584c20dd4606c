// SPDX-FileCopyrightText: 2026 The addquiz developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "src/unit1_form.h"

#include <string>

// The quiz window: two operands a and b, the answer c, and the buttons that draw a
// problem, check the answer and reveal the sum. Built from unit1.form, which declares the
// controls.
class TForm1 : public TForm1Controls
{
public:
    using TForm1Controls::TForm1Controls;

    void BitBtn1Click(TObject* Sender);
    void BitBtn2Click(TObject* Sender);
    void BitBtn3Click(TObject* Sender);
    void Edit3KeyPress(TObject* Sender, char32_t& Key);
};

extern TForm1* Form1;

// The problem as drawn and the last answer checked; they outlive every event.
extern std::string TextA;
extern std::string TextB;
extern std::string TextC;
// Sets them as the program starts with them, for a window opened anew.
void RestoreStartTexts();
