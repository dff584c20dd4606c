// SPDX-FileCopyrightText: 2026 The addquiz developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Runs the program and one or more bare-Qt references in turn, alternating, and prints what
// each costs from exec until its window is on screen and until it is idle, and how long a
// user waits for a message window after a click and after a refused key, the first message
// of a fresh start too; each reference's figures come with their ratio to the program's. With
// --under, each runs as the argument of that wrapper (windows/wine-run for the Windows
// programs), and only exec to window mapped is measured.
//   bench_startup [--runs N] [--clicks N] [--smoke] [--under WRAPPER] PROGRAM REFERENCE...

#include "formplaces.h"
#include "idledetector.h"
#include "processwatch.h"
#include "programrun.h"
#include "session.h"
#include "xserver.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QThread>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <thread>
#include <vector>

namespace {

// Idle: the first 200 ms in which the process, all its threads together, runs less than
// 2 ms. A quiet Qt program runs nothing at all but a blinking cursor, 0.4 ms a blink.
constexpr double idleWindowMs = 200, idleCpuMs = 2;

// Where the form places 随机, 结果如何？ and the answer field c (centres), as the build read
// its description; the references place theirs alike. Read before the first click.
QPoint drawButton, checkButton, answerField;

// Index 0 is the program, the others its references.
constexpr size_t program = 0;

struct Series
{
    explicit Series(size_t programs) : values(programs) {}
    std::vector<std::vector<double>> values;
};

struct Start
{
    double mappedMs = 0, cpuToMappedMs = 0, idleMs = 0, rssKiB = 0, pssKiB = 0;
    std::map<QString, double> resident; // KiB per mapping
};

// Exec of the wrapper to the program's window painted, polled every 0.2 ms; then closed.
bool MeasureMapped(XServer& x, const QString& wrapper, const QString& program, Start& start)
{
    ProgramRun run(x);
    run.process().setProcessChannelMode(QProcess::ForwardedChannels);
    QElapsedTimer clock;
    clock.start();
    if (!run.start(wrapper, {program}))
        return false;
    while (!run.findWindow() && clock.elapsed() < 60000 &&
           run.process().state() == QProcess::Running)
        QThread::usleep(200);
    start.mappedMs = clock.nsecsElapsed() / 1e6;
    return run.close();
}

// From exec on, polls every 0.2 ms whether the window is painted and how much CPU the
// process has used (up to the poll that first sees it painted, too), until it has been idle
// for a whole window; memory is read then.
bool MeasureStart(XServer& x, const QString& program, Start& start)
{
    ProgramRun run(x);
    run.process().setProcessChannelMode(QProcess::ForwardedChannels);
    QElapsedTimer clock;
    clock.start();
    if (!run.start(program))
        return false;
    const ProcessWatch watch(run.process().processId());
    IdleDetector idle(idleWindowMs, idleCpuMs);
    xcb_window_t window = XCB_WINDOW_NONE;
    while (!(idle.found() && window) && clock.elapsed() < 30000 &&
           run.process().state() == QProcess::Running) {
        const double now = clock.nsecsElapsed() / 1e6;
        const double cpuMs = watch.cpuMilliseconds();
        if (!window && (window = run.findWindow())) {
            start.mappedMs = now;
            start.cpuToMappedMs = cpuMs;
        }
        idle.add(now, cpuMs);
        QThread::usleep(200);
    }
    start.idleMs = idle.idleMs();
    start.rssKiB = watch.kib("status", "VmRSS");
    start.pssKiB = watch.kib("smaps_rollup", "Pss");
    start.resident = watch.residentByMapping();
    if (!idle.found())
        std::fprintf(stderr, "%s: never idle\n", qPrintable(program));
    return run.close() && idle.found();
}

double CallgrindTotal(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    static const QRegularExpression total("^(?:summary|totals): (\\d+)",
                                          QRegularExpression::MultilineOption);
    const auto match = total.match(QString::fromLatin1(file.readAll()));
    return match.hasMatch() ? match.captured(1).toDouble() : 0;
}

// Instructions from exec until the event loop first waits with nothing to do. Callgrind
// dumps its counts each time the process enters poll: Qt's event dispatcher (GLib's, in both
// programs) waits there, through g_poll in GLib 2.74 (Debian 12) and directly in 2.90, and
// libxcb waits there for a reply. The loop waits with nothing to do at the first dump after the
// window is painted that the process then stays quiet after for 300 ms: no further dump, and
// under 30 ms of CPU. The figure is the sum of the dumps up to that one; it is the same for
// every run of a binary to a few thousand, whatever else the machine does.
double InstructionsToIdle(XServer& x, const QString& program)
{
    QTemporaryDir dumps;
    const QString out = dumps.filePath("callgrind.out");
    ProgramRun run(x);
    if (!run.start("valgrind", {"--tool=callgrind", "--callgrind-out-file=" + out,
                                "--dump-before=poll", program}))
        return 0;
    const xcb_window_t window = run.waitForWindow("Form1", 120000, 200);
    const ProcessWatch watch(run.process().processId());
    auto dumpCount = [&] { return QDir(dumps.path()).entryList({"callgrind.out.*"}).size(); };
    qsizetype count = dumpCount();
    double quietCpuMs = watch.cpuMilliseconds();
    QElapsedTimer quiet, clock;
    quiet.start();
    clock.start();
    while (window && quiet.elapsed() < 300 && clock.elapsed() < 60000) {
        QThread::msleep(2);
        const double cpuMs = watch.cpuMilliseconds();
        if (dumpCount() != count || cpuMs - quietCpuMs >= 30) {
            count = dumpCount();
            quietCpuMs = cpuMs;
            quiet.restart();
        }
    }
    const bool idle = quiet.elapsed() >= 300;
    if (!run.close() || !idle)
        return 0;
    double total = 0;
    for (qsizetype dump = 1; dump <= count; ++dump)
        total += CallgrindTotal(out + "." + QString::number(dump));
    return total;
}

double Median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty()      ? 0
           : v.size() % 2 ? v[v.size() / 2]
                          : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2;
}

