#include "src/unit1.h"
#include "support.h"

#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTextLayout>
#include <memory>

namespace {

const QString right = QStringLiteral("答对了");
const QString wrong = QStringLiteral("答错了");
const QString blank = QStringLiteral("请输入数值!");
const QString digitsOnly = QStringLiteral("屁股发痒了吧，输数字哦!");

} // namespace

class tst_Quiz : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void controlsStandWhereDescribed_data();
    void controlsStandWhereDescribed();
    void fonts_data();
    void fonts();
    void chineseCaptionsUseSimplifiedChineseFace();
    void startState();
    void tabOrder_data();
    void tabOrder();
    void selectsWholeTextOnFocus_data();
    void selectsWholeTextOnFocus();

    void keyOnFocusedButtonClicksAtOnce_data();
    void keyOnFocusedButtonClicksAtOnce();
    void drawSequenceFromZero();
    void drawKeepsAnswerAndRevealButton();
    void check_data();
    void check();
    void checkBeforeFirstDraw_data();
    void checkBeforeFirstDraw();
    void checkJudgesDrawnOperandsRevealReadsFields();
    void reveal_data();
    void reveal();
    void revealButtonHiddenByNextCheckEvenWhenBlank();

    void filterKeys_data();
    void filterKeys();
    void filterInputMethodCommit_data();
    void filterInputMethodCommit();
    void inputMethodCompositionIsNotFiltered();
    void programWrittenTextIsNotFiltered();
    void noLengthLimit();

private:
    void checkAnswer(const QString& answer);
    std::unique_ptr<TForm1> form;
    std::unique_ptr<MessageAnswerer> messages;
};

void tst_Quiz::init()
{
    QVERIFY(OpenQuizWindow(form));
    messages = std::make_unique<MessageAnswerer>();
}

void tst_Quiz::cleanup()
{
    messages.reset();
    CloseQuizWindow(form);
}

void tst_Quiz::checkAnswer(const QString& answer)
{
    Edit("Edit3")->setText(answer);
    Click("BitBtn2");
}

void tst_Quiz::controlsStandWhereDescribed_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("bounds");
    QTest::addColumn<bool>("sizesItself");
    QTest::newRow("window") << "Form1" << QRect(192, 114, 696, 480) << false;
    QTest::newRow("Label1") << "Label1" << QRect(112, 168, 9, 20) << true;
    QTest::newRow("Label2") << "Label2" << QRect(112, 216, 9, 20) << true;
    QTest::newRow("Label3") << "Label3" << QRect(376, 192, 8, 20) << true;
    QTest::newRow("Label4") << "Label4" << QRect(283, 192, 83, 24) << true;
    QTest::newRow("BitBtn1") << "BitBtn1" << QRect(168, 128, 75, 25) << false;
    QTest::newRow("BitBtn2") << "BitBtn2" << QRect(320, 128, 75, 25) << false;
    QTest::newRow("Edit1") << "Edit1" << QRect(144, 168, 121, 28) << false;
    QTest::newRow("Edit2") << "Edit2" << QRect(144, 208, 121, 28) << false;
    QTest::newRow("Edit3") << "Edit3" << QRect(408, 184, 121, 28) << false;
    QTest::newRow("BitBtn3") << "BitBtn3" << QRect(448, 128, 75, 25) << false;
}

void tst_Quiz::controlsStandWhereDescribed()
{
    QFETCH(QString, name);
    QFETCH(QRect, bounds);
    QFETCH(bool, sizesItself);
    auto* widget = Widget(name);
    QVERIFY(widget);
    QRect actual = widget->frameGeometry();
    if (name == "Form1" && QGuiApplication::platformName() == "wayland") {
        QCOMPARE(actual.size(), bounds.size());
        QSKIP("A Wayland client cannot place its window nor learn where the compositor put it");
    }
    if (!sizesItself) {
        QCOMPARE(actual, bounds);
        return;
    }
    QCOMPARE(actual.topLeft(), bounds.topLeft());
    auto* label = qobject_cast<QLabel*>(widget);
    QCOMPARE(actual.size(), label->sizeHint());
    // Near the designed size, whatever face stands in for the designed one.
    QVERIFY2(qAbs(actual.width() - bounds.width()) <= bounds.width() / 3 + 2,
             qPrintable(QString::number(actual.width())));
    QVERIFY2(qAbs(actual.height() - bounds.height()) <= 6,
             qPrintable(QString::number(actual.height())));
}

