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

    TBitBtn* BitBtn1 = nullptr;
    TBitBtn* BitBtn2 = nullptr;
    TEdit* Edit1 = nullptr;
    TEdit* Edit2 = nullptr;
    TEdit* Edit3 = nullptr;
    TLabel* Label1 = nullptr;
    TLabel* Label2 = nullptr;
    TLabel* Label3 = nullptr;
    TLabel* Label4 = nullptr;
    TBitBtn* BitBtn3 = nullptr;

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
