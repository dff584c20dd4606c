#include "forms/application.h"
#include "forms/convert.h"
#include "forms/exceptions.h"
#include "quiz.h"
#include "src/unit1.h"

#include <stdexcept>

namespace {

// What a handler throws.
enum class Failure { Exception, StdException, Other };

} // namespace

class tst_Frame : public QObject
{
    Q_OBJECT

private slots:
    void title_data();
    void title();
    void titleOfThisProgram();
    void reportText_data();
    void reportText();

    void init();
    void cleanup();
    void errorReport_data();
    void errorReport();
    void failedCheckLeavesRevealHidden();
    void messageWindowOpensCentred_data();
    void messageWindowOpensCentred();
    void longReportIsShortenedInTheMiddle_data();
    void longReportIsShortenedInTheMiddle();
    void failureOfAnyKindIsReported_data();
    void failureOfAnyKindIsReported();
    void closingMainWindowEndsLoop();

private:
    Quiz quiz;
};

void tst_Frame::title_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("title");
    QTest::newRow("plain") << "/usr/bin/addquiz"
                           << "addquiz";
    QTest::newRow("first keeps its case") << "/usr/bin/AddQuiz"
                                          << "Addquiz";
    QTest::newRow("upper case with extensions") << "/opt/ADD.QUIZ.EXE"
                                                << "Add";
    QTest::newRow("two dots") << "/opt/Add.Quiz"
                              << "Add";
    QTest::newRow("dot in a directory") << "/opt/my.tools/Quiz"
                                        << "Quiz";
    QTest::newRow("one letter") << "/bin/Q"
                                << "Q";
    QTest::newRow("no directory") << "addquiz"
                                  << "addquiz";
    QTest::newRow("dot first") << "/opt/.quiz"
                               << "";
    QTest::newRow("UTF-8, first kept") << "/opt/ÄRGER.bin"
                                       << "Ärger";
    QTest::newRow("UTF-8, later lowered") << "/opt/xÄÖ"
                                          << "xäö";
    QTest::newRow("ideographs") << "/opt/加法练习.exe"
                                << "加法练习";
    QTest::newRow("first beyond 16 bits") << "/opt/𝐀BC"
                                          << "𝐀bc";
}

void tst_Frame::title()
{
    QFETCH(QString, path);
    QFETCH(QString, title);
    QCOMPARE(QString::fromStdString(ApplicationTitle(path.toStdString())), title);
}

void tst_Frame::titleOfThisProgram()
{
    QCOMPARE(QString::fromStdString(Application->Title()), "tst_frame");
}

void tst_Frame::reportText_data()
{
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("shown");
    QTest::newRow("empty") << ""
                           << "";
    QTest::newRow("ends in a dot") << "Stop."
                                   << "Stop.";
    QTest::newRow("ends in !") << "Stop!"
                               << "Stop!";
    QTest::newRow("ends in , (before the dot)") << "a,"
                                                << "a,";
    QTest::newRow("ends in / (after the dot)") << "a/"
                                               << "a/.";
    QTest::newRow("ends in a letter") << "Stop"
                                      << "Stop.";
    QTest::newRow("ends in a digit") << "12"
                                     << "12.";
    QTest::newRow("ends in a quote (before the dot)") << "'x'"
                                                      << "'x'";
    QTest::newRow("ends in an ideograph") << "错误"
                                          << "错误.";
}

void tst_Frame::reportText()
{
    QFETCH(QString, message);
    QFETCH(QString, shown);
    QCOMPARE(QString::fromStdString(ErrorReportText(message.toStdString())), shown);
}

void tst_Frame::init()
{
    QVERIFY(quiz.open());
}

void tst_Frame::cleanup()
{
    quiz.close();
}

void tst_Frame::errorReport_data()
{
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("text");
    QTest::newRow("letters") << "abc" << Says::notANumber("abc");
    QTest::newRow("empty") << "" << Says::notANumber("");
    QTest::newRow("ideographs") << "三" << Says::notANumber("三");
}

void tst_Frame::errorReport()
{
    QFETCH(QString, a);
    QFETCH(QString, text);
    quiz.form().BitBtn3->SetVisible(true);
    quiz.answerField()->setText("9");
    quiz.setOperands(a, quiz.b());
    quiz.reveal();
    QCOMPARE(quiz.shown().size(), 1u);
    const auto& report = quiz.shown().front();
    QCOMPARE(report.text, text);
    QCOMPARE(report.caption, "tst_frame");
    QCOMPARE(report.icon, QMessageBox::Critical);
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
    quiz.check("3 ");
    QCOMPARE(quiz.messages(), (QStringList{Says::wrong, Says::notANumber("3 ")}));
    QVERIFY(quiz.revealButton()->isHidden());
    QCOMPARE(QString::fromStdString(TextC), "3 ");
}

