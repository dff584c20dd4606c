// SPDX-FileCopyrightText: 2026 The addquiz developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "processwatch.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

// Turns the text files under /proc/PID into figures. The object holds just the path prefix, and
// each call reads its files afresh, so later calls see the process as it then is. A file that
// cannot be opened adds nothing: the result is 0 or an empty map, not an error.
ProcessWatch::ProcessWatch(qint64 pid) : proc_(QString("/proc/%1/").arg(pid)) {}

double ProcessWatch::cpuMilliseconds() const
{
    double nanoseconds = 0;
    const QString tasks = proc_ + "task/";
    for (const QString& task : QDir(tasks).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile schedstat(tasks + task + "/schedstat");
        // A thread can end between the listing and this open; it is then left out.
        if (schedstat.open(QIODevice::ReadOnly))
            nanoseconds += schedstat.readLine().split(' ').value(0).toDouble();
    }
    return nanoseconds / 1e6;
}

double ProcessWatch::kib(const char* file, const char* field) const
{
    QFile in(proc_ + file);
    if (!in.open(QIODevice::ReadOnly))
        return 0;
    // The colon right after the name keeps Pss from matching Pss_Anon.
    const QRegularExpression line(QString("^%1:\\s+(\\d+) kB").arg(field),
                                  QRegularExpression::MultilineOption);
    const auto match = line.match(QString::fromLatin1(in.readAll()));
    return match.hasMatch() ? match.captured(1).toDouble() : 0;
}

std::map<QString, double> ProcessWatch::residentByMapping() const
{
    // A header line ("start-end perms offset dev inode [name]") opens each mapping; its Rss
    // line follows.
    static const QRegularExpression header("^[0-9a-f]+-[0-9a-f]+ \\S+ \\S+ \\S+ \\d+\\s*(.*)$");
    std::map<QString, double> resident;
    QFile smaps(proc_ + "smaps");
    if (!smaps.open(QIODevice::ReadOnly))
        return resident;
    QString name;
    for (const QByteArray& line : smaps.readAll().split('\n')) {
        const QString text = QString::fromLatin1(line);
        // The name holds until the next header, and mappings of one name add up: parts of 100 and
        // 20 kB count as 120. From "Rss:   132 kB" the section() calls take "132 kB", then "132".
        if (auto match = header.match(text); match.hasMatch())
            name = match.captured(1).isEmpty() ? QStringLiteral("anonymous") : match.captured(1);
        else if (text.startsWith("Rss:"))
            resident[name] +=
                text.section(' ', 1, -1, QString::SectionSkipEmpty).section(' ', 0, 0).toDouble();
    }
    return resident;
}
