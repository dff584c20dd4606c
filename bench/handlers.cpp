// What each handler costs, in-process, with every message window answered at once.

#include "src/unit1.h"
#include "support.h"

#include <QLineEdit>
#include <QPushButton>
#include <memory>

class bench_Handlers : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void handler_data();
    void handler();

private:
    std::unique_ptr<TForm1> form;
    std::unique_ptr<MessageAnswerer> messages;
};

void bench_Handlers::init()
{
    QVERIFY(OpenQuizWindow(form));
    messages = std::make_unique<MessageAnswerer>();
}

void bench_Handlers::cleanup()
{
    messages.reset();
    CloseQuizWindow(form);
}

void bench_Handlers::handler_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("message");
    QTest::newRow("draw") << "draw"
                          << "";
    QTest::newRow("check, right") << "right"
                                  << "答对了";
    QTest::newRow("check, wrong") << "wrong"
                                  << "答错了";
    QTest::newRow("reveal") << "reveal"
                            << "";
    QTest::newRow("filter accepts a digit") << "digit"
                                            << "";
    QTest::newRow("filter rejects a letter") << "letter"
                                             << "屁股发痒了吧，输数字哦!";
    QTest::newRow("1 MB pasted into Edit1, shown") << "paste"
                                                   << "";
    QTest::newRow("reveal with 1 MB in Edit1, error report on screen") << "huge"
                                                                       << "…";
}

void bench_Handlers::handler()
{
    QFETCH(QString, action);
    QFETCH(QString, message);
    Form1->BitBtn1->OnClick(nullptr); // 0 + 3
    Form1->BitBtn3->SetVisible(true);
    const std::string megabyte(1 << 20, '1');
    if (action == "huge") {
        Form1->Edit1->SetText(megabyte);
        Widget("Edit1")->repaint();
    }
    auto* edit3 = qobject_cast<QLineEdit*>(Widget("Edit3"));
    const char* button = action == "draw"                         ? "BitBtn1"
                         : action == "right" || action == "wrong" ? "BitBtn2"
                                                                  : "BitBtn3";
    int round = 0;
    QBENCHMARK
    {
        if (action == "paste") {
            // A new text each round: setting the same one again costs nothing.
            Form1->Edit1->SetText(++round % 2 ? megabyte : megabyte + "2");
            Widget("Edit1")->repaint();
        } else if (action == "digit" || action == "letter") {
            edit3->clear();
            QTest::keyClick(edit3, action == "digit" ? Qt::Key_7 : Qt::Key_A);
        } else {
            if (action == "right" || action == "wrong")
                edit3->setText(action == "right" ? "3" : "4");
            QTest::mouseClick(Button(button), Qt::LeftButton);
        }
    }
    if (message.isEmpty())
        QVERIFY(messages->shown.empty());
    else
        QVERIFY(!messages->shown.empty() && messages->shown.back().text.contains(message));
}

FORMS_TEST_MAIN(bench_Handlers)
#include "handlers.moc"
