// SPDX-FileCopyrightText: 2026 The addquiz developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <exception>

// The application's error report; the application object's file defines it.
void ReportFailure(std::exception_ptr failure) noexcept;

// Runs an event handler at the border between the toolkit and the program. A failure must
// not unwind through Qt's frames: it goes to the application's error report here, and the
// event loop goes on. Returns false when the handler failed.
template <class Handler> bool Dispatch(Handler&& handler) noexcept
{
    try {
        handler();
        return true;
    } catch (...) {
        ReportFailure(std::current_exception());
        return false;
    }
}