// The table's heading: the program's columns, then each reference's with its ratio.
void Heading(const std::vector<QString>& programs)
{
    std::printf("%-30s %29s", "", "program: median min max");
    for (size_t which = 1; which < programs.size(); ++which)
        std::printf(" | %29s %6s", qPrintable(QFileInfo(programs[which]).fileName()), "ratio");
    std::printf("\n");
}

// A figure's median, min and max for each, and the ratio of the program's median to each
// reference's against its goal (none when 0).
void Row(const char* name, const Series& series, double goal = 0)
{
    std::vector<double> median;
    for (const auto& v : series.values) {
        median.push_back(Median(v));
        std::printf(median.size() == 1 ? "%-30s" : " |", median.size() == 1 ? name : "");
        if (v.empty())
            std::printf(" %9s %9s %9s", "-", "-", "-");
        else
            std::printf(" %9.1f %9.1f %9.1f", median.back(), *std::min_element(v.begin(), v.end()),
                        *std::max_element(v.begin(), v.end()));
        if (median.size() > 1)
            std::printf(" %6.3f", median.back() > 0 ? median[program] / median.back() : 0);
    }
    // A figure that could not be measured meets no goal.
    if (goal > 0) {
        std::printf("  <= %.2f", goal);
        for (size_t which = 1; which < median.size(); ++which) {
            const double ratio = median[which] > 0 ? median[program] / median[which] : 0;
            std::printf(" %s", ratio <= 0 ? "NOT MEASURED" : ratio <= goal ? "met" : "NOT MET");
        }
    }
    std::printf("\n");
}

// Prints the mappings whose resident size differs by at least 32 KiB between the program and
// its first reference.
void ResidentDifference(const std::map<QString, double>& ours,
                        const std::map<QString, double>& theirs)
{
    std::vector<std::pair<double, QString>> rows;
    std::map<QString, double> names = ours;
    names.insert(theirs.begin(), theirs.end());
    for (const auto& [name, unused] : names) {
        auto of = [&name](const std::map<QString, double>& kib) {
            const auto found = kib.find(name);
            return found == kib.end() ? 0.0 : found->second;
        };
        const double difference = of(ours) - of(theirs);
        if (std::abs(difference) >= 32)
            rows.push_back({difference, name});
    }
    std::sort(rows.rbegin(), rows.rend());
    std::printf("\nresident at idle, program minus first reference, per mapping (KiB, >= 32):\n");
    for (const auto& [difference, name] : rows)
        std::printf("%+9.0f  %s\n", difference, qPrintable(name));
}

