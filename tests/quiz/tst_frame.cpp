// SPDX-FileCopyrightText: 2026 The addquiz developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "forms/application.h"
#include "forms/core/convert.h"
#include "forms/core/exceptions.h"
#include "quiztest.h"
#include "src/unit1.h"

// Checks what surrounds the quiz itself: the application's icon, the message windows for verdicts
// and errors, and the end of the event loop. The tests drive the form through quiz, whose answerer
// closes each message window and records it, and then read the record in quiz.shown(). Tests that
// count messages or take the first one rely on starting with an empty record.
class tst_Frame : public QuizTest
{
    Q_OBJECT

private slots:
    void iconHasTheEmbeddedSizes();
    void iconIsTheEmbeddedPicture_data();
    void iconIsTheEmbeddedPicture();
    void errorReport_data();
    void errorReport();
    void failedCheckLeavesRevealHidden();
    void messageWindowOpensCentred_data();
    void messageWindowOpensCentred();
    void longReportIsShortenedInTheMiddle_data();
    void longReportIsShortenedInTheMiddle();
    void closingMainWindowEndsLoop();
};

namespace {

// The sizes of the icon resource MAINICON; Windows' holds the large ones Explorer shows too.
const QList<int> iconSizes = {16,  24, 32, 48, 64,
#ifdef Q_OS_WIN
                              128, 256
#endif
};

} // namespace

// The application object sets the icon as it starts, before any window: each window carries
// it from its first frame on.
void tst_Frame::iconHasTheEmbeddedSizes()
{
    // The lists are compared in order, so iconSizes has to stay ascending, and a size too many
    // fails as much as one missing.
    QList<QSize> sizes;
    for (int size : iconSizes)
        sizes << QSize(size, size);
    QCOMPARE(QApplication::windowIcon().availableSizes(), sizes);
}

void tst_Frame::iconIsTheEmbeddedPicture_data()
{
    QTest::addColumn<int>("size");
    for (int size : iconSizes)
        QTest::addRow("%d pixels", size) << size;
}

void tst_Frame::iconIsTheEmbeddedPicture()
{
    QFETCH(int, size);
    const QImage embedded(QString(":/expected/MAINICON/%1.png").arg(size));
    // A picture missing from the resources loads as a null image of size 0 x 0 and fails here,
    // before the pixels are compared.
    QCOMPARE(embedded.size(), QSize(size, size));
    const QImage shown = QApplication::windowIcon().pixmap(size).toImage();
    // The pixmap's own format depends on the platform, so both images are brought to one.
    // Premultiplied, fully transparent pixels are equal whatever colour they hid.
    const auto format = QImage::Format_ARGB32_Premultiplied;
    QCOMPARE(shown.convertToFormat(format), embedded.convertToFormat(format));
}

void tst_Frame::errorReport_data()
{
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("text");
    QTest::newRow("letters") << "abc" << Says::notANumber("abc");
    // An empty operand is a conversion error like any other text; only an empty answer has a
    // message of its own.
    QTest::newRow("empty") << "" << Says::notANumber("");
    QTest::newRow("ideographs") << "三" << Says::notANumber("三");
}

void tst_Frame::errorReport()
{
    QFETCH(QString, a);
    QFETCH(QString, text);
    // Shown by hand, since a wrong answer would bring it up only along with a verdict, and the
    // report must be the one message.
    quiz.showRevealButton();
    // A mark: a reveal that got as far as writing the sum would replace the 9.
    quiz.answerField()->setText("9");
    quiz.setOperands(a, quiz.b());
    quiz.reveal();
    QCOMPARE(quiz.shown().size(), 1u);
    const auto& report = quiz.shown().front();
    QCOMPARE(report.text, text);
    QCOMPARE(report.caption, "tst_frame");
    QCOMPARE(report.icon, TMessageForm::Icon::Stop);
    QCOMPARE(report.buttonCount, 1);
    QCOMPARE(quiz.answer(), "9");
    // Nothing rolled back, and the next event is handled.
    QCOMPARE(quiz.a(), a);
    quiz.draw();
    QCOMPARE(quiz.a(), "0");
    QCOMPARE(quiz.b(), "3");
}

