// SPDX-FileCopyrightText: 2026 The addquiz developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "forms/application.h"
#include "src/unit1.h"

int main(int argc, char** argv)
{
    Application->Initialize(argc, argv);
    Application->CreateForm(Form1);
    Application->Run();
}