void tst_Quiz::fonts_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("pixelSize");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<bool>("red");
    QTest::newRow("Label1") << "Label1"
                            << "a" << 16 << false << false;
    QTest::newRow("Label2") << "Label2"
                            << "b" << 16 << false << false;
    QTest::newRow("Label3") << "Label3"
                            << "c" << 16 << false << false;
    QTest::newRow("Label4") << "Label4"
                            << "---------->" << 19 << true << true;
    QTest::newRow("BitBtn1") << "BitBtn1"
                             << "随机" << 11 << false << false;
    QTest::newRow("BitBtn2") << "BitBtn2"
                             << "结果如何？" << 11 << false << false;
    QTest::newRow("BitBtn3") << "BitBtn3"
                             << "正确答案" << 11 << false << false;
    QTest::newRow("Edit1") << "Edit1"
                           << "0" << 16 << false << false;
    QTest::newRow("Edit2") << "Edit2"
                           << "0" << 16 << false << false;
    QTest::newRow("Edit3") << "Edit3"
                           << "" << 16 << false << false;
}

void tst_Quiz::fonts()
{
    QFETCH(QString, name);
    QFETCH(QString, text);
    QFETCH(int, pixelSize);
    QFETCH(bool, bold);
    QFETCH(bool, red);
    auto* widget = Widget(name);
    const QString shown = widget->property("text").toString();
    QCOMPARE(shown, text);
    QCOMPARE(widget->font().pixelSize(), pixelSize);
    QCOMPARE(widget->font().bold(), bold);
    QColor color = widget->palette().color(widget->foregroundRole());
    QCOMPARE(color == QColor(Qt::red), red);
}

void tst_Quiz::chineseCaptionsUseSimplifiedChineseFace()
{
    auto* button = Button("BitBtn2");
    QTextLayout layout(button->text(), button->font());
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    QStringList families;
    for (const auto& run : layout.glyphRuns())
        families << run.rawFont().familyName();
    QVERIFY2(families.contains("WenQuanYi Micro Hei"), qPrintable(families.join(", ")));
}

void tst_Quiz::startState()
{
    QCOMPARE(Edit("Edit1")->text(), "0");
    QCOMPARE(Edit("Edit2")->text(), "0");
    QCOMPARE(Edit("Edit3")->text(), "");
    QCOMPARE(FocusName(), "Edit3");
    QVERIFY(Button("BitBtn3")->isHidden());
    QCOMPARE(Form1->Caption(), "Form1");
}

void tst_Quiz::tabOrder_data()
{
    QTest::addColumn<bool>("revealShown");
    QTest::addColumn<QStringList>("forward");
    QTest::newRow("reveal hidden")
        << false << QStringList{"BitBtn1", "BitBtn2", "Edit1", "Edit2", "Edit3"};
    QTest::newRow("reveal shown") << true << QStringList{"BitBtn1", "BitBtn2", "Edit1",
                                                         "Edit2",   "BitBtn3", "Edit3"};
}