void tst_Frame::messageWindowOpensCentred_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<int>("closeKey");
    QTest::newRow("verdict, Enter") << "0" << int(Qt::Key_Return);
    QTest::newRow("verdict, Escape") << "0" << int(Qt::Key_Escape);
    QTest::newRow("error report, Escape") << "x" << int(Qt::Key_Escape);
}

void tst_Frame::messageWindowOpensCentred()
{
    QFETCH(QString, answer);
    QFETCH(int, closeKey);
    quiz.answerer().setKey(Qt::Key(closeKey));
    quiz.check(answer);
    QCOMPARE(quiz.shown().size(), 1u);
    const auto& shown = quiz.shown().front();
    QCOMPARE(shown.caption, "tst_frame");
    if (QGuiApplication::platformName() == "wayland")
        QSKIP("A Wayland client cannot place its windows nor learn where they stand: the "
              "compositor places the message window");
    QCOMPARE(shown.frame.center(), shown.screenArea.center());
}

void tst_Frame::longReportIsShortenedInTheMiddle_data()
{
    QTest::addColumn<QString>("operand");
    QTest::addColumn<bool>("whole");
    QTest::newRow("a few hundred characters") << QString(300, '7') << true;
    QTest::newRow("up to the limit") << QString(1000 - 32, '7') << true;
    QTest::newRow("past the limit, fits the screen") << QString(1000 - 31, '7') << true;
    QTest::newRow("ideographs") << QString(2000, QChar(0x4E09)) << false;
    QTest::newRow("beyond 16 bits")
        << QString::fromUcs4(std::u32string(2000, U'\U0001F600').data(), 2000) << false;
    QTest::newRow("a megabyte") << QString(1 << 20, '7') << false;
}

void tst_Frame::longReportIsShortenedInTheMiddle()
{
    QFETCH(QString, operand);
    QFETCH(bool, whole);
    const QString full = "'" + operand + "' is not a valid integer value.";
    quiz.form().BitBtn3->SetVisible(true);
    quiz.setOperands(operand, quiz.b());
    try {
        StrToInt(quiz.form().Edit1->Text());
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
    const auto characters = shown.toUcs4();
    const auto fullCharacters = full.toUcs4();
    QCOMPARE(characters.size(), 1000);
    QCOMPARE(characters.mid(0, 500), fullCharacters.mid(0, 500));
    QCOMPARE(characters[500], uint(0x2026));
    QCOMPARE(characters.mid(501), fullCharacters.mid(fullCharacters.size() - 499));
}

void tst_Frame::failureOfAnyKindIsReported_data()
{
    QTest::addColumn<Failure>("failure");
    QTest::addColumn<QString>("text");
    QTest::newRow("Exception") << Failure::Exception << "Stopped here.";
    QTest::newRow("std::exception") << Failure::StdException << "bad things!";
    QTest::newRow("anything else") << Failure::Other << "Unknown failure.";
}

void tst_Frame::failureOfAnyKindIsReported()
{
    QFETCH(Failure, failure);
    QFETCH(QString, text);
    quiz.form().BitBtn1->OnClick = [failure](TObject*) {
        switch (failure) {
        case Failure::Exception:
            throw Exception("Stopped here");
        case Failure::StdException:
            throw std::runtime_error("bad things!");
        case Failure::Other:
            throw 42;
        }
    };
    quiz.draw();
    quiz.draw();
    QCOMPARE(quiz.messages(), (QStringList{text, text}));
    quiz.check("0");
    QCOMPARE(quiz.messages().last(), Says::right);
}

// Last: the form it creates stays the main window until the program ends.
void tst_Frame::closingMainWindowEndsLoop()
{
    TForm1* main = nullptr;
    Application->CreateForm(main);
    QCOMPARE(Application->MainForm(), main);
    main->Show();
    QTimer::singleShot(0, [main] { main->Close(); });
    QCOMPARE(QApplication::exec(), 0);
    QVERIFY(main->Handle()->isHidden());
    QVERIFY(quiz.messages().isEmpty());
}

FORMS_TEST_MAIN(tst_Frame)
#include "tst_frame.moc"
