#include "forms/application.h"
#include "forms/convert.h"
#include "forms/exceptions.h"
#include "src/unit1.h"
#include "support.h"

#include <QLineEdit>
#include <QPushButton>
#include <memory>
#include <stdexcept>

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
    std::unique_ptr<TForm1> form;
    std::unique_ptr<MessageAnswerer> messages;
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
    QVERIFY(OpenQuizWindow(form));
    messages = std::make_unique<MessageAnswerer>();
}

void tst_Frame::cleanup()
{
    messages.reset();
    CloseQuizWindow(form);
}

void tst_Frame::errorReport_data()
{
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("text");
    QTest::newRow("letters") << "abc"
                             << "'abc' is not a valid integer value.";
    QTest::newRow("empty") << ""
                           << "'' is not a valid integer value.";
    QTest::newRow("ideographs") << "三"
                                << "'三' is not a valid integer value.";
}

void tst_Frame::errorReport()
{
    QFETCH(QString, a);
    QFETCH(QString, text);
    Form1->BitBtn3->SetVisible(true);
    Form1->Edit3->SetText("9");
    Form1->Edit1->SetText(a.toStdString());
    Click("BitBtn3");
    QCOMPARE(messages->shown.size(), 1u);
    const auto& report = messages->shown.front();
    QCOMPARE(report.text, text);
    QCOMPARE(report.caption, "tst_frame");
    QCOMPARE(report.icon, QMessageBox::Critical);
    QCOMPARE(report.buttons, 1);
    QCOMPARE(Edit("Edit3")->text(), "9");
    // Nothing rolled back, and the next event is handled.
    QCOMPARE(Edit("Edit1")->text(), a);
    Click("BitBtn1");
    QCOMPARE(Edit("Edit1")->text(), "0");
    QCOMPARE(Edit("Edit2")->text(), "3");
}

void tst_Frame::failedCheckLeavesRevealHidden()
{
    Click("BitBtn1");
    Form1->Edit3->SetText("4");
    Click("BitBtn2");
    QVERIFY(Button("BitBtn3")->isVisible());
    Form1->Edit3->SetText("3 ");
    Click("BitBtn2");
    QCOMPARE(messages->texts(), (QStringList{"答错了", "'3 ' is not a valid integer value."}));
    QVERIFY(Button("BitBtn3")->isHidden());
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
    messages = std::make_unique<MessageAnswerer>(Qt::Key(closeKey));
    Form1->Edit3->SetText(answer.toStdString());
    Click("BitBtn2");
    QCOMPARE(messages->shown.size(), 1u);
    const auto& shown = messages->shown.front();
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
    QTest::newRow("one past the limit") << QString(1000 - 31, '7') << false;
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
    Form1->BitBtn3->SetVisible(true);
    Form1->Edit1->SetText(operand.toStdString());
    try {
        StrToInt(Form1->Edit1->Text());
        QFAIL("converted");
    } catch (const EConvertError& e) {
        QCOMPARE(QString::fromStdString(e.Message()) + ".", full);
    }
    Click("BitBtn3");
    QCOMPARE(messages->shown.size(), 1u);
    const QString shown = messages->shown.front().text;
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
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("text");
    QTest::newRow("Exception") << 0 << "Stopped here.";
    QTest::newRow("std::exception") << 1 << "bad things!";
    QTest::newRow("anything else") << 2 << "Unknown failure.";
}

void tst_Frame::failureOfAnyKindIsReported()
{
    QFETCH(int, kind);
    QFETCH(QString, text);
    Form1->BitBtn1->OnClick = [kind](TObject*) {
        if (kind == 0)
            throw Exception("Stopped here");
        if (kind == 1)
            throw std::runtime_error("bad things!");
        throw 42;
    };
    Click("BitBtn1");
    Click("BitBtn1");
    QCOMPARE(messages->texts(), (QStringList{text, text}));
    Form1->Edit3->SetText("0");
    Click("BitBtn2");
    QCOMPARE(messages->texts().last(), "答对了");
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
    QVERIFY(messages->shown.empty());
}

FORMS_TEST_MAIN(tst_Frame)
#include "tst_frame.moc"
