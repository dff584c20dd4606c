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
    form_ = TForm::Create<TForm1>(Application);
    Form1 = form_.get();
    form_->Show();
    answerer_ = std::make_unique<MessageAnswerer>();
    // On Wayland qWaitForWindowActive only waits for the window to be exposed, and every
    // window counts as active; the compositor gives it the keyboard a moment later.
    return QTest::qWaitForWindowActive(form_->Handle()) &&
           QTest::qWaitFor([this] { return QApplication::activeWindow() == form_->Handle(); });
}

void Quiz::close()
{
    answerer_.reset();
    // Hidden first, as closing does in the program: Qt 6.4's Wayland plugin can crash when a
    // window that is still shown goes while the compositor's frame callback is on its way.
    if (form_)
        form_->Handle()->hide();
    form_.reset();
    Form1 = nullptr;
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
    QTest::keyClick(focus ? focus : form_->Handle(), key, modifiers);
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

QLineEdit* Quiz::aField() const
{
    return qobject_cast<QLineEdit*>(form_->Edit1->Handle());
}

QLineEdit* Quiz::bField() const
{
    return qobject_cast<QLineEdit*>(form_->Edit2->Handle());
}

QLineEdit* Quiz::answerField() const
{
    return qobject_cast<QLineEdit*>(form_->Edit3->Handle());
}

QPushButton* Quiz::drawButton() const
{
    return qobject_cast<QPushButton*>(form_->BitBtn1->Handle());
}

QPushButton* Quiz::checkButton() const
{
    return qobject_cast<QPushButton*>(form_->BitBtn2->Handle());
}

QPushButton* Quiz::revealButton() const
{
    return qobject_cast<QPushButton*>(form_->BitBtn3->Handle());
}
