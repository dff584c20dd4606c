// SPDX-FileCopyrightText: 2026 The addquiz developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "forms/private/commandline.h"

#include "forms/private/qtbridge.h"

namespace {

// Parses the arguments once, in the constructor, and keeps the result; the other methods only read
// it, so they can be called in any order. Qt's own options are declared beside the program's two
// so that they are not taken for unknown ones. Mistakes are not reported while parsing: Complaint
// works them out when asked and words them itself.
const QCommandLineOption help({"h", "help"}, "显示本帮助并退出");
const QCommandLineOption version({"v", "version"}, "显示版本并退出");
// Qt's own, as its documentation lists them for QGuiApplication, QApplication and X11. The
// display is read to name it when it cannot be opened.
const QCommandLineOption display("display", "", "display");
// The value name makes the parser take the next argument as the value. Without it, "fusion" in
// "-style fusion" would count as a stray argument and be complained of.
const QList<QCommandLineOption> qtOptionsWithValue{{"platform", "", "name"},
                                                   {"platformpluginpath", "", "path"},
                                                   {"platformtheme", "", "name"},
                                                   {"plugin", "", "plugin"},
                                                   {"qwindowgeometry", "", "geometry"},
                                                   {"geometry", "", "geometry"},
                                                   {"qwindowicon", "", "icon"},
                                                   {"qwindowtitle", "", "title"},
                                                   {"session", "", "session"},
                                                   {"style", "", "style"},
                                                   {"stylesheet", "", "file"},
                                                   {"qmljsdebugger", "", "port"}};
// These take no value, so a word after one is a stray argument.
const QList<QCommandLineOption> qtSwitches{{"reverse", ""}, {"widgetcount", ""}};

QString Usage(const QString& program)
{
    return QString("用法：%1 [选项]\n"
                   "练习加法：两个 0 到 100 的数，填上它们的和。\n"
                   "\n"
                   "选项：\n"
                   "  -h, --help     显示本帮助并退出\n"
                   "  -v, --version  显示版本并退出\n"
                   "\n"
                   "也接受 Qt 的标准选项，例如 -platform 平台、-display 显示器、-style 风格。\n")
        .arg(program);
}

QString Quoted(const QString& text)
{
    return '"' + text + '"';
}

} // namespace

CommandLine::CommandLine(const std::string& program, int argc, char** argv)
    : program_(ToQString(program))
{
    // Qt's options have one dash and whole words; so do these, besides the usual two dashes.
    parser_.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser_.addOptions({help, version, display});
    parser_.addOptions(qtOptionsWithValue);
    parser_.addOptions(qtSwitches);
    for (int i = 0; i < argc; ++i)
        arguments_ << QString::fromLocal8Bit(argv[i]);
    // Unlike process(), parse() neither prints nor exits on a mistake. Its result can be ignored
    // here because the parser keeps the errors for Complaint.
    parser_.parse(arguments_);
}

std::optional<std::string> CommandLine::Answer() const
{
    // Help wins when both are asked for, and either is answered even if other arguments are wrong.
    if (parser_.isSet(help))
        return FromQString(Usage(program_));
    if (parser_.isSet(version))
        return PROGRAM_NAME " " PROGRAM_VERSION "\n";
    return std::nullopt;
}

QString CommandLine::DisplayArgument() const
{
    // Empty when the option is not given; the last value when it is repeated.
    return parser_.value(display);
}

bool CommandLine::NamesPlatform() const
{
    return parser_.isSet(QStringLiteral("platform"));
}

std::optional<std::string> CommandLine::Complaint() const
{
    const QString seeHelp = "; see " + Quoted(program_ + " --help");
    // The parser keeps unknown names without their dashes, so the arguments are searched for the
    // one as typed. For "--colour=red", typed is "--colour" and name is "colour", and the message
    // quotes "--colour".
    const QStringList unknown = parser_.unknownOptionNames();
    for (const QString& argument : arguments_.mid(1)) {
        const QString typed = argument.section('=', 0, 0);
        QString name = typed;
        while (name.startsWith('-'))
            name.remove(0, 1);
        // The dash is required so that a plain word that happens to match an unknown name is
        // passed over.
        if (typed.startsWith('-') && unknown.contains(name))
            return FromQString("unknown option " + Quoted(typed) + seeHelp);
    }
    // Checked after the unknown options: in "--colour red" the word is left over only because the
    // option is unknown, and the option is the better thing to name.
    if (!parser_.positionalArguments().isEmpty())
        return FromQString("takes no arguments, not " +
                           Quoted(parser_.positionalArguments().constFirst()) + seeHelp);
    // An option that takes a value takes the next argument, whatever it is: only the last can
    // be without one.
    if (unknown.isEmpty() && !parser_.errorText().isEmpty())
        return FromQString("option " + Quoted(arguments_.constLast()) + " needs a value" + seeHelp);
    return std::nullopt;
}