// The order of round's starts: each program first in turn.
std::vector<size_t> Order(int round, size_t programs)
{
    std::vector<size_t> order;
    for (size_t k = 0; k < programs; ++k)
        order.push_back((size_t(round) + k) % programs);
    return order;
}

// The first message window after a fresh start, which no earlier message has prepared:
// each program started anew on an Xvfb of its own, a draw and a "1" typed, one click on
// 结果如何？, alternating.
bool MeasureFirstVerdicts(const std::vector<QString>& programs, int starts, Series& first)
{
    for (int round = 0; round < starts; ++round)
        for (size_t which : Order(round, programs.size())) {
            Session session(programs[which]);
            if (!session.isReady()) {
                std::fprintf(stderr, "%s: no window to click in\n", qPrintable(programs[which]));
                return false;
            }
            session.click(drawButton);
            QThread::msleep(100);
            session.pressKey('1');
            QThread::msleep(100);
            const double ms = session.timeToMessage([&] { session.click(checkButton); });
            if (ms < 0 || !session.close()) {
                std::fprintf(stderr, "%s: no first message window, or it would not close\n",
                             qPrintable(programs[which]));
                return false;
            }
            first.values[which].push_back(ms);
        }
    return true;
}

// The user's waits, on an Xvfb per program so that neither window covers the other: after
// a draw and an answer typed into c, each round clicks 结果如何？ in both, alternating; then
// each round types a letter into c in both.
bool MeasureWaits(const std::vector<QString>& programs, int rounds, Series& verdict,
                  Series& refusal)
{
    std::vector<std::unique_ptr<Session>> sessions;
    for (const QString& path : programs)
        sessions.push_back(std::make_unique<Session>(path));
    for (size_t which = 0; which < sessions.size(); ++which) {
        Session* session = sessions[which].get();
        if (!session->isReady()) {
            std::fprintf(stderr, "%s: no window to click in\n", qPrintable(programs[which]));
            return false;
        }
        session->click(drawButton);
        QThread::msleep(100);
        session->pressKey('1');
        QThread::msleep(100);
    }
    auto measure = [&](Series& series, const std::function<void(Session&)>& action) {
        for (int round = 0; round < rounds; ++round)
            for (size_t which : Order(round, programs.size())) {
                Session& session = *sessions[which];
                const double ms = session.timeToMessage([&] { action(session); });
                if (ms < 0) {
                    std::fprintf(stderr, "%s: round %d: no message window, or it would not close\n",
                                 qPrintable(programs[which]), round + 1);
                    return false;
                }
                series.values[which].push_back(ms);
            }
        return true;
    };
    if (!measure(verdict, [](Session& s) { s.click(checkButton); }))
        return false;
    // The focus goes back into c after a wrong answer, not after a right one.
    for (const auto& session : sessions)
        session->click(answerField);
    QThread::msleep(100);
    if (!measure(refusal, [](Session& s) { s.pressKey('a'); }))
        return false;
    return std::all_of(sessions.begin(), sessions.end(), [](auto& s) { return s->close(); });
}