void tst_Quiz::tabOrder()
{
    QFETCH(bool, revealShown);
    QFETCH(QStringList, forward);
    if (revealShown) {
        checkAnswer("4");
        QCOMPARE(messages->texts(), QStringList{wrong});
    }
    QCOMPARE(FocusName(), "Edit3");
    QStringList visited;
    for (int i = 0; i < forward.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        visited << FocusName();
    }
    QCOMPARE(visited, forward);
    QStringList backward;
    for (int i = 0; i < forward.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
        backward << FocusName();
    }
    QStringList reversed(forward.rbegin() + 1, forward.rend());
    QCOMPARE(backward, reversed << "Edit3");
    QVERIFY(messages->shown.size() == (revealShown ? 1u : 0u));
}

void tst_Quiz::selectsWholeTextOnFocus_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<bool>("selected");
    QTest::newRow("Tab") << "tab" << true;
    QTest::newRow("Shift+Tab") << "backtab" << true;
    QTest::newRow("by the program") << "program" << true;
    QTest::newRow("left click") << "click" << false;
    QTest::newRow("window activated again") << "activate" << true;
}

void tst_Quiz::selectsWholeTextOnFocus()
{
    QFETCH(QString, how);
    QFETCH(bool, selected);
    auto* edit1 = Edit("Edit1");
    edit1->setText("123");
    if (how == "tab") {
        Form1->BitBtn2->SetFocus();
        QTest::keyClick(Button("BitBtn2"), Qt::Key_Tab);
    } else if (how == "backtab") {
        Form1->Edit2->SetFocus();
        QTest::keyClick(Edit("Edit2"), Qt::Key_Backtab, Qt::ShiftModifier);
    } else if (how == "program") {
        Form1->Edit1->SetFocus();
    } else if (how == "click") {
        QTest::mouseClick(edit1, Qt::LeftButton, {}, QPoint(4, edit1->height() / 2));
    } else if (how == "activate") {
        Form1->Edit1->SetFocus();
        edit1->deselect();
        QWidget other;
        other.show();
        other.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&other));
        if (QGuiApplication::platformName() == "wayland")
            QSKIP("A Wayland client cannot activate its own window; only the compositor can");
        Form1->Handle()->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(Form1->Handle()));
    }
    QCOMPARE(FocusName(), "Edit1");
    QCOMPARE(edit1->selectedText(), selected ? "123" : "");
}

void tst_Quiz::keyOnFocusedButtonClicksAtOnce_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::newRow("Space") << int(Qt::Key_Space) << int(Qt::NoModifier);
    QTest::newRow("Return") << int(Qt::Key_Return) << int(Qt::NoModifier);
    QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << int(Qt::KeypadModifier);
}

// A delayed click once fired later, inside a message window of another handler.
void tst_Quiz::keyOnFocusedButtonClicksAtOnce()
{
    QFETCH(int, key);
    QFETCH(int, modifiers);
    Form1->BitBtn1->SetFocus();
    QTest::keyClick(Button("BitBtn1"), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QCOMPARE(Edit("Edit2")->text(), "3");
    QCOMPARE(FocusName(), "Edit3");
}

void tst_Quiz::drawSequenceFromZero()
{
    const QList<QPair<QString, QString>> problems{{"0", "3"}, {"86", "20"}, {"27", "67"}};
    for (const auto& [a, b] : problems) {
        Form1->BitBtn2->SetFocus();
        Click("BitBtn1");
        QCOMPARE(Edit("Edit1")->text(), a);
        QCOMPARE(Edit("Edit2")->text(), b);
        QCOMPARE(QString::fromStdString(TextA), a);
        QCOMPARE(QString::fromStdString(TextB), b);
        QCOMPARE(FocusName(), "Edit3");
    }
    QVERIFY(messages->shown.empty());
}

void tst_Quiz::drawKeepsAnswerAndRevealButton()
{
    Click("BitBtn1");
    checkAnswer("4");
    QCOMPARE(messages->texts(), QStringList{wrong});
    Click("BitBtn1");
    QCOMPARE(Edit("Edit3")->text(), "4");
    QCOMPARE(Edit("Edit3")->selectedText(), "4");
    QVERIFY(Button("BitBtn3")->isVisible());
    QCOMPARE(QString::fromStdString(TextC), "4");
    QTest::keyClick(Edit("Edit3"), Qt::Key_7);
    QCOMPARE(Edit("Edit3")->text(), "7");
}

void tst_Quiz::check_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("message");
    QTest::addColumn<bool>("revealShown");
    QTest::addColumn<QString>("textC");
    QTest::newRow("right") << "3" << right << false << "3";
    QTest::newRow("leading zero") << "03" << right << false << "03";
    QTest::newRow("many leading zeros") << "000000000003" << right << false << "000000000003";
    QTest::newRow("leading space") << " 3" << right << false << " 3";
    QTest::newRow("hexadecimal") << "$3" << right << false << "$3";
    QTest::newRow("wrong") << "4" << wrong << true << "4";
    QTest::newRow("negative") << "-3" << wrong << true << "-3";
    QTest::newRow("empty") << "" << blank << false << "";
    QTest::newRow("spaces only") << "   " << blank << false << "";
    QTest::newRow("control characters") << "\t\r" << blank << false << "";
    QTest::newRow("trailing space") << "3 "
                                    << "'3 ' is not a valid integer value." << false << "3 ";
    QTest::newRow("over the range")
        << "2147483648"
        << "'2147483648' is not a valid integer value." << false << "2147483648";
    QTest::newRow("markup stays text")
        << "<b>3</b>"
        << "'<b>3</b>' is not a valid integer value." << false << "<b>3</b>";
}

