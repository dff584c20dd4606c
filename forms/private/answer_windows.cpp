// SPDX-FileCopyrightText: 2026 The addquiz developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "forms/private/answer.h"

#include <QString>
#include <cstdio>
#include <windows.h>

namespace {

std::wstring Wide(const std::string& text)
{
    return QString::fromStdString(text).toStdWString();
}

} // namespace

// A GUI program has no console of its own. Output that goes to a file or a pipe, or to the
// console of the command prompt that started it, gets the text; started from Explorer or a
// shortcut, it shows in a message window.
void TellAnswer(const std::string& title, const std::string& answer)
{
    const HANDLE output = GetStdHandle(STD_OUTPUT_HANDLE);
    if (output != nullptr && output != INVALID_HANDLE_VALUE) {
        std::fputs(answer.c_str(), stdout);
        return;
    }
    if (AttachConsole(ATTACH_PARENT_PROCESS)) {
        // The console shows UTF-16: the usage is in Chinese, whatever the code page.
        const std::wstring text = Wide(answer);
        DWORD written = 0;
        WriteConsoleW(GetStdHandle(STD_OUTPUT_HANDLE), text.data(), static_cast<DWORD>(text.size()),
                      &written, nullptr);
        return;
    }
    MessageBoxW(nullptr, Wide(answer).c_str(), Wide(title).c_str(), MB_OK | MB_ICONINFORMATION);
}
