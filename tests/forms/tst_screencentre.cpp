// SPDX-FileCopyrightText: 2026 The addquiz developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "forms/private/desktop.h"
#include "testmain.h"

#include <QScreen>
#include <QTest>
#include <QWidget>

namespace {

// A window centred as the message windows are: placed as it is shown, following its moves.
// With activationLate, its guard hears of no activation until Activate(), as under a window
// manager that activates the window late.
class Centred : public QWidget
{
public:
    bool activationLate = false;

    void Activate()
    {
        activationLate = false;
        QEvent activated(QEvent::WindowActivate);
        centre_.Follow(*this, activated);
    }

protected:
    void showEvent(QShowEvent* e) override
    {
        QWidget::showEvent(e);
        centre_.Place(*this, nullptr);
    }

    bool event(QEvent* e) override
    {
        if (!activationLate || e->type() != QEvent::WindowActivate)
            centre_.Follow(*this, *e);
        return QWidget::event(e);
    }

private:
    Desktop::ScreenCentre centre_;
};

} // namespace

// Which moves of a centred window, once the window manager has placed and activated it, are
// undone: the window manager's soon after, as awesome made under load, but never a second
// one, nor a user's.
class tst_ScreenCentre : public QObject
{
    Q_OBJECT

private slots:
    void movesAfterSettling_data();
    void movesAfterSettling();
};

void tst_ScreenCentre::movesAfterSettling_data()
{
    // How long after it shows the window is activated, which settles it; its moves come after.
    QTest::addColumn<int>("activatedAfterMs");
    QTest::addColumn<int>("waitMs");
    QTest::addColumn<int>("moves");
    QTest::addColumn<bool>("centred");
    QTest::newRow("the window manager's, at once") << 0 << 0 << 1 << true;
    QTest::newRow("the window manager's, a fifth of a second later") << 0 << 200 << 1 << true;
    QTest::newRow("a second one at once, which is not fought") << 0 << 0 << 2 << false;
    QTest::newRow("a user's, a second later") << 0 << 1000 << 1 << false;
    // KWin on busy cores activated a box only as the user's drag began: that drag went back.
    QTest::newRow("a user's, on a window activated a second late") << 1100 << 0 << 1 << false;
}

void tst_ScreenCentre::movesAfterSettling()
{
    QFETCH(int, activatedAfterMs);
    QFETCH(int, waitMs);
    QFETCH(int, moves);
    QFETCH(bool, centred);
    Centred window;
    window.setFixedSize(200, 100);
    window.activationLate = activatedAfterMs > 0;
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    if (activatedAfterMs > 0) {
        QTest::qWait(activatedAfterMs);
        window.Activate();
    }
    const QPoint placed = window.pos();
    QCOMPARE(window.frameGeometry().center(), window.screen()->availableGeometry().center());

    QTest::qWait(waitMs);
    const QPoint elsewhere(0, 617);
    for (int move = 0; move < moves; ++move)
        window.move(elsewhere);
    QCOMPARE(window.pos(), centred ? placed : elsewhere);
}

FORMS_TEST_MAIN(tst_ScreenCentre)
#include "tst_screencentre.moc"
