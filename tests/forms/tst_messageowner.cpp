// SPDX-FileCopyrightText: 2026 The addquiz developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "forms/dialogs.h"
#include "forms/form.h"
#include "testmain.h"

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QMessageBox>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <functional>

namespace {

// Shows a message as the program does and, once its box is up, hands the box to act, which
// must answer it.
void WithBox(const std::function<void(QMessageBox&)>& act)
{
    QTimer poll;
    poll.setInterval(0);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible() || !box->windowHandle() || !box->windowHandle()->isExposed())
            return;
        poll.stop();
        act(*box);
    });
    poll.start();
    TMessageForm("答对了").ShowModal();
}

} // namespace

// The message window as a dialog of the main window, on the platform the test runs
// on (offscreen, and Wayland under a headless weston): its parent, and what the user can do
// to it through the window system's own buttons.
class tst_MessageOwner : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void belongsToTheMainWindow();
    void offersOnlyCloseWhereQtFrames();
    void minimisedBoxComesBackWhenTheMainWindowIsClicked();
    void maximisedBoxComesBackAsItWas_data();
    void maximisedBoxComesBackAsItWas();
    void closingRightAfterARedrawDoesNotCrash();
    void closingAsSoonAsItOpensGivesTheKeysBack();

private:
    QWidget* window = nullptr;
};

void tst_MessageOwner::initTestCase()
{
    // The first form is the main window; the application object owns it.
    auto* form = new TForm(Application);
    form->SetBounds(0, 0, 300, 200);
    form->Show();
    window = form->Handle();
    QVERIFY(QTest::qWaitForWindowActive(window));
}

void tst_MessageOwner::belongsToTheMainWindow()
{
    QWindow* parent = nullptr;
    WithBox([&](QMessageBox& box) {
        parent = box.windowHandle()->transientParent();
        QTest::keyClick(&box, Qt::Key_Return);
    });
    QCOMPARE(parent, window->windowHandle());
    QTRY_COMPARE(QApplication::activeWindow(), window);
}

// Qt's own frame, where the compositor draws none (weston), offered minimise and maximise on
// the box: the box has a title bar of its own instead, with a close button alone.
void tst_MessageOwner::offersOnlyCloseWhereQtFrames()
{
    if (!QGuiApplication::platformName().startsWith("wayland") ||
        window->windowHandle()->frameMargins().isNull())
        QSKIP("Qt draws the frame only on Wayland, where the compositor draws none");
    QMargins frame;
    QList<QAbstractButton*> buttons;
    bool closed = false;
    WithBox([&](QMessageBox& box) {
        frame = box.windowHandle()->frameMargins();
        for (auto* button : box.findChildren<QAbstractButton*>())
            if (button->isVisible() && button != box.button(QMessageBox::Ok) &&
                !box.buttons().contains(button))
                buttons << button;
        if (buttons.size() == 1) {
            buttons.front()->click();
            closed = QTest::qWaitFor([&] { return !box.isVisible(); }, 5000);
        }
        if (!closed)
            QTest::keyClick(&box, Qt::Key_Return);
    });
    QVERIFY2(frame.isNull(), "Qt drew its own frame, with its minimise and maximise");
    QCOMPARE(buttons.size(), 1);
    QVERIFY2(closed, "the close button left the box open");
    QTRY_COMPARE(QApplication::activeWindow(), window);
}

// On KWin's Wayland a minimised box stayed away, and the main window, blocked under it, took
// no click: the program looked dead. The compositor activates the main window on that click.
void tst_MessageOwner::minimisedBoxComesBackWhenTheMainWindowIsClicked()
{
    QList<QWindow*> focused;
    const QMetaObject::Connection watch = connect(qGuiApp, &QGuiApplication::focusWindowChanged,
                                                  [&](QWindow* window) { focused.append(window); });
    bool mainActivated = false;
    bool boxActiveAgain = false;
    WithBox([&](QMessageBox& box) {
        window->windowHandle()->requestActivate();
        mainActivated =
            QTest::qWaitFor([&] { return focused.contains(window->windowHandle()); }, 2000);
        boxActiveAgain = QTest::qWaitFor(
            [&] { return QGuiApplication::focusWindow() == box.windowHandle(); }, 2000);
        QTest::keyClick(&box, Qt::Key_Return);
    });
    disconnect(watch);
    if (!mainActivated)
        QSKIP("The compositor activates a window only on a click, which this test cannot give");
    QVERIFY(boxActiveAgain);
    QTRY_COMPARE(QApplication::activeWindow(), window);
}

