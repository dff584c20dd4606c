// SPDX-FileCopyrightText: 2026 The addquiz developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "forms/application.h"

#include "forms/core/exceptions.h"
#include "forms/dialogs.h"
#include "forms/form.h"
#include "forms/private/accessibility.h"
#include "forms/private/answer.h"
#include "forms/private/commandline.h"
#include "forms/private/desktop.h"
#include "forms/private/dispatch.h"
#include "forms/private/executablepath.h"
#include "forms/private/fonts.h"
#include "forms/private/mainicon.h"
#include "forms/private/messageboxcache.h"
#include "forms/private/platformstart.h"
#include "forms/private/program.h"
#include "forms/private/qtbridge.h"

#include <QApplication>
#include <QIcon>
#include <QLibraryInfo>
#include <QTimer>
#include <QTranslator>
#include <QWidget>
#include <cstdio>
#include <cstdlib>

namespace {

// Qt keeps references to the arguments for the life of the application.
int noArgumentCount = 1;
char programName[] = "addquiz";
char* noArguments[] = {programName, nullptr};

// The first message window's faces, loaded when the user first clicks or presses a key: by
// then the main window is up, and the first message comes as fast as the later ones. Loaded
// at start-up, they held the window back.
class PrepareOnFirstInput : public QObject
{
protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::KeyPress) {
            QCoreApplication::instance()->removeEventFilter(this);
            QTimer::singleShot(0, this, &PrepareMessageFaces);
        }
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

TApplication* Application = new TApplication;

struct TApplication::Toolkit
{
    Toolkit(int& argc, char** argv) : application(argc, argv) {}
    QApplication application;
    // Qt's own words (a field's context menu) in the program's language, whatever the locale.
    QTranslator qtWords;
    // Its boxes go before the application.
    MessageBoxCache messageBoxes;
    PrepareOnFirstInput firstInput;
};

std::string ApplicationTitle(std::string_view executablePath)
{
    auto slash = executablePath.rfind(pathSeparator);
    auto name = executablePath.substr(slash == executablePath.npos ? 0 : slash + 1);
    name = name.substr(0, name.find('.'));
    QString title = QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
    if (title.isEmpty())
        return {};
    // One character, even when it takes two UTF-16 units.
    qsizetype first = title.at(0).isHighSurrogate() ? 2 : 1;
    return FromQString(title.left(first) + title.mid(first).toLower());
}

std::string ErrorReportText(const std::string& message)
{
    if (!message.empty() && static_cast<unsigned char>(message.back()) > '.')
        return message + ".";
    return message;
}

TApplication::TApplication() : TComponent(nullptr), title_(ApplicationTitle(ExecutablePath())) {}

TApplication::~TApplication()
{
    Shutdown();
}

void TApplication::Initialize()
{
    Initialize(noArgumentCount, noArguments);
}

void TApplication::Initialize(int& argc, char** argv)
{
    if (toolkit_)
        return;
    CommandLine commandLine(title_, argc, argv);
    if (auto answer = commandLine.Answer()) {
        TellAnswer(title_, *answer);
        std::exit(EXIT_SUCCESS);
    }
    if (auto complaint = commandLine.Complaint()) {
        TellComplaint(title_, *complaint);
        std::exit(EXIT_FAILURE);
    }
    Desktop::ChoosePlatform(commandLine.NamesPlatform());
    {
        PlatformStart start(title_, commandLine.DisplayArgument());
        toolkit_ = std::make_unique<Toolkit>(argc, argv);
    }
    QApplication::setWindowIcon(MainIcon());
    InstallAccessibility();
    // The windows' app id: a compositor shows the entry's name and icon for them.
    QGuiApplication::setDesktopFileName(QStringLiteral(DESKTOP_ENTRY_ID));
    // Only the main window's closing ends the loop, never a message window's.
    QApplication::setQuitOnLastWindowClosed(false);
    if (toolkit_->qtWords.load(QStringLiteral("qtbase_zh_CN"),
                               QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(&toolkit_->qtWords);
    SubstituteDesignedFaces();
    QCoreApplication::instance()->installEventFilter(&toolkit_->firstInput);
}

void TApplication::AddForm(const std::function<TForm*()>& create)
{
    Initialize();
    try {
        create();
    } catch (const std::exception& e) {
        // A program whose window cannot be built must not come up half-built.
        std::fprintf(stderr, "%s: %s\n", title_.c_str(), e.what());
        ShowException(e.what());
        Terminate(EXIT_FAILURE);
    }
}

TForm* TApplication::MainForm() const
{
    for (auto* component : Components())
        if (auto* form = dynamic_cast<TForm*>(component))
            return form;
    return nullptr;
}

std::string ProgramTitle()
{
    return Application->Title();
}

QWidget* ShownMainWindow()
{
    TForm* main = Application->MainForm();
    return main && main->Handle()->isVisible() ? main->Handle() : nullptr;
}

void TApplication::Run()
{
    int status = EXIT_SUCCESS;
    if (auto* mainForm = MainForm()) {
        mainForm->Show();
        status = QApplication::exec();
    }
    // Qt ends the loop with a status of its own when the display goes away (from 6.11 on;
    // 6.4 calls exit(1) itself): the program ends with it, as with any failure.
    Terminate(status);
}

void TApplication::Terminate(int exitCode)
{
    // The forms go as everywhere, their handlers run and their windows close.
    DestroyComponents();
    Desktop::EndProcess(exitCode, [this] { toolkit_.reset(); });
}

void TApplication::Shutdown()
{
    DestroyComponents();
    toolkit_.reset();
}

void ReportFailure(std::exception_ptr failure) noexcept
{
    Application->HandleException(failure);
}

void TApplication::HandleException(std::exception_ptr failure) noexcept
{
    try {
        if (auto* grabber = QWidget::mouseGrabber())
            grabber->releaseMouse();
        try {
            std::rethrow_exception(failure);
        } catch (const Exception& e) {
            ShowException(e.Message());
        } catch (const std::exception& e) {
            ShowException(e.what());
        } catch (...) {
            ShowException("Unknown failure");
        }
    } catch (...) {
        // Even the report failed (out of memory): say so where it can still be seen.
        std::fprintf(stderr, "%s: a failure could not be reported\n", title_.c_str());
    }
}

void TApplication::ShowException(const std::string& message)
{
    TMessageForm(ErrorReportText(message), TMessageForm::Icon::Stop).ShowModal();
}
