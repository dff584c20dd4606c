// SPDX-FileCopyrightText: 2026 The addquiz developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "quiz.h"
#include "src/unit1.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>

// The window at the scale factor that QT_SCALE_FACTOR sets for this run: it grows in
// proportion, and no control covers another or clips its own text.
class tst_Scaling : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void windowGrowsInProportion();
    void controlsDoNotOverlap();
    void captionsFit_data();
    void captionsFit();

private:
    // One window serves all the tests here, opened in initTestCase() and closed in
    // cleanupTestCase().
    Quiz quiz;
    qreal factor = 1;
};

void tst_Scaling::initTestCase()
{
    // A value that is not a number becomes 0, which the pixel ratio check in
    // windowGrowsInProportion() then fails.
    factor = qEnvironmentVariableIsSet("QT_SCALE_FACTOR")
                 ? qEnvironmentVariable("QT_SCALE_FACTOR").toDouble()
                 : 1.0;
    // If this fails, QtTest runs none of the test functions, so they can rely on an open window.
    QVERIFY(quiz.open());
    quiz.showRevealButton(); // measured too, though hidden at first
    qInfo("scale factor %g", factor);
}

void tst_Scaling::cleanupTestCase()
{
    quiz.close();
}

void tst_Scaling::windowGrowsInProportion()
{
    QWidget* window = quiz.window();
    QCOMPARE(window->devicePixelRatioF(), factor);
    const QPixmap picture = window->grab();
    // grab() paints in device pixels: a 400x300 window at factor 1.5 gives a 600x450 picture,
    // which the next check brings back to 400x300.
    QCOMPARE(picture.size(), (QSizeF(window->size()) * factor).toSize());
    QCOMPARE(picture.deviceIndependentSize().toSize(), window->size());
    // Starts as a null rectangle, which leaves the first union equal to the first control's
    // geometry.
    QRect used;
    for (auto* child : window->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        used |= child->geometry();
    QVERIFY2(window->rect().contains(used), "a control reaches past the window");
}

void tst_Scaling::controlsDoNotOverlap()
{
    const auto controls = quiz.window()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    // Pins the count, since the loops below would pass without a single check if no controls were
    // found; captionsFit_data() names as many roles.
    QCOMPARE(controls.size(), 10);
    // Starting j after i compares each pair once, 45 pairs for ten controls. Controls that merely
    // touch do not intersect.
    for (int i = 0; i < controls.size(); ++i)
        for (int j = i + 1; j < controls.size(); ++j)
            QVERIFY2(
                !controls[i]->geometry().intersects(controls[j]->geometry()),
                qPrintable(controls[i]->objectName() + " overlaps " + controls[j]->objectName()));
}

void tst_Scaling::captionsFit_data()
{
    QTest::addColumn<QString>("role");
    // The role is also the row's name, so a failure says which control it was.
    for (const char* role :
         {"label a", "label b", "label c", "arrow", "draw", "check", "reveal", "a", "b", "c"})
        QTest::newRow(role) << role;
}

void tst_Scaling::captionsFit()
{
    QFETCH(QString, role);
    QWidget* widget = quiz.control(role);
    const QFontMetrics metrics(widget->font());
    QRect room;
    QString text;
    if (auto* label = qobject_cast<QLabel*>(widget)) {
        room = label->contentsRect();
        text = label->text();
    } else if (auto* button = qobject_cast<QPushButton*>(widget)) {
        QStyleOptionButton option;
        option.initFrom(button);
        // The style says what its frame and margins leave for the caption, which is less than the
        // button's own rectangle.
        room = button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
        text = button->text();
    } else {
        auto* edit = qobject_cast<QLineEdit*>(widget);
        room = edit->contentsRect();
        text = "0000000000"; // the longest number an answer takes
    }
    const QSize needed = metrics.boundingRect(text).size();
    // The width is that of this text, but the height is the font's full line height, so a caption
    // without tall or hanging letters gets no easier test.
    QVERIFY2(needed.width() <= room.width() && metrics.height() <= room.height(),
             qPrintable(QString("%1 needs %2x%3, has %4x%5")
                            .arg(text)
                            .arg(needed.width())
                            .arg(metrics.height())
                            .arg(room.width())
                            .arg(room.height())));
}

FORMS_TEST_MAIN(tst_Scaling)
#include "tst_scaling.moc"