void tst_MessageOwner::maximisedBoxComesBackAsItWas_data()
{
    QTest::addColumn<Qt::WindowState>("state");
    // What Qt's own Wayland decoration does on its buttons, whatever the window's hints.
    QTest::newRow("maximised") << Qt::WindowMaximized;
    QTest::newRow("minimised") << Qt::WindowMinimized;
    QTest::newRow("full screen") << Qt::WindowFullScreen;
}

// A maximised box kept for the next message ended the program under weston.
void tst_MessageOwner::maximisedBoxComesBackAsItWas()
{
    QFETCH(Qt::WindowState, state);
    QSize before, after;
    bool back = false;
    WithBox([&](QMessageBox& box) {
        before = box.size();
        box.windowHandle()->setWindowState(state);
        back = QTest::qWaitFor([&] { return box.windowState() == Qt::WindowNoState; }, 5000);
        after = box.size();
        // A late configure from the compositor must not undo it.
        QTest::qWait(300);
        back = back && box.windowState() == Qt::WindowNoState;
        QTest::keyClick(&box, Qt::Key_Return);
    });
    QVERIFY(back);
    QCOMPARE(after, before);
    // The next message, in the box kept from this one.
    Qt::WindowStates next = Qt::WindowMaximized;
    WithBox([&](QMessageBox& box) {
        next = box.windowState();
        QTest::keyClick(&box, Qt::Key_Return);
    });
    QCOMPARE(next, Qt::WindowNoState);
    QTRY_COMPARE(QApplication::activeWindow(), window);
}

// Qt 6.4.2 on Wayland freed a box's frame callback twice when the box closed just as the
// compositor answered it, and the program aborted, about once in 5,000 closes. The long run
// of the Wayland desktops closes many more (ADDQUIZ_CLOSES).
void tst_MessageOwner::closingRightAfterARedrawDoesNotCrash()
{
    const int closes = qEnvironmentVariableIsSet("ADDQUIZ_CLOSES")
                           ? qEnvironmentVariableIntValue("ADDQUIZ_CLOSES")
                           : 50;
    for (int i = 0; i < closes; ++i) {
        WithBox([&](QMessageBox& box) {
            box.repaint();
            // Each close at another point of the compositor's frame.
            QTest::qWait(i % 17);
            QTest::keyClick(&box, Qt::Key_Escape);
        });
    }
    QTRY_COMPARE(QApplication::activeWindow(), window);
}

// Closed in the few milliseconds after the compositor gave it the keyboard and before Qt had
// made it the focus window, a box left no window active once the main window had the
// keyboard back: keys went nowhere until a click. Each close here comes a little later after
// the box opens, so that some fall in that gap.
void tst_MessageOwner::closingAsSoonAsItOpensGivesTheKeysBack()
{
    for (int i = 0; i < 400; ++i) {
        WithBox([&](QMessageBox& box) {
            QElapsedTimer opened;
            opened.start();
            while (opened.nsecsElapsed() < (i % 20) * 500'000)
                QCoreApplication::processEvents();
            QTest::keyClick(&box, Qt::Key_Escape);
        });
        if (!QTest::qWaitFor([&] { return QApplication::activeWindow() == window; }, 2000))
            QFAIL(qPrintable(QStringLiteral("No window active after close %1").arg(i + 1)));
    }
}

FORMS_TEST_MAIN(tst_MessageOwner)
#include "tst_messageowner.moc"
