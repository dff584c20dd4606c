// SPDX-FileCopyrightText: 2026 The addquiz developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "forms/private/accessiblefield.h"

#include <QFontMetrics>
#include <QLineEdit>
#include <algorithm>

// Answers screen readers' questions about a line edit, and carries out their selections and edits,
// from the widget itself: no copy of the text, cursor or selection is kept, so nothing can go
// stale. Qt asks interface_cast for the text interfaces, and gets this same object under each.
// Offsets count UTF-16 units from 0, and the end of a range lies just past its last character.
// Deleting and inserting both go through replaceText, which leaves a read-only field alone.
AccessibleField::AccessibleField(QLineEdit* field)
    : QAccessibleWidget(field, QAccessible::EditableText)
{
    // Qt reports the widgets connected to these signals as controlled by the field.
    addControllingSignal(QStringLiteral("textChanged(const QString&)"));
    addControllingSignal(QStringLiteral("returnPressed()"));
}

QLineEdit* AccessibleField::field() const
{
    // The constructor takes nothing but a QLineEdit, so the downcast needs no check.
    return static_cast<QLineEdit*>(widget());
}

void* AccessibleField::interface_cast(QAccessible::InterfaceType type)
{
    // The caller casts the void* straight back to the interface it asked for. Each base has its
    // own address within the object, so a plain "this" would make it call through the wrong table.
    if (type == QAccessible::TextInterface)
        return static_cast<QAccessibleTextInterface*>(this);
    if (type == QAccessible::EditableTextInterface)
        return static_cast<QAccessibleEditableTextInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
}

QString AccessibleField::text(QAccessible::Text type) const
{
    if (type == QAccessible::Value)
        return field()->text();
    return QAccessibleWidget::text(type);
}

void AccessibleField::setText(QAccessible::Text type, const QString& text)
{
    if (type != QAccessible::Value) {
        QAccessibleWidget::setText(type, text);
        return;
    }
    // QLineEdit's read-only mode stops the user, not setText, so it is checked here.
    if (!field()->isReadOnly())
        field()->setText(text);
}

QAccessible::State AccessibleField::state() const
{
    QAccessible::State state = QAccessibleWidget::state();
    if (field()->isReadOnly())
        state.readOnly = true;
    else
        state.editable = true;
    state.selectableText = true;
    return state;
}

void AccessibleField::selection(int selectionIndex, int* startOffset, int* endOffset) const
{
    *startOffset = *endOffset = 0;
    // A line edit has at most one selection, number 0. For any other number, or with nothing
    // selected, both offsets stay 0 rather than the -1 that selectionStart would give.
    if (selectionIndex != 0 || !field()->hasSelectedText())
        return;
    *startOffset = field()->selectionStart();
    *endOffset = field()->selectionEnd();
}

int AccessibleField::selectionCount() const
{
    return field()->hasSelectedText() ? 1 : 0;
}

void AccessibleField::addSelection(int startOffset, int endOffset)
{
    // With room for one selection only, adding one replaces the one there.
    setSelection(0, startOffset, endOffset);
}

void AccessibleField::removeSelection(int selectionIndex)
{
    if (selectionIndex == 0)
        field()->deselect();
}

void AccessibleField::setSelection(int selectionIndex, int startOffset, int endOffset)
{
    // QLineEdit wants a start and a length: offsets 2 to 5 become start 2, length 3.
    if (selectionIndex == 0)
        field()->setSelection(startOffset, endOffset - startOffset);
}

int AccessibleField::cursorPosition() const
{
    return field()->cursorPosition();
}

void AccessibleField::setCursorPosition(int position)
{
    field()->setCursorPosition(position);
}

QString AccessibleField::text(int startOffset, int endOffset) const
{
    // Offsets 3 and 2 would give a length of -1, which mid takes to mean all the rest of the text.
    if (startOffset > endOffset)
        return {};
    return field()->text().mid(startOffset, endOffset - startOffset);
}

