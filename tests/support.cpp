/*
 * Answers message boxes while a test runs and keeps what each one showed. An event filter on the
 * whole application notes the box that last painted; a zero-interval timer, which keeps ticking
 * inside a modal box's own event loop, records that box and then presses the key on it.
 */
#include "support.h"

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
    // Cleared before the key goes out, so a box that stays open is not recorded again until it
    // repaints.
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
        // The search covers all descendants, not just direct children.
        if (auto* child = window->findChild<QWidget*>(name))
            return child;
    }
    return nullptr;
}