void tst_Quiz::check()
{
    QFETCH(QString, answer);
    QFETCH(QString, message);
    QFETCH(bool, revealShown);
    QFETCH(QString, textC);
    Click("BitBtn1");
    checkAnswer(answer);
    QCOMPARE(messages->texts(), QStringList{message});
    const auto& shown = messages->shown.front();
    QCOMPARE(shown.caption, QString::fromStdString(Application->Title()));
    QCOMPARE(shown.buttons, 1);
    const bool failure = message.endsWith("value.");
    QCOMPARE(shown.icon, failure ? QMessageBox::Critical : QMessageBox::NoIcon);
    QCOMPARE(Button("BitBtn3")->isVisible(), revealShown);
    QCOMPARE(QString::fromStdString(TextC), textC);
    QCOMPARE(Edit("Edit3")->text(), answer);
    if (revealShown) {
        QCOMPARE(FocusName(), "Edit3");
        QCOMPARE(Edit("Edit3")->selectedText(), answer);
    }
    // The window goes on taking events.
    messages->clear();
    checkAnswer("3");
    QCOMPARE(messages->texts(), QStringList{right});
}

void tst_Quiz::checkBeforeFirstDraw_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("message");
    QTest::newRow("0 is right") << "0" << right;
    QTest::newRow("1 is wrong") << "1" << wrong;
}

void tst_Quiz::checkBeforeFirstDraw()
{
    QFETCH(QString, answer);
    QFETCH(QString, message);
    checkAnswer(answer);
    QCOMPARE(messages->texts(), QStringList{message});
}

void tst_Quiz::checkJudgesDrawnOperandsRevealReadsFields()
{
    Click("BitBtn1");
    Edit("Edit1")->setText("50");
    checkAnswer("53");
    QCOMPARE(messages->texts(), QStringList{wrong});
    Click("BitBtn3");
    QCOMPARE(Edit("Edit3")->text(), "53");
    messages->clear();
    checkAnswer("3");
    QCOMPARE(messages->texts(), QStringList{right});
}

