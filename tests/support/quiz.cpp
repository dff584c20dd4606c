// SPDX-FileCopyrightText: 2026 The addquiz developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "quiz.h"

#include "forms/core/random.h"
#include "src/unit1.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <algorithm>
#include <stdexcept>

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
    // The description declares the controls; a new one needs a role here before tests use it.
    for (TComponent* component : Form1->Components())
        if (!hasRole(dynamic_cast<TControl*>(component)->Handle())) {
            qWarning("%s has no role in the Quiz fixture", component->Name().c_str());
            return false;
        }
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

void Quiz::giveFocus(QWidget* control)
{
    layerControl(control).SetFocus();
}

void Quiz::write(QLineEdit* field, const QString& text)
{
    dynamic_cast<TEdit&>(layerControl(field)).SetText(text.toStdString());
}

void Quiz::showRevealButton()
{
    form().BitBtn3->SetVisible(true);
}

TWinControl& Quiz::layerControl(const QWidget* widget) const
{
    for (TComponent* component : form().Components())
        if (auto* control = dynamic_cast<TWinControl*>(component);
            control && control->Handle() == widget)
            return *control;
    throw std::invalid_argument("not a control of the quiz window");
}

QString Quiz::focused() const
{
    WaitForKeyboard();
    const QWidget* focus = QApplication::focusWidget();
    if (!focus)
        return {};
    for (const auto& [role, widget] : roles())
        if (widget == focus)
            return role;
    return focus->objectName();
}

bool Quiz::hasRole(const QWidget* widget) const
{
    const auto all = roles();
    return std::any_of(all.begin(), all.end(),
                       [&](const auto& role) { return role.second == widget; });
}

QWidget* Quiz::control(const QString& role) const
{
    for (const auto& [name, widget] : roles())
        if (name == role)
            return widget;
    return nullptr;
}

QList<std::pair<QString, QWidget*>> Quiz::roles() const
{
    const TForm1& f = form();
    return {{"a", f.Edit1->Handle()},        {"b", f.Edit2->Handle()},
            {"c", f.Edit3->Handle()},        {"draw", f.BitBtn1->Handle()},
            {"check", f.BitBtn2->Handle()},  {"reveal", f.BitBtn3->Handle()},
            {"label a", f.Label1->Handle()}, {"label b", f.Label2->Handle()},
            {"label c", f.Label3->Handle()}, {"arrow", f.Label4->Handle()}};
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
