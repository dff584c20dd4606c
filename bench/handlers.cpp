// SPDX-FileCopyrightText: 2026 The addquiz developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// What each handler costs, in-process, with every message window answered at once.

#include "quiztest.h"
#include "src/unit1.h"

#include <QLineEdit>
#include <QPushButton>

namespace {

// Measures one user action per data row. The table pairs each action with the text its message
// must contain, or with nothing when no message may appear. The test prepares the form, lets
// QBENCHMARK repeat the action through run(), then checks the recorded messages, so a row whose
// action stops working fails instead of looking fast.
enum class Action { Draw, CheckRight, CheckWrong, Reveal, TypeDigit, TypeLetter, Paste, Huge };

} // namespace

class bench_Handlers : public QuizTest
{
    Q_OBJECT

private slots:
    void handler_data();
    void handler();

private:
    void run(Action action);

    // Kept between calls of run(), so that pastes alternate: round 1 sets the plain megabyte,
    // round 2 the one ending in 2.
    int round = 0;
};

void bench_Handlers::handler_data()
{
    QTest::addColumn<Action>("action");
    QTest::addColumn<QString>("message");
    // clang-format off
    QTest::newRow("draw")                    << Action::Draw       << "";
    QTest::newRow("check, right")            << Action::CheckRight << Says::right;
    QTest::newRow("check, wrong")            << Action::CheckWrong << Says::wrong;
    QTest::newRow("reveal")                  << Action::Reveal     << "";
    QTest::newRow("filter accepts a digit")  << Action::TypeDigit  << "";
    QTest::newRow("filter rejects a letter") << Action::TypeLetter << Says::digitsOnly;
    QTest::newRow("1 MB pasted into Edit1, shown") << Action::Paste << "";
    QTest::newRow("reveal with 1 MB in Edit1, error report on screen") << Action::Huge << "…";
    // clang-format on
}

void bench_Handlers::run(Action action)
{
    const std::string megabyte(1 << 20, '1');
    switch (action) {
    case Action::Draw:
        quiz.draw();
        break;
    case Action::CheckRight:
        quiz.check("3");
        break;
    case Action::CheckWrong:
        quiz.check("4");
        break;
    case Action::Reveal:
    case Action::Huge:
        quiz.reveal();
        break;
    case Action::TypeDigit:
    case Action::TypeLetter:
        // Each repetition starts from an empty field, or the digits would pile up.
        quiz.answerField()->clear();
        quiz.type(action == Action::TypeDigit ? "7" : "a");
        break;
    case Action::Paste:
        // A new text each round: setting the same one again costs nothing.
        quiz.form().Edit1->SetText(++round % 2 ? megabyte : megabyte + "2");
        // Paints at once, so that the drawing counts in the measured time.
        quiz.aField()->repaint();
        break;
    }
}

void bench_Handlers::handler()
{
    QFETCH(Action, action);
    QFETCH(QString, message);
    // A sum of 3 makes "3" the right answer and "4" a wrong one in run().
    quiz.form().BitBtn1->OnClick(nullptr); // 0 + 3
    quiz.showRevealButton();
    if (action == Action::Huge) {
        quiz.form().Edit1->SetText(std::string(1 << 20, '1'));
        quiz.aField()->repaint();
    }
    QBENCHMARK
    {
        run(action);
    }
    // Every string contains the empty one, so contains() could not show that no message came.
    if (message.isEmpty())
        QVERIFY(quiz.messages().isEmpty());
    else
        QVERIFY(!quiz.messages().isEmpty() && quiz.messages().last().contains(message));
}

FORMS_TEST_MAIN(bench_Handlers)
#include "handlers.moc"