// Only exec to window mapped, each program under the wrapper, alternating, after one start of
// each that warms what both use (Wine's server and its prefix).
int MappedUnder(XServer& x, const QString& wrapper, const std::vector<QString>& programs, int runs)
{
    Series mapped(programs.size());
    for (int run = -1; run < runs; ++run)
        for (size_t which : Order(run + 1, programs.size())) {
            Start start;
            if (!MeasureMapped(x, wrapper, programs[which], start)) {
                std::fprintf(stderr, "%s: no window, or it would not close with status 0\n",
                             qPrintable(programs[which]));
                return 1;
            }
            if (run >= 0)
                mapped.values[which].push_back(start.mappedMs);
        }
    std::printf("%d starts each under %s, alternating, on %u cores\n", runs, qPrintable(wrapper),
                std::thread::hardware_concurrency());
    Heading(programs);
    Row("exec to window mapped, ms", mapped, 1.10);
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
    auto number = [&](const char* option, int otherwise) {
        const auto at = args.indexOf(option);
        if (at < 0 || at + 1 >= args.size())
            return otherwise;
        const int value = args.at(at + 1).toInt();
        args.remove(at, 2);
        return value;
    };
    const bool smoke = args.removeAll("--smoke") > 0;
    const int runs = smoke ? 1 : number("--runs", 15);
    const int clicks = smoke ? 1 : number("--clicks", 30);
    QString wrapper;
    if (const auto at = args.indexOf("--under"); at >= 0 && at + 1 < args.size()) {
        wrapper = args.at(at + 1);
        args.remove(at, 2);
    }
    if (args.size() < 2) {
        std::fprintf(stderr, "usage: bench_startup [--runs N] [--clicks N] [--smoke] "
                             "[--under WRAPPER] PROGRAM REFERENCE...\n");
        return 2;
    }
    const std::vector<QString> programs(args.begin(), args.end());
    const size_t count = programs.size();
    const auto places = PlacesInTheDescription();
    if (!places.contains("BitBtn1") || !places.contains("BitBtn2") || !places.contains("Edit3")) {
        std::fprintf(stderr, "no window description from the build\n");
        return 1;
    }
    drawButton = places["BitBtn1"].center();
    checkButton = places["BitBtn2"].center();
    answerField = places["Edit3"].center();
    XServer x;
    if (!x.isRunning()) {
        std::fprintf(stderr, "Xvfb did not start\n");
        return 1;
    }
    if (!wrapper.isEmpty())
        return MappedUnder(x, wrapper, programs, runs);
    Series mapped(count), cpuToMapped(count), idle(count), rss(count), pss(count),
        instructions(count), verdict(count), refusal(count), firstVerdict(count);
    std::vector<std::map<QString, double>> resident(count); // of each one's last start
    for (int run = 0; run < runs; ++run)
        for (size_t which : Order(run, count)) { // each one goes first in turn
            Start start;
            if (!MeasureStart(x, programs[which], start)) {
                std::fprintf(
                    stderr, "%s: a start failed: no window, never idle, or no exit with status 0\n",
                    qPrintable(programs[which]));
                return 1;
            }
            mapped.values[which].push_back(start.mappedMs);
            cpuToMapped.values[which].push_back(start.cpuToMappedMs);
            idle.values[which].push_back(start.idleMs);
            rss.values[which].push_back(start.rssKiB);
            pss.values[which].push_back(start.pssKiB);
            resident[which] = start.resident;
        }
    if (!MeasureWaits(programs, clicks, verdict, refusal) ||
        !MeasureFirstVerdicts(programs, smoke ? 1 : runs, firstVerdict))
        return 1;
    if (smoke) {
        std::printf("every program started, fell idle, answered a click and a key, and closed\n");
        return 0;
    }
    for (int run = 0; run < 3; ++run)
        for (size_t which : Order(run, count))
            instructions.values[which].push_back(InstructionsToIdle(x, programs[which]) / 1e6);

    std::printf("%d starts, 3 callgrind runs, %d clicks and %d keys, %d first messages each, "
                "alternating, on %u cores\n",
                runs, clicks, clicks, runs, std::thread::hardware_concurrency());
    Heading(programs);
    Row("exec to window mapped, ms", mapped, 1.05);
    Row("CPU to window mapped, ms", cpuToMapped, 1.05);
    Row("exec to CPU idle, ms", idle, 1.05);
    Row("instructions to idle, M", instructions, 1.05);
    Row("VmRSS at idle, KiB", rss, 1.05);
    Row("Pss at idle, KiB", pss);
    Row("click to verdict mapped, ms", verdict, 1.10);
    Row("first verdict of a start, ms", firstVerdict, 1.10);
    Row("key to refusal mapped, ms", refusal, 1.10);
    ResidentDifference(resident[program], resident[1]);
    return 0;
}
