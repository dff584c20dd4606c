// SPDX-FileCopyrightText: 2026 The addquiz developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "forms/private/accessibility.h"

#include "forms/private/accessiblefield.h"
#include "forms/private/desktop.h"
#include "forms/private/messagebox.h"
#include "forms/private/pageaccessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QTimer>
#include <QWidget>
#include <chrono>

namespace {

// A message window as a stock one reads: modal while it waits, the parts it shows and nothing
// that it hides. A verdict or a refusal is a dialog with its text as its description: Orca
// reads a dialog's description when it opens, as it does an alert's text, without saying
// 警告 first. The error report, a real failure, stays an alert.
class AccessibleMessage : public QAccessibleWidget
{
public:
    explicit AccessibleMessage(MessageBox* box)
        : QAccessibleWidget(box, box->Icon() == MessageIcon::Stop ? QAccessible::AlertMessage
                                                                  : QAccessible::Dialog)
    {}

    QString text(QAccessible::Text type) const override
    {
        if (type == QAccessible::Description && role() == QAccessible::Dialog)
            return box()->Text();
        return QAccessibleWidget::text(type);
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.modal = box()->isModal();
        return state;
    }

    int childCount() const override
    {
        if (!Desktop::AccessibleChildrenMayBeChosen())
            return QAccessibleWidget::childCount();
        return static_cast<int>(box()->Parts().size());
    }

    QAccessibleInterface* child(int index) const override
    {
        if (!Desktop::AccessibleChildrenMayBeChosen())
            return QAccessibleWidget::child(index);
        const QList<QWidget*> parts = box()->Parts();
        if (index < 0 || index >= parts.size())
            return nullptr;
        return QAccessible::queryAccessibleInterface(parts[index]);
    }

    int indexOfChild(const QAccessibleInterface* child) const override
    {
        if (!Desktop::AccessibleChildrenMayBeChosen())
            return QAccessibleWidget::indexOfChild(child);
        if (!child)
            return -1;
        return static_cast<int>(box()->Parts().indexOf(qobject_cast<QWidget*>(child->object())));
    }

private:
    MessageBox* box() const { return static_cast<MessageBox*>(widget()); }
};

// Qt makes the default button the focus proxy of its row, and the row then reports the focus
// as well: only OK has it.
class AccessibleButtonRow : public QAccessibleWidget
{
public:
    explicit AccessibleButtonRow(QWidget* row) : QAccessibleWidget(row, QAccessible::Grouping) {}

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.focused = QApplication::focusWidget() == widget();
        return state;
    }
};

QAccessibleInterface* Describe(const QString&, QObject* object)
{
    if (auto* box = dynamic_cast<MessageBox*>(object))
        return new AccessibleMessage(box);
    if (auto* row = qobject_cast<QDialogButtonBox*>(object);
        row && dynamic_cast<MessageBox*>(row->parent()))
        return new AccessibleButtonRow(row);
    if (auto* field = qobject_cast<QLineEdit*>(object))
        return new AccessibleField(field);
    return nullptr;
}

#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
// Before Qt 6.8 there is no announcement. Orca reads a notice when it shows, wherever the
// focus is: an object with the notification role and the text as its name, drawn nowhere.
// Each announcement has a notice of its own, shown once and gone again when a screen reader
// has had ample time to read it (Orca 43 took 50 ms), so that none is left in the tree with
// an old text, and two announcements in a row are both read.
class Notice : public QWidget
{
public:
    static constexpr std::chrono::milliseconds lifetime{2000};

    Notice(QWidget* window, const QString& text) : QWidget(window)
    {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFocusPolicy(Qt::NoFocus);
        setFixedSize(0, 0);
        setAccessibleName(text);
        show();
        QTimer::singleShot(lifetime, this, [this] {
            hide();
            deleteLater();
        });
    }
};

class AccessibleNotice : public QAccessibleWidget
{
public:
    explicit AccessibleNotice(QWidget* notice)
        : QAccessibleWidget(notice, QAccessible::Notification)
    {}
};

QAccessibleInterface* DescribeNotice(const QString&, QObject* object)
{
    if (auto* notice = dynamic_cast<Notice*>(object))
        return new AccessibleNotice(notice);
    return nullptr;
}
#endif

QAccessible::UpdateHandler outerHandler = nullptr;

// Passes on every report but those of selections and cursors; with no handler of its own,
// Qt hands a report to the platform's bridge.
void DropSelectionReports(QAccessibleEvent* event)
{
    const auto type = event->type();
    if (type == QAccessible::TextSelectionChanged || type == QAccessible::TextCaretMoved)
        return;
    const auto self = QAccessible::installUpdateHandler(outerHandler);
    QAccessible::updateAccessibility(event);
    QAccessible::installUpdateHandler(self);
}

} // namespace

void InstallAccessibility()
{
    QAccessible::installFactory(Describe);
    PreparePageAccessibility();
#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
    QAccessible::installFactory(DescribeNotice);
#endif
}

void ReportSelection(QLineEdit* field)
{
    if (!field->hasSelectedText()) {
        QAccessibleTextCursorEvent cursor(field, field->cursorPosition());
        QAccessible::updateAccessibility(&cursor);
        return;
    }
    QAccessibleTextSelectionEvent selection(field, field->selectionStart(), field->selectionEnd());
    selection.setCursorPosition(field->cursorPosition());
    QAccessible::updateAccessibility(&selection);
}

void WithoutSelectionReports(const std::function<void()>& action)
{
    outerHandler = QAccessible::installUpdateHandler(DropSelectionReports);
    action();
    QAccessible::installUpdateHandler(outerHandler);
}

void Announce(QWidget* source, const QString& text)
{
    AnnounceOnPage(text);
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    QAccessibleAnnouncementEvent announcement(source, text);
    QAccessible::updateAccessibility(&announcement);
#else
    new Notice(source->window(), text);
#endif
}
