// SPDX-FileCopyrightText: 2026 The addquiz developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "forms/classes.h"

#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

class TForm;

// The program's one application object: title, icon, the event loop and the error report.
// It exists before main runs and owns every form it creates. It is never destroyed: Run
// ends the program through Terminate, and an exit() from inside the loop (Qt 6.4's X11 plugin
// calls it when the display goes away) must find nothing to tear down under the running loop.
class TApplication : public TComponent
{
public:
    TApplication();
    ~TApplication() override;

    // From the executable's name, fixed at start-up; the caption of every message window.
    const std::string& Title() const { return title_; }

    // Starts the toolkit. Call once, before the first form. With the program's arguments it
    // answers --help and --version, hands Qt its own options, and ends the program with one
    // line on stderr and exit code 1 when no display can be opened or an argument is unknown.
    void Initialize();
    void Initialize(int& argc, char** argv);

    // Builds a form from its description; the first one becomes the main window. A
    // description that does not resolve ends the program with a message that names the fault.
    template <class F> void CreateForm(F*& reference)
    {
        AddForm([&]() -> TForm* {
            reference = new F(this);
            try {
                reference->Load(F::Class());
            } catch (...) {
                delete reference;
                reference = nullptr;
                throw;
            }
            return reference;
        });
    }

    // The first form created that still exists.
    TForm* MainForm() const;

    // Shows the main window and runs the event loop until it is closed, then ends the program
    // through Terminate: with exit code 0, or with Qt's status when Qt ended the loop with a
    // failure (the display is gone).
    [[noreturn]] void Run();

    // The error report for a failure that left an event handler: a modal box with the
    // message and the stop icon. The loop goes on when it is closed.
    void HandleException(std::exception_ptr failure) noexcept;
    void ShowException(const std::string& message);

    // Ends the program with that exit code: destroys the forms and their message windows, then
    // the toolkit. On Wayland the toolkit is left to the process's end instead (see
    // application.cpp). Tests that drive the toolkit themselves end with it.
    [[noreturn]] void Terminate(int exitCode);

private:
    void AddForm(const std::function<TForm*()>& create);
    void Shutdown();

    std::string title_;
    struct Toolkit;
    std::unique_ptr<Toolkit> toolkit_;
};

extern TApplication* Application;

// The title the rule gives for an executable: its file name up to the first ".", every
// character after the first in lower case.
std::string ApplicationTitle(std::string_view executablePath);

// A failure's message as the error report shows it: with a "." added unless it is empty or
// ends in a character that sorts up to "." ("!" and "." get none).
std::string ErrorReportText(const std::string& message);
