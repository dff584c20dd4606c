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

// A GUI program has no console of its own. Output that goes to a file or a pipe, or to the
// console of the command prompt that started it, gets the text; started from Explorer or a
// shortcut, it shows in a message window, whose caption names the program.
void Tell(DWORD stream, std::FILE* file, const std::string& text, const std::string& title,
          const std::string& shown, UINT icon)
{
    const HANDLE handle = GetStdHandle(stream);
    if (handle != nullptr && handle != INVALID_HANDLE_VALUE) {
        std::fputs(text.c_str(), file);
        return;
    }
    if (AttachConsole(ATTACH_PARENT_PROCESS)) {
        // The console shows UTF-16: the usage is in Chinese, whatever the code page.
        const std::wstring wide = Wide(text);
        DWORD written = 0;
        WriteConsoleW(GetStdHandle(stream), wide.data(), static_cast<DWORD>(wide.size()), &written,
                      nullptr);
        return;
    }
    MessageBoxW(nullptr, Wide(shown).c_str(), Wide(title).c_str(), MB_OK | icon);
}

} // namespace

void TellAnswer(const std::string& title, const std::string& answer)
{
    Tell(STD_OUTPUT_HANDLE, stdout, answer, title, answer, MB_ICONINFORMATION);
}

void TellComplaint(const std::string& title, const std::string& complaint)
{
    Tell(STD_ERROR_HANDLE, stderr, title + ": " + complaint + "\n", title, complaint, MB_ICONERROR);
}
