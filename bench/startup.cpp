// Starts the program and the reference window in turn, each on the same Xvfb of its own, and
// prints what each costs until its window is on screen: time, memory and instructions.
//   bench_startup [--runs N] [--smoke] PROGRAM REFERENCE

#include "xserver.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QThread>
#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

struct Start
{
    double milliseconds = 0;
    double rssKiB = 0;
    double pssKiB = 0;
};

double KiB(const QString& path, const QString& field)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    const QRegularExpression line("^" + field + ":\\s+(\\d+) kB",
                                  QRegularExpression::MultilineOption);
    auto match = line.match(QString::fromLatin1(file.readAll()));
    return match.hasMatch() ? match.captured(1).toDouble() : 0;
}

void Close(XServer& x, QProcess& process, xcb_window_t window)
{
    x.sendDeleteWindow(window);
    if (!process.waitForFinished(60000))
        process.kill();
    process.waitForFinished();
}

bool Measure(XServer& x, const QString& program, Start& start, bool settle)
{
    QProcess process;
    process.setProcessEnvironment(x.clientEnvironment());
    process.setProcessChannelMode(QProcess::ForwardedChannels);
    QElapsedTimer clock;
    clock.start();
    process.start(program, {});
    process.waitForStarted();
    xcb_window_t window = x.waitForPaintedWindow("Form1", process, 20000);
    start.milliseconds = clock.nsecsElapsed() / 1e6;
    if (window == XCB_WINDOW_NONE) {
        std::fprintf(stderr, "%s: no window came up\n", qPrintable(program));
        process.kill();
        process.waitForFinished();
        return false;
    }
    if (settle)
        QThread::sleep(1);
    const QString proc = QString("/proc/%1/").arg(process.processId());
    start.rssKiB = KiB(proc + "status", "VmRSS");
    start.pssKiB = KiB(proc + "smaps_rollup", "Pss");
    Close(x, process, window);
    return process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

// Instructions from exec to the end of the first frame painted and flushed: callgrind
// writes its first dump as Qt's repaint manager returns from it. The same for every run of
// the same binary, whatever else the machine does.
double Instructions(XServer& x, const QTemporaryDir& runtime, const QString& program)
{
    const QString out = runtime.filePath("callgrind.out");
    QProcess process;
    process.setProcessEnvironment(x.clientEnvironment());
    process.start("valgrind", {"--tool=callgrind", "--callgrind-out-file=" + out,
                               "--dump-after=*QWidgetRepaintManager::paintAndFlush*", program});
    process.waitForStarted();
    xcb_window_t window = x.waitForPaintedWindow("Form1", process, 120000);
    if (window == XCB_WINDOW_NONE)
        return 0;
    Close(x, process, window);
    QFile file(out + ".1");
    double total = 0;
    if (file.open(QIODevice::ReadOnly)) {
        auto match =
            QRegularExpression("^(?:summary|totals): (\\d+)", QRegularExpression::MultilineOption)
                .match(QString::fromLatin1(file.readAll()));
        if (match.hasMatch())
            total = match.captured(1).toDouble();
    }
    for (const auto& name : QDir(runtime.path()).entryList({"callgrind.out*"}))
        QFile::remove(runtime.filePath(name));
    return total;
}

struct Figures
{
    std::vector<double> milliseconds, rss, pss;
    double instructions = 0;
};

double Median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty()      ? 0
           : v.size() % 2 ? v[v.size() / 2]
                          : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2;
}

void Row(const char* name, const std::vector<double>& program, const std::vector<double>& reference)
{
    auto [pmin, pmax] = std::minmax_element(program.begin(), program.end());
    auto [rmin, rmax] = std::minmax_element(reference.begin(), reference.end());
    std::printf("%-28s %10.1f %10.1f %10.1f | %10.1f %10.1f %10.1f | %6.3f\n", name,
                Median(program), *pmin, *pmax, Median(reference), *rmin, *rmax,
                Median(program) / Median(reference));
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
    int runs = 15;
    bool smoke = args.removeAll("--smoke") > 0;
    if (int at = args.indexOf("--runs"); at >= 0 && at + 1 < args.size()) {
        runs = args.at(at + 1).toInt();
        args.remove(at, 2);
    }
    if (args.size() != 2) {
        std::fprintf(stderr, "usage: bench_startup [--runs N] [--smoke] PROGRAM REFERENCE\n");
        return 2;
    }
    if (smoke)
        runs = 1;
    XServer x;
    QTemporaryDir runtime;
    if (!x.isRunning()) {
        std::fprintf(stderr, "Xvfb did not start\n");
        return 1;
    }
    const QString programs[2] = {args[0], args[1]};
    Figures figures[2];
    for (int run = 0; run < runs; ++run) {
        for (int k = 0; k < 2; ++k) {
            const int which = (run + k) % 2; // alternate which one goes first
            Start start;
            if (!Measure(x, programs[which], start, !smoke))
                return 1;
            figures[which].milliseconds.push_back(start.milliseconds);
            figures[which].rss.push_back(start.rssKiB);
            figures[which].pss.push_back(start.pssKiB);
        }
    }
    if (smoke) {
        std::printf("both programs started and closed cleanly\n");
        return 0;
    }
    for (int which = 0; which < 2; ++which)
        figures[which].instructions = Instructions(x, runtime, programs[which]);

    std::printf("%d starts each, alternating, on Xvfb %s\n", runs, qPrintable(x.display()));
    std::printf("%-28s %32s | %32s | %6s\n", "", "program: median min max",
                "reference: median min max", "ratio");
    Row("start to painted window, ms", figures[0].milliseconds, figures[1].milliseconds);
    Row("VmRSS after 1 s, KiB", figures[0].rss, figures[1].rss);
    Row("Pss after 1 s, KiB", figures[0].pss, figures[1].pss);
    std::printf("%-28s %32.0f | %32.0f | %6.3f\n", "instructions to first show",
                figures[0].instructions, figures[1].instructions,
                figures[0].instructions / figures[1].instructions);
    return 0;
}
