// SPDX-FileCopyrightText: 2026 The addquiz developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "quiztest.h"
#include "says.h"

#include <QFontDatabase>
#include <QLabel>
#include <QTextLayout>

// The window as it opens: where each control stands, what it shows and in which face.
class tst_Layout : public QuizTest
{
    Q_OBJECT

private slots:
    void controlsStandWhereDescribed_data();
    void controlsStandWhereDescribed();
    void captionsAndFonts_data();
    void captionsAndFonts();
    void chineseCaptionsUseSimplifiedChineseFace();
    void messagesKeepTheDesktopsFace();
    void startState();
};

namespace {

// The faces Qt draws that text in, that font asked for.
QStringList FacesDrawing(const QString& text, const QFont& font)
{
    // Glyph runs exist only for text that has been laid out in a line, hence the layout without
    // any painting.
    QTextLayout layout(text, font);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    QStringList families;
    // A run has a single face. Text that needs a fallback face therefore yields several names, and
    // one name may occur more than once.
    for (const auto& run : layout.glyphRuns())
        families << run.rawFont().familyName();
    return families;
}

} // namespace

// The row names double as keys: the test looks the control up by its tag, so a row cannot be
// renamed freely.
void tst_Layout::controlsStandWhereDescribed_data()
{
    QTest::addColumn<QRect>("bounds");
    QTest::addColumn<bool>("sizesItself");
    QTest::newRow("window") << QRect(192, 114, 696, 480) << false;
    // A label may differ in width by a third plus two pixels. For 9 that is 9 / 3 + 2 = 5, so 4 to
    // 14 pass; for the arrow's 83 it is 29.
    QTest::newRow("label a") << QRect(112, 168, 9, 20) << true;
    QTest::newRow("label b") << QRect(112, 216, 9, 20) << true;
    QTest::newRow("label c") << QRect(376, 192, 8, 20) << true;
    QTest::newRow("arrow") << QRect(283, 192, 83, 24) << true;
    QTest::newRow("draw") << QRect(168, 128, 75, 25) << false;
    QTest::newRow("check") << QRect(320, 128, 75, 25) << false;
    QTest::newRow("a") << QRect(144, 168, 121, 28) << false;
    QTest::newRow("b") << QRect(144, 208, 121, 28) << false;
    QTest::newRow("c") << QRect(408, 184, 121, 28) << false;
    QTest::newRow("reveal") << QRect(448, 128, 75, 25) << false;
}

void tst_Layout::controlsStandWhereDescribed()
{
    QFETCH(QRect, bounds);
    QFETCH(bool, sizesItself);
    const QString role = QTest::currentDataTag();
    auto* widget = role == "window" ? quiz.window() : quiz.control(role);
    // Stops here on an unknown name, before the pointer is used.
    QVERIFY(widget);
    // For the window this includes the frame drawn by the window system; for a control it is the
    // plain geometry within its parent.
    QRect actual = widget->frameGeometry();
    if (role == "window" && QGuiApplication::platformName() == "wayland") {
        // The size can be checked even here, so it is compared before the row is skipped.
        QCOMPARE(actual.size(), bounds.size());
        QSKIP("A Wayland client cannot place its window nor learn where the compositor put it");
    }
    if (!sizesItself) {
        QCOMPARE(actual, bounds);
        return;
    }
    // A label takes its size from its text and the font at hand, so only its corner is fixed
    // exactly.
    QCOMPARE(actual.topLeft(), bounds.topLeft());
    // The cast holds because the rows marked sizesItself are the four labels.
    auto* label = qobject_cast<QLabel*>(widget);
    QCOMPARE(actual.size(), label->sizeHint());
    // Near the designed size, whatever face stands in for the designed one.
    QVERIFY2(qAbs(actual.width() - bounds.width()) <= bounds.width() / 3 + 2,
             qPrintable(QString::number(actual.width())));
    // For a designed height of 20, 14 to 26 pass.
    QVERIFY2(qAbs(actual.height() - bounds.height()) <= 6,
             qPrintable(QString::number(actual.height())));
}

void tst_Layout::captionsAndFonts_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("pixelSize");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<bool>("red");
    // clang-format off
    QTest::newRow("label a") << "a"           << 16 << false << false;
    QTest::newRow("label b") << "b"           << 16 << false << false;
    QTest::newRow("label c") << "c"           << 16 << false << false;
    QTest::newRow("arrow")   << "---------->" << 19 << true  << true;
    QTest::newRow("draw")    << "随机"        << 11 << false << false;
    QTest::newRow("check")   << "结果如何？"  << 11 << false << false;
    QTest::newRow("reveal")  << "正确答案"    << 11 << false << false;
    QTest::newRow("a")       << "0"           << 16 << false << false;
    QTest::newRow("b")       << "0"           << 16 << false << false;
    QTest::newRow("c")       << ""            << 16 << false << false;
    // clang-format on
}

void tst_Layout::captionsAndFonts()
{
    QFETCH(QString, text);
    QFETCH(int, pixelSize);
    QFETCH(bool, bold);
    QFETCH(bool, red);
    auto* widget = quiz.control(QTest::currentDataTag());
    // Read as a Qt property, because labels, buttons and edit fields have no common base class
    // with a text() method.
    const QString shown = widget->property("text").toString();
    QCOMPARE(shown, text);
    // pixelSize() is -1 for a font set in points, so this also requires that the size was given in
    // pixels.
    QCOMPARE(widget->font().pixelSize(), pixelSize);
    QCOMPARE(widget->font().bold(), bold);
    // The foreground role differs between kinds of widget; asking the widget for it gives the
    // colour its text is meant to use.
    QColor color = widget->palette().color(widget->foregroundRole());
    // Compares two truth values: a row with red set to false only says that the colour is not pure
    // red.
    QCOMPARE(color == QColor(Qt::red), red);
}

void tst_Layout::chineseCaptionsUseSimplifiedChineseFace()
{
    auto* button = quiz.checkButton();
    const QStringList families = FacesDrawing(button->text(), button->font());
    // Asks for contains and not equality, since other faces may draw some of the characters.
    QVERIFY2(families.contains("WenQuanYi Micro Hei"), qPrintable(families.join(", ")));
}

// Message windows and menus take the application's font: the window's faces are lent to it
// while the edit fields are made, and must not stay.
void tst_Layout::messagesKeepTheDesktopsFace()
{
    // Compared with the desktop's own general font, so a face still lent to the application shows
    // up as a difference.
    QCOMPARE(QGuiApplication::font(), QFontDatabase::systemFont(QFontDatabase::GeneralFont));
    // The verdict is laid out in the application's font, not in a control's, to see which face a
    // message window would fall back to.
    const QStringList families = FacesDrawing(Says::wrong, QGuiApplication::font());
    QVERIFY2(families.contains("WenQuanYi Micro Hei"), qPrintable(families.join(", ")));
}

void tst_Layout::startState()
{
    QCOMPARE(quiz.a(), "0");
    QCOMPARE(quiz.b(), "0");
    QCOMPARE(quiz.answer(), "");
    // The focus is in c from the start, so an answer can be typed without a click.
    QCOMPARE(quiz.focused(), "c");
    QVERIFY(quiz.revealButton()->isHidden());
    QCOMPARE(quiz.window()->windowTitle(), "Form1");
}

FORMS_TEST_MAIN(tst_Layout)
#include "tst_layout.moc"
