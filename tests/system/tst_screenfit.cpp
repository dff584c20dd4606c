// SPDX-FileCopyrightText: 2026 The addquiz developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "programrun.h"
#include "xserver.h"

#include <QProcess>
#include <QTest>

// The real program on screens of several sizes, under a window manager whose frame counts.
class tst_ScreenFit : public QObject
{
    Q_OBJECT

private slots:
    void windowLiesWithinTheScreen_data();
    void windowLiesWithinTheScreen();
};

namespace {

// Each edge within slack pixels of the wanted one.
bool Near(const QRect& actual, const QRect& wanted, int slack)
{
    auto off = [slack](int a, int b) { return qAbs(a - b) > slack; };
    return !(off(actual.left(), wanted.left()) || off(actual.top(), wanted.top()) ||
             off(actual.right(), wanted.right()) || off(actual.bottom(), wanted.bottom()));
}

QByteArray Describe(const QRect& r)
{
    return QString("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height()).toLatin1();
}

} // namespace

void tst_ScreenFit::windowLiesWithinTheScreen_data()
{
    QTest::addColumn<QSize>("screen");
    QTest::addColumn<int>("topPanel");    // the height of a panel along the top edge, if any
    QTest::addColumn<bool>("panelLater"); // the panel added once the window is open
    QTest::addColumn<QString>("scale");
    QTest::addColumn<QRect>("frame"); // in the screen's pixels, openbox's frame included

    // The designed place, 192,114, where the whole frame fits.
    QTest::newRow("1280x1024") << QSize(1280, 1024) << 0 << false << "1"
                               << QRect(192, 114, 696, 480);
    // Moved left only as far as it takes, so that the title bar's buttons are on screen.
    QTest::newRow("800x600") << QSize(800, 600) << 0 << false << "1" << QRect(104, 114, 696, 480);
    // Too wide: at the left edge; exactly as high as the screen: at the top.
    QTest::newRow("640x480") << QSize(640, 480) << 0 << false << "1" << QRect(0, 0, 696, 480);
    // 1392x960 on a 1280x1024 screen: at the left edge, and up far enough to fit.
    QTest::newRow("1280x1024 at scale 2")
        << QSize(1280, 1024) << 0 << false << "2" << QRect(0, 64, 1392, 960);
    // Down only as far as it takes to clear the panel, which covers the designed place.
    QTest::newRow("1280x1024 under a panel 150 high")
        << QSize(1280, 1024) << 150 << false << "1" << QRect(192, 150, 696, 480);
    // The screen's free area shrinks under the open window (as a browser's does when a phone
    // is turned): the window moves as far as it takes, as when it opened.
    QTest::newRow("1280x1024, a panel 150 high added under the open window")
        << QSize(1280, 1024) << 150 << true << "1" << QRect(192, 150, 696, 480);
}

void tst_ScreenFit::windowLiesWithinTheScreen()
{
    QFETCH(QSize, screen);
    QFETCH(int, topPanel);
    QFETCH(bool, panelLater);
    QFETCH(QString, scale);
    QFETCH(QRect, frame);
    XServer x(screen);
    QVERIFY2(x.isRunning(), "Xvfb did not start");
    QVERIFY2(x.startWindowManager(), "openbox did not start");
    if (topPanel && !panelLater)
        QVERIFY2(x.addTopPanel(topPanel), "the work area stayed " + Describe(x.workArea()));
    ProgramRun run(x);
    auto environment = x.clientEnvironment();
    environment.insert("QT_SCALE_FACTOR", scale);
    run.process().setProcessEnvironment(environment);
    QVERIFY(run.start(ADDQUIZ_BINARY));
    const xcb_window_t window = run.waitForWindow();
    QVERIFY2(window != XCB_WINDOW_NONE, run.noWindowReport().constData());

    // Framed and fitted into the frame the moment after it is mapped. Scaled, Qt sizes and
    // places in whole scaled pixels, and openbox's frame has odd widths: one pixel less.
    const int slack = scale.toInt() - 1;
    if (panelLater) {
        const QRect designed(192, 114, 696, 480);
        QTRY_VERIFY2_WITH_TIMEOUT(Near(x.frameGeometry(window), designed, slack),
                                  Describe(x.frameGeometry(window)).constData(), 10000);
        QVERIFY2(x.addTopPanel(topPanel), "the work area stayed " + Describe(x.workArea()));
    }
    QTRY_VERIFY2_WITH_TIMEOUT(Near(x.frameGeometry(window), frame, slack),
                              Describe(x.frameGeometry(window)).constData(), 10000);
    qInfo("frame at %s", Describe(x.frameGeometry(window)).constData());
    QVERIFY2(run.close(), run.standardError().constData());
}

QTEST_GUILESS_MAIN(tst_ScreenFit)
#include "tst_screenfit.moc"