int AccessibleField::Resolved(int offset) const
{
    if (offset == -2)
        return cursorPosition();
    if (offset == -1)
        return characterCount();
    return offset;
}

QString AccessibleField::textBeforeOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                          int* startOffset, int* endOffset) const
{
    return QAccessibleTextInterface::textBeforeOffset(Resolved(offset), boundaryType, startOffset,
                                                      endOffset);
}

QString AccessibleField::textAfterOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                         int* startOffset, int* endOffset) const
{
    return QAccessibleTextInterface::textAfterOffset(Resolved(offset), boundaryType, startOffset,
                                                     endOffset);
}

QString AccessibleField::textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                      int* startOffset, int* endOffset) const
{
    // Resolved before the test below, so that -1, or -2 with the cursor at the end, is caught
    // there too: in "42" both become 2, the character count.
    offset = Resolved(offset);
    // Line and paragraph boundaries do not use the finder, so they go to Qt even at the end of the
    // text.
    const bool byFinder = boundaryType == QAccessible::CharBoundary ||
                          boundaryType == QAccessible::WordBoundary ||
                          boundaryType == QAccessible::SentenceBoundary;
    // Past the last character Qt's boundary finder steps to -1 and its loop never leaves.
    if (byFinder && offset == characterCount() && offset > 0) {
        *startOffset = *endOffset = offset;
        return {};
    }
    return QAccessibleTextInterface::textAtOffset(offset, boundaryType, startOffset, endOffset);
}

int AccessibleField::characterCount() const
{
    return static_cast<int>(field()->text().size());
}

QRect AccessibleField::characterRect(int offset) const
{
    const QString text = field()->text();
    if (offset < 0 || offset >= text.size())
        return {};
    // Measured from the cursor, which Qt places with the field's scrolling applied.
    const QFontMetrics metrics(field()->font());
    const QRect cursor = field()->inputMethodQuery(Qt::ImCursorRectangle).toRect();
    // The distance from the cursor is the difference of two text widths. With digits 8 pixels wide
    // and the cursor at x 50 after two of them, offset 0 lies at 50 + 0 - 16 = 34.
    const int x = cursor.center().x() + metrics.horizontalAdvance(text.left(offset)) -
                  metrics.horizontalAdvance(text.left(field()->cursorPosition()));
    const QRect local(x, cursor.top(), metrics.horizontalAdvance(text.mid(offset, 1)),
                      cursor.height());
    // Screen readers work in screen coordinates, the field in its own.
    return {field()->mapToGlobal(local.topLeft()), local.size()};
}

int AccessibleField::offsetAtPoint(const QPoint& point) const
{
    const QPoint local = field()->mapFromGlobal(point);
    // cursorPositionAt gives the nearest position even for a point far away, so points outside are
    // turned down first.
    if (!field()->rect().contains(local))
        return -1;
    return field()->cursorPositionAt(local);
}

void AccessibleField::scrollToSubstring(int startIndex, int endIndex)
{
    // A line edit scrolls to keep its cursor in view. The cursor really moves: it stays at
    // startIndex, and any selection is lost.
    field()->setCursorPosition(endIndex);
    field()->setCursorPosition(startIndex);
}

QString AccessibleField::attributes(int offset, int* startOffset, int* endOffset) const
{
    // A field has one face for all its text: one run, with no attributes of its own.
    *startOffset = 0;
    *endOffset = std::max(characterCount(), offset);
    return {};
}

void AccessibleField::deleteText(int startOffset, int endOffset)
{
    replaceText(startOffset, endOffset, {});
}

void AccessibleField::insertText(int offset, const QString& text)
{
    replaceText(offset, offset, text);
}

void AccessibleField::replaceText(int startOffset, int endOffset, const QString& text)
{
    if (field()->isReadOnly())
        return;
    QString value = field()->text();
    // In "120", replacing 1 to 2 with "5" gives "150". An empty range inserts, an empty text
    // deletes. Setting the whole value then moves the cursor to the end.
    value.replace(startOffset, endOffset - startOffset, text);
    field()->setText(value);
}
