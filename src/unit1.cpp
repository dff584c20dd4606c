// SPDX-FileCopyrightText: 2026 The addquiz developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "src/unit1.h"

#include "forms/core/convert.h"
#include "forms/core/random.h"
#include "forms/dialogs.h"

TForm1* Form1 = nullptr;

// The operand fields show 0 before the first draw, so a check then judges 0 + 0.
const std::string StartOperand = "0";

std::string TextA = StartOperand;
std::string TextB = StartOperand;
std::string TextC;

void RestoreStartTexts()
{
    TextA = StartOperand;
    TextB = StartOperand;
    TextC.clear();
}

// Draws a new problem; the earlier answer stays, selected, so typing replaces it.
void TForm1::BitBtn1Click(TObject*)
{
    Edit1->SetText(IntToStr(Random(101)));
    Edit2->SetText(IntToStr(Random(101)));
    TextA = Edit1->Text();
    TextB = Edit2->Text();
    Edit3->SetFocus();
}

// Judges the answer against the problem as drawn, whatever the operand fields show now.
void TForm1::BitBtn2Click(TObject*)
{
    BitBtn3->SetVisible(false);
    if (Trim(Edit3->Text()).empty()) {
        ShowMessage("请输入数值!");
        return;
    }
    TextC = Edit3->Text();
    const auto a = StrToInt(TextA);
    const auto b = StrToInt(TextB);
    const auto c = StrToInt(TextC);
    if (WrappingAdd(a, b) == c) {
        ShowMessage("答对了");
        return;
    }
    ShowMessage("答错了");
    Edit3->SetFocus();
    Edit3->SelectAll();
    BitBtn3->SetVisible(true);
}

// Shows the sum of the operand fields as they stand now.
void TForm1::BitBtn3Click(TObject*)
{
    const auto a = StrToInt(Edit1->Text());
    const auto b = StrToInt(Edit2->Text());
    Edit3->SetText(IntToStr(WrappingAdd(a, b)));
}

// Only digits may be typed into the answer.
void TForm1::Edit3KeyPress(TObject*, char32_t& Key)
{
    if (Key >= U'0' && Key <= U'9')
        return;
    Key = 0;
    ShowMessage("屁股发痒了吧，输数字哦!");
    Edit3->Clear();
    Edit3->SetFocus();
}
