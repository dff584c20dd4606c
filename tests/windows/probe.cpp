// SPDX-FileCopyrightText: 2026 The addquiz developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// What Windows itself reports of the program and its installer, for tools/test-windows: run in
// the same Wine prefix (or on Windows), it prints in UTF-8.
//   probe styles          checks the styles and owner of the visible top-level windows
//                         captioned Form1 and addquiz, read while a message window is open;
//                         prints each, exits with 1 when one is not as a Windows user expects
//   probe texts           every visible top-level window's caption, and under it the texts
//                         of its controls
//   probe sizes           the outer and inner size of the visible windows captioned Form1
//                         and addquiz, in the screen's pixels
//   probe uninstall-entry the values of the program's entry under the installed programs

#include <cstdio>
#include <string>
#include <vector>
#include <windows.h>

namespace {

void Print(const std::wstring& text)
{
    const int size = WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()),
                                         nullptr, 0, nullptr, nullptr);
    std::string bytes(static_cast<size_t>(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), bytes.data(), size,
                        nullptr, nullptr);
    std::fwrite(bytes.data(), 1, bytes.size(), stdout);
}

std::wstring Caption(HWND window)
{
    std::wstring text(static_cast<size_t>(GetWindowTextLengthW(window)) + 1, L'\0');
    text.resize(
        static_cast<size_t>(GetWindowTextW(window, text.data(), static_cast<int>(text.size()))));
    return text;
}

BOOL CALLBACK Collect(HWND window, LPARAM found)
{
    if (IsWindowVisible(window))
        reinterpret_cast<std::vector<HWND>*>(found)->push_back(window);
    return TRUE;
}

std::vector<HWND> TopLevelWindows()
{
    std::vector<HWND> windows;
    EnumWindows(Collect, reinterpret_cast<LPARAM>(&windows));
    return windows;
}

struct Rule
{
    std::wstring caption;
    DWORD required;
    DWORD forbidden;
    // Caption of the owner; empty for none.
    std::wstring owner;
};

// The main window: a sizable frame with the system menu and both buttons, blocked while its
// message is open. The message: a fixed dialog frame, caption and close, owned by Form1.
const Rule rules[] = {
    {L"Form1",
     WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | WS_MINIMIZEBOX | WS_MAXIMIZEBOX | WS_DISABLED, 0,
     L""},
    {L"addquiz", WS_CAPTION | WS_SYSMENU,
     WS_THICKFRAME | WS_MINIMIZEBOX | WS_MAXIMIZEBOX | WS_DISABLED, L"Form1"},
};

const struct
{
    DWORD bit;
    const wchar_t* name;
} styleNames[] = {
    {WS_POPUP, L"WS_POPUP"},
    {WS_CHILD, L"WS_CHILD"},
    {WS_MINIMIZE, L"WS_MINIMIZE"},
    {WS_VISIBLE, L"WS_VISIBLE"},
    {WS_DISABLED, L"WS_DISABLED"},
    {WS_CLIPSIBLINGS, L"WS_CLIPSIBLINGS"},
    {WS_CLIPCHILDREN, L"WS_CLIPCHILDREN"},
    {WS_MAXIMIZE, L"WS_MAXIMIZE"},
    {WS_BORDER, L"WS_BORDER"},
    {WS_DLGFRAME, L"WS_DLGFRAME"},
    {WS_VSCROLL, L"WS_VSCROLL"},
    {WS_HSCROLL, L"WS_HSCROLL"},
    {WS_SYSMENU, L"WS_SYSMENU"},
    {WS_THICKFRAME, L"WS_THICKFRAME"},
    {WS_MINIMIZEBOX, L"WS_MINIMIZEBOX"},
    {WS_MAXIMIZEBOX, L"WS_MAXIMIZEBOX"},
};

std::wstring Names(DWORD style)
{
    std::wstring names;
    for (const auto& [bit, name] : styleNames)
        if (style & bit)
            names += (names.empty() ? L"" : L"|") + std::wstring(name);
    return names.empty() ? L"0" : names;
}

