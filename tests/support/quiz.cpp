// SPDX-FileCopyrightText: 2026 The addquiz developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "quiz.h"

#include "forms/random.h"
#include "src/unit1.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

QString Says::notANumber(const QString& text)
{
    return "'" + text + "' is not a valid integer value.";
}

Quiz::Quiz() = default;

Quiz::~Quiz()
{
    close();
}

bool Quiz::open()
{
    RestoreStartTexts();
    RandSeed = 0;
    Application->CreateForm(Form1);
    Form1->Show();
    answerer_ = std::make_unique<MessageAnswerer>();
    // On Wayland qWaitForWindowActive only waits for the window to be exposed, and every
    // window counts as active; the compositor gives it the keyboard a moment later.
    return QTest::qWaitForWindowActive(Form1->Handle()) &&
           QTest::qWaitFor([] { return QApplication::activeWindow() == Form1->Handle(); });
}

void Quiz::close()
{
    answerer_.reset();
    // Hidden first, as closing does in the program: Qt 6.4's Wayland plugin can crash when a
    // window that is still shown goes while the compositor's frame callback is on its way.
    if (Form1)
        Form1->Handle()->hide();
    delete Form1;
    Form1 = nullptr;
}

TForm1& Quiz::form() const
{
    return *Form1;
}

void Quiz::draw()
{
    QTest::mouseClick(drawButton(), Qt::LeftButton);
}

void Quiz::check()
{
    QTest::mouseClick(checkButton(), Qt::LeftButton);
}

void Quiz::check(const QString& answer)
{
    answerField()->setText(answer);
    check();
}

void Quiz::reveal()
{
    QTest::mouseClick(revealButton(), Qt::LeftButton);
}

void Quiz::setOperands(const QString& a, const QString& b)
{
    aField()->setText(a);
    bField()->setText(b);
}

void Quiz::type(const QString& keys)
{
    QTest::keyClicks(answerField(), keys);
}

void Quiz::press(Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    WaitForKeyboard();
    QWidget* focus = QApplication::focusWidget();
    QTest::keyClick(focus ? focus : Form1->Handle(), key, modifiers);
}

QString Quiz::a() const
{
    return aField()->text();
}

QString Quiz::b() const
{
    return bField()->text();
}

QString Quiz::answer() const
{
    return answerField()->text();
}

bool Quiz::revealShown() const
{
    return revealButton()->isVisible();
}

QStringList Quiz::messages() const
{
    return answerer_->texts();
}

const std::vector<ShownMessage>& Quiz::shown() const
{
    return answerer_->shown;
}