void tst_Frame::failedCheckLeavesRevealHidden()
{
    quiz.draw();
    quiz.check("4");
    QVERIFY(quiz.revealShown());
    // Without the space this would be right, as 0 + 3 = 3. The failed conversion must not leave
    // the button standing from the wrong answer before, and TextC must hold the text as entered,
    // space included.
    quiz.check("3 ");
    QCOMPARE(quiz.messages(), (QStringList{Says::wrong, Says::notANumber("3 ")}));
    QVERIFY(quiz.revealButton()->isHidden());
    QCOMPARE(QString::fromStdString(TextC), "3 ");
}

void tst_Frame::messageWindowOpensCentred_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<Qt::Key>("closeKey");
    QTest::newRow("verdict, Enter") << "0" << Qt::Key_Return;
    QTest::newRow("verdict, Escape") << "0" << Qt::Key_Escape;
    QTest::newRow("error report, Escape") << "x" << Qt::Key_Escape;
}

void tst_Frame::messageWindowOpensCentred()
{
    QFETCH(QString, answer);
    QFETCH(Qt::Key, closeKey);
    // Set before the check, because the answerer presses the key while the message window is open,
    // which is before check returns.
    quiz.answerer().setKey(closeKey);
    quiz.check(answer);
    QCOMPARE(quiz.shown().size(), 1u);
    const auto& shown = quiz.shown().front();
    QCOMPARE(shown.caption, "tst_frame");
    if (QGuiApplication::platformName() == "wayland")
        QSKIP("A Wayland client cannot place its windows nor learn where they stand: the "
              "compositor places the message window");
    // The frame, title bar included, is centred in the screen's available area, which leaves out
    // panels and taskbars.
    QCOMPARE(shown.frame.center(), shown.screenArea.center());
}

void tst_Frame::longReportIsShortenedInTheMiddle_data()
{
    QTest::addColumn<QString>("operand");
    QTest::addColumn<bool>("whole");
    QTest::newRow("a few hundred characters") << QString(300, '7') << true;
    // The text around the operand takes 32 characters, so 968 sevens make a report of exactly
    // 1000, and 969 in the next row one of 1001, which still stays whole.
    QTest::newRow("up to the limit") << QString(1000 - 32, '7') << true;
    QTest::newRow("past the limit, fits the screen") << QString(1000 - 31, '7') << true;
    QTest::newRow("ideographs") << QString(2000, QChar(0x4E09)) << false;
    // Each of these characters takes two UTF-16 units, so a cut that counted units could split
    // one.
    QTest::newRow("beyond 16 bits")
        << QString::fromUcs4(std::u32string(2000, U'\U0001F600').data(), 2000) << false;
    QTest::newRow("a megabyte") << QString(1 << 20, '7') << false;
}

void tst_Frame::longReportIsShortenedInTheMiddle()
{
    QFETCH(QString, operand);
    QFETCH(bool, whole);
    const QString full = Says::notANumber(operand);
    quiz.showRevealButton();
    quiz.setOperands(operand, quiz.b());
    // The exception itself carries the whole text, however long; the shortening belongs to the
    // message window, which also adds the full stop.
    try {
        StrToInt(quiz.a().toStdString());
        QFAIL("converted");
    } catch (const EConvertError& e) {
        QCOMPARE(QString::fromStdString(e.Message()) + ".", full);
    }
    quiz.reveal();
    QCOMPARE(quiz.shown().size(), 1u);
    const QString shown = quiz.shown().front().text;
    if (whole) {
        QCOMPARE(shown, full);
        return;
    }
    // Counted in code points: 500 from the start, the ellipsis and 499 from the end make 1000. Of
    // 2000 ideographs the full report has 2032 characters, and the tail starts at 1533.
    const auto characters = shown.toUcs4();
    const auto fullCharacters = full.toUcs4();
    QCOMPARE(characters.size(), 1000);
    QCOMPARE(characters.mid(0, 500), fullCharacters.mid(0, 500));
    QCOMPARE(characters[500], uint(0x2026));
    QCOMPARE(characters.mid(501), fullCharacters.mid(fullCharacters.size() - 499));
}

void tst_Frame::closingMainWindowEndsLoop()
{
    QCOMPARE(Application->MainForm(), &quiz.form());
    // Queued, so that the form closes once the loop below is running; a quit before exec would not
    // end it.
    QTimer::singleShot(0, [this] { quiz.form().Close(); });
    QCOMPARE(QApplication::exec(), 0);
    QVERIFY(quiz.window()->isHidden());
    QVERIFY(quiz.messages().isEmpty());
}

FORMS_TEST_MAIN(tst_Frame)
#include "tst_frame.moc"
