#include "support.h"

#include "forms/random.h"

#include <QAbstractButton>
#include <QApplication>
#include <QScreen>

MessageAnswerer::MessageAnswerer(Qt::Key key) : key_(key)
{
    timer_.setInterval(0);
    connect(&timer_, &QTimer::timeout, this, &MessageAnswerer::answer);
    timer_.start();
    QApplication::instance()->installEventFilter(this);
}

bool MessageAnswerer::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Paint && qobject_cast<QMessageBox*>(watched))
        painted_ = watched;
    return false;
}

void MessageAnswerer::answer()
{
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box || !box->isVisible() || box != painted_)
        return;
    painted_ = nullptr;
    shown.push_back({box->windowTitle(), box->text(), box->icon(),
                     static_cast<int>(box->buttons().size()), box->frameGeometry(),
                     box->screen()->availableGeometry()});
    QTest::keyClick(box, key_);
}

QStringList MessageAnswerer::texts() const
{
    QStringList result;
    for (const auto& message : shown)
        result << message.text;
    return result;
}

QWidget* Widget(const QString& name)
{
    for (auto* window : QApplication::topLevelWidgets()) {
        if (window->objectName() == name)
            return window;
        if (auto* child = window->findChild<QWidget*>(name))
            return child;
    }
    return nullptr;
}

QLineEdit* Edit(const char* name)
{
    return qobject_cast<QLineEdit*>(Widget(name));
}

QPushButton* Button(const char* name)
{
    return qobject_cast<QPushButton*>(Widget(name));
}

void Click(const char* name)
{
    QTest::mouseClick(Button(name), Qt::LeftButton);
}

QString FocusName()
{
    // On Wayland the compositor gives the keyboard back a moment after a message window
    // closes; until then no window of the program is active, and the focus is nowhere.
    static_cast<void>(QTest::qWaitFor(
        [] { return QApplication::activeWindow() && QApplication::activeWindow()->isVisible(); },
        5000));
    auto* focus = QApplication::focusWidget();
    return focus ? focus->objectName() : QString();
}

bool OpenQuizWindow(std::unique_ptr<TForm1>& form)
{
    RandSeed = 0;
    TextA = "0";
    TextB = "0";
    TextC.clear();
    form = TForm::Create<TForm1>(Application);
    Form1 = form.get();
    form->Show();
    // On Wayland qWaitForWindowActive only waits for the window to be exposed, and every
    // window counts as active; the compositor gives it the keyboard a moment later.
    return QTest::qWaitForWindowActive(form->Handle()) &&
           QTest::qWaitFor([&] { return QApplication::activeWindow() == form->Handle(); });
}

void CloseQuizWindow(std::unique_ptr<TForm1>& form)
{
    form.reset();
    Form1 = nullptr;
}