void tst_Quiz::reveal_data()
{
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("b");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("failure");
    QTest::newRow("drawn") << "0"
                           << "3"
                           << "3"
                           << "";
    QTest::newRow("edited") << "50"
                            << "3"
                            << "53"
                            << "";
    QTest::newRow("wraps") << "2147483647"
                           << "1"
                           << "-2147483648"
                           << "";
    QTest::newRow("hexadecimal") << "$10"
                                 << "0"
                                 << "16"
                                 << "";
    QTest::newRow("negative") << "-5"
                              << "2"
                              << "-3"
                              << "";
    QTest::newRow("a not a number") << "abc"
                                    << "1"
                                    << "4"
                                    << "'abc' is not a valid integer value.";
    QTest::newRow("b empty") << "1"
                             << ""
                             << "4"
                             << "'' is not a valid integer value.";
    QTest::newRow("a ends in a dot") << "1."
                                     << "1"
                                     << "4"
                                     << "'1.' is not a valid integer value.";
}

void tst_Quiz::reveal()
{
    QFETCH(QString, a);
    QFETCH(QString, b);
    QFETCH(QString, answer);
    QFETCH(QString, failure);
    Click("BitBtn1");
    checkAnswer("4");
    messages->clear();
    Edit("Edit1")->setText(a);
    Edit("Edit2")->setText(b);
    Click("BitBtn3");
    QCOMPARE(Edit("Edit3")->text(), answer);
    QCOMPARE(messages->texts(), failure.isEmpty() ? QStringList{} : QStringList{failure});
    QVERIFY(Button("BitBtn3")->isVisible());
    QCOMPARE(FocusName(), "BitBtn3");
}

void tst_Quiz::revealButtonHiddenByNextCheckEvenWhenBlank()
{
    Click("BitBtn1");
    checkAnswer("4");
    Click("BitBtn3");
    QVERIFY(Button("BitBtn3")->isVisible());
    checkAnswer("");
    QCOMPARE(messages->texts(), (QStringList{wrong, blank}));
    QVERIFY(Button("BitBtn3")->isHidden());
}

void tst_Quiz::filterKeys_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("result");
    QTest::addColumn<bool>("rejected");
    const int none = Qt::NoModifier;
    // The field holds "12" with the cursor between the digits.
    QTest::newRow("digit") << int(Qt::Key_5) << none << "5"
                           << "152" << false;
    QTest::newRow("keypad digit") << int(Qt::Key_7) << int(Qt::KeypadModifier) << "7"
                                  << "172" << false;
    QTest::newRow("letter") << int(Qt::Key_A) << none << "a"
                            << "" << true;
    QTest::newRow("capital") << int(Qt::Key_A) << int(Qt::ShiftModifier) << "A"
                             << "" << true;
    QTest::newRow("space") << int(Qt::Key_Space) << none << " "
                           << "" << true;
    QTest::newRow("minus") << int(Qt::Key_Minus) << none << "-"
                           << "" << true;
    QTest::newRow("plus") << int(Qt::Key_Plus) << int(Qt::ShiftModifier) << "+"
                          << "" << true;
    QTest::newRow("ideograph") << int(Qt::Key_unknown) << none << "三"
                               << "" << true;
    QTest::newRow("full-width digit") << int(Qt::Key_unknown) << none << "１"
                                      << "" << true;
    QTest::newRow("Backspace") << int(Qt::Key_Backspace) << none << "\b"
                               << "" << true;
    QTest::newRow("Return") << int(Qt::Key_Return) << none << "\r"
                            << "" << true;
    QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << int(Qt::KeypadModifier) << "\r"
                                  << "" << true;
    QTest::newRow("Escape") << int(Qt::Key_Escape) << none << "\x1b"
                            << "" << true;
    QTest::newRow("Ctrl+V") << int(Qt::Key_V) << int(Qt::ControlModifier) << "v"
                            << "" << true;
    QTest::newRow("Ctrl+A") << int(Qt::Key_A) << int(Qt::ControlModifier) << "\x01"
                            << "" << true;
    QTest::newRow("Ctrl+C") << int(Qt::Key_C) << int(Qt::ControlModifier) << "\x03"
                            << "" << true;
    QTest::newRow("Delete") << int(Qt::Key_Delete) << none << "\x7f"
                            << "1" << false;
    QTest::newRow("Left") << int(Qt::Key_Left) << none << ""
                          << "12" << false;
    QTest::newRow("Home") << int(Qt::Key_Home) << none << ""
                          << "12" << false;
    QTest::newRow("F2") << int(Qt::Key_F2) << none << ""
                        << "12" << false;
    QTest::newRow("Shift alone") << int(Qt::Key_Shift) << int(Qt::ShiftModifier) << ""
                                 << "12" << false;
    QTest::newRow("Alt+letter") << int(Qt::Key_A) << int(Qt::AltModifier) << "a"
                                << "12" << false;
}

