// SPDX-FileCopyrightText: 2026 The addquiz developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "forms/bitbtn.h"
#include "forms/edit.h"
#include "forms/form.h"
#include "forms/label.h"

#include <string>

// The quiz window: two operands a and b, the answer c, and the buttons that draw a
// problem, check the answer and reveal the sum. Built from unit1.form.
class TForm1 : public TForm
{
public:
    using TForm::TForm;

    TBitBtn* BitBtn1 = nullptr; // 随机: draws a new problem into a and b
    TBitBtn* BitBtn2 = nullptr; // 结果如何？: checks c against the problem as drawn
    TEdit* Edit1 = nullptr;     // a, the first operand; any text may be typed in
    TEdit* Edit2 = nullptr;     // b, the second operand; any text may be typed in
    TEdit* Edit3 = nullptr;     // c, the answer; takes digits only, and has the focus at first
    TLabel* Label1 = nullptr;   // "a", beside Edit1
    TLabel* Label2 = nullptr;   // "b", beside Edit2
    TLabel* Label3 = nullptr;   // "c", beside Edit3
    TLabel* Label4 = nullptr;   // the red arrow "---------->" from a and b to c
    TBitBtn* BitBtn3 = nullptr; // 正确答案: writes a + b into c; shown after a wrong answer

    void BitBtn1Click(TObject* Sender);
    void BitBtn2Click(TObject* Sender);
    void BitBtn3Click(TObject* Sender);
    void Edit3KeyPress(TObject* Sender, char32_t& Key);

    static const TFormClass<TForm1>& Class();
};

extern TForm1* Form1;

// The problem as drawn and the last answer checked; they outlive every event.
extern std::string TextA;
extern std::string TextB;
extern std::string TextC;
// Sets them as the program starts with them, for a window opened anew.
void RestoreStartTexts();