// Whether the window keeps its rule; says what it has either way.
bool Keeps(HWND window, const Rule& rule)
{
    const auto style = static_cast<DWORD>(GetWindowLongW(window, GWL_STYLE));
    const HWND ownerWindow = GetWindow(window, GW_OWNER);
    const std::wstring owner = ownerWindow ? Caption(ownerWindow) : L"";
    Print(rule.caption + L": " + Names(style) + L", owner " + (owner.empty() ? L"none" : owner) +
          L"\n");
    bool kept = true;
    if (const DWORD missing = rule.required & ~style) {
        Print(L"  lacks " + Names(missing) + L"\n");
        kept = false;
    }
    if (const DWORD extra = rule.forbidden & style) {
        Print(L"  must not have " + Names(extra) + L"\n");
        kept = false;
    }
    if (owner != rule.owner) {
        Print(L"  must be owned by " + (rule.owner.empty() ? L"none" : rule.owner) + L"\n");
        kept = false;
    }
    return kept;
}

int Styles()
{
    const std::vector<HWND> windows = TopLevelWindows();
    bool allKept = true;
    for (const Rule& rule : rules) {
        int seen = 0;
        for (HWND window : windows)
            if (Caption(window) == rule.caption) {
                ++seen;
                allKept = Keeps(window, rule) && allKept;
            }
        if (seen != 1) {
            Print(rule.caption + L": " + std::to_wstring(seen) + L" visible windows, not 1\n");
            allKept = false;
        }
    }
    return allKept ? 0 : 1;
}

// A control's text indented under its window's caption, line by line.
int Sizes()
{
    for (HWND window : TopLevelWindows()) {
        const std::wstring caption = Caption(window);
        if (caption != L"Form1" && caption != L"addquiz")
            continue;
        RECT outer, inner;
        GetWindowRect(window, &outer);
        GetClientRect(window, &inner);
        Print(caption + L" " + std::to_wstring(outer.right - outer.left) + L" " +
              std::to_wstring(outer.bottom - outer.top) + L" " + std::to_wstring(inner.right) +
              L" " + std::to_wstring(inner.bottom) + L"\n");
    }
    return 0;
}

BOOL CALLBACK PrintControl(HWND control, LPARAM)
{
    if (!IsWindowVisible(control) || GetWindowTextLengthW(control) == 0)
        return TRUE;
    std::wstring text;
    for (wchar_t c : Caption(control))
        if (c != L'\r')
            text += c == L'\n' ? std::wstring(L"\n  ") : std::wstring(1, c);
    Print(L"  " + text + L"\n");
    return TRUE;
}

int Texts()
{
    for (HWND window : TopLevelWindows()) {
        Print(Caption(window) + L"\n");
        EnumChildWindows(window, PrintControl, 0);
    }
    return 0;
}

int UninstallEntry()
{
    HKEY key = nullptr;
    if (RegOpenKeyExW(HKEY_CURRENT_USER,
                      L"Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\addquiz", 0,
                      KEY_READ, &key) != ERROR_SUCCESS)
        return 1;
    for (DWORD index = 0;; ++index) {
        wchar_t name[256];
        DWORD nameLength = 256, type = 0;
        // Zeroed and one character short, so that a text always ends.
        BYTE data[4096] = {};
        DWORD size = sizeof(data) - sizeof(wchar_t);
        if (RegEnumValueW(key, index, name, &nameLength, nullptr, &type, data, &size) !=
            ERROR_SUCCESS)
            break;
        std::wstring value;
        if (type == REG_SZ || type == REG_EXPAND_SZ)
            value = reinterpret_cast<const wchar_t*>(data);
        else if (type == REG_DWORD)
            value = std::to_wstring(*reinterpret_cast<const DWORD*>(data));
        Print(std::wstring(name) + L"=" + value + L"\n");
    }
    RegCloseKey(key);
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    // Sizes in the screen's pixels, not scaled down to 96 DPI for a program unaware of it.
    SetProcessDPIAware();
    const std::string command = argc == 2 ? argv[1] : "";
    if (command == "styles")
        return Styles();
    if (command == "sizes")
        return Sizes();
    if (command == "texts")
        return Texts();
    if (command == "uninstall-entry")
        return UninstallEntry();
    std::fputs("usage: probe styles | texts | sizes | uninstall-entry\n", stderr);
    return 2;
}