void tst_Quiz::filterKeys()
{
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(QString, text);
    QFETCH(QString, result);
    QFETCH(bool, rejected);
    QApplication::clipboard()->setText("99");
    auto* edit3 = Edit("Edit3");
    edit3->setText("12");
    edit3->setCursorPosition(1);
    QTest::sendKeyEvent(QTest::Click, edit3, Qt::Key(key), text, Qt::KeyboardModifiers(modifiers));
    QCOMPARE(edit3->text(), result);
    QCOMPARE(messages->texts(), rejected ? QStringList{digitsOnly} : QStringList{});
    QCOMPARE(FocusName(), "Edit3");
    QVERIFY(Button("BitBtn3")->isHidden());
}

void tst_Quiz::filterInputMethodCommit_data()
{
    QTest::addColumn<QString>("commit");
    QTest::addColumn<QString>("result");
    QTest::addColumn<int>("rejections");
    QTest::newRow("digit") << "3"
                           << "123" << 0;
    QTest::newRow("digits") << "45"
                            << "1245" << 0;
    QTest::newRow("ideograph") << "三"
                               << "" << 1;
    QTest::newRow("full-width digit") << "３"
                                      << "" << 1;
    QTest::newRow("two ideographs") << "三四"
                                    << "" << 2;
    QTest::newRow("one at a time") << "4a5"
                                   << "5" << 1;
}

void tst_Quiz::filterInputMethodCommit()
{
    QFETCH(QString, commit);
    QFETCH(QString, result);
    QFETCH(int, rejections);
    auto* edit3 = Edit("Edit3");
    edit3->setText("12");
    QInputMethodEvent event;
    event.setCommitString(commit);
    QApplication::sendEvent(edit3, &event);
    QCOMPARE(edit3->text(), result);
    QCOMPARE(int(messages->shown.size()), rejections);
    for (const auto& text : messages->texts())
        QCOMPARE(text, digitsOnly);
}

void tst_Quiz::inputMethodCompositionIsNotFiltered()
{
    auto* edit3 = Edit("Edit3");
    edit3->setText("12");
    QInputMethodEvent compose("san", {});
    QApplication::sendEvent(edit3, &compose);
    QVERIFY(messages->shown.empty());
    QCOMPARE(edit3->text(), "12");
    QInputMethodEvent commit;
    commit.setCommitString("3");
    QApplication::sendEvent(edit3, &commit);
    QCOMPARE(edit3->text(), "123");
    QVERIFY(messages->shown.empty());
}

void tst_Quiz::programWrittenTextIsNotFiltered()
{
    Click("BitBtn1");
    Form1->Edit1->SetText("-10");
    checkAnswer("4");
    Click("BitBtn3");
    QCOMPARE(Edit("Edit3")->text(), "-7");
    QCOMPARE(messages->texts(), QStringList{wrong});
}

void tst_Quiz::noLengthLimit()
{
    const std::string digits(40000, '1');
    Form1->Edit3->SetText(digits);
    QCOMPARE(Form1->Edit3->Text(), digits);
    Edit("Edit3")->end(false);
    QTest::keyClick(Edit("Edit3"), Qt::Key_2);
    QCOMPARE(Form1->Edit3->Text(), digits + "2");
}

FORMS_TEST_MAIN(tst_Quiz)
#include "tst_quiz.moc"
