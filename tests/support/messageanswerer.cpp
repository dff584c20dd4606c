// SPDX-FileCopyrightText: 2026 The addquiz developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "messageanswerer.h"

#include "forms/private/messagebox.h"

#include <QAccessibleInterface>
#include <QApplication>
#include <QDialogButtonBox>
#include <QLabel>
#include <QScreen>
#include <QTest>
#include <QTextDocument>

namespace {

// The text that the box shows, as it reaches the screen: that of its visible label with text;
// rich text shows what it renders to.
QString ShownText(const MessageBox& box)
{
    QLabel* label = nullptr;
    for (auto* candidate : box.findChildren<QLabel*>())
        if (candidate->isVisibleTo(&box) && !candidate->text().isEmpty())
            label = candidate;
    if (!label)
        return {};
    const auto format = label->textFormat();
    const bool rich =
        format == Qt::RichText || (format == Qt::AutoText && Qt::mightBeRichText(label->text()));
    if (!rich)
        return label->text();
    QTextDocument document;
    document.setHtml(label->text());
    return document.toPlainText();
}

QStringList Spoken(QAccessibleInterface& face)
{
    QStringList texts{face.text(QAccessible::Name), face.text(QAccessible::Description)};
    for (int i = 0; i < face.childCount(); ++i)
        if (auto* child = face.child(i))
            texts << child->text(QAccessible::Name);
    return texts;
}

// The tree below face, as a screen reader walks it.
void Walk(QAccessibleInterface& face, ShownMessage& shown)
{
    for (int i = 0; i < face.childCount(); ++i) {
        QAccessibleInterface* child = face.child(i);
        if (!child)
            continue;
        const QString name = child->text(QAccessible::Name);
        if (child->role() == QAccessible::StaticText)
            shown.labels << name;
        if (child->state().focused)
            shown.focused << name;
        if (child->state().defaultButton)
            shown.defaults << name;
        Walk(*child, shown);
    }
}

} // namespace

MessageAnswerer::MessageAnswerer(Qt::Key key) : key_(key), under_(QApplication::activeModalWidget())
{
    timer_.setInterval(0);
    connect(&timer_, &QTimer::timeout, this, &MessageAnswerer::answer);
    timer_.start();
    QApplication::instance()->installEventFilter(this);
}

bool MessageAnswerer::eventFilter(QObject* watched, QEvent* event)
{
    // A box under another repaints as it loses the focus: only the one on top counts.
    if (event->type() == QEvent::Paint && dynamic_cast<MessageBox*>(watched) &&
        watched == QApplication::activeModalWidget())
        painted_ = watched;
    return false;
}

void MessageAnswerer::answer()
{
    // Once closed, a kept box may come back with a message of this answerer's.
    if (under_ && !under_->isVisible())
        under_ = nullptr;
    auto* box = dynamic_cast<MessageBox*>(QApplication::activeModalWidget());
    if (!box || !box->isVisible() || box != painted_ || box == under_)
        return;
    painted_ = nullptr;
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(box);
    ShownMessage message{box->windowTitle(),
                         ShownText(*box),
                         box->Icon(),
                         static_cast<int>(box->findChild<QDialogButtonBox*>()->buttons().size()),
                         box->frameGeometry(),
                         box->screen()->availableGeometry(),
                         face ? face->role() : QAccessible::NoRole,
                         face ? Spoken(*face) : QStringList(),
                         face && face->state().modal,
                         box->isAncestorOf(QApplication::focusWidget()),
                         {},
                         {},
                         {}};
    if (face)
        Walk(*face, message);
    shown.push_back(std::move(message));
    QTest::keyClick(box, key_);
}

QStringList MessageAnswerer::texts() const
{
    QStringList result;
    for (const auto& message : shown)
        result << message.text;
    return result;
}
