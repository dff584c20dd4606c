// SPDX-FileCopyrightText: 2026 The addquiz developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "forms/private/filteredlineedit.h"

#include <QGuiApplication>
#include <QInputMethod>
#include <QInputMethodEvent>
#include <QKeyEvent>

namespace {

// The characters a keystroke types, as a desktop edit field sees them: printable text,
// Backspace, Enter, Escape and Ctrl+letter. Empty for keys that only edit or move (Delete,
// arrows, Home, function keys) and for Alt chords, which are shortcuts rather than typing.
// Derived from the key, not the text: X11 gives Delete the text "\x7f", and synthetic
// events give Ctrl+V a plain "v".
std::u32string TypedCharacters(const QKeyEvent& event)
{
    const auto modifiers = event.modifiers();
    const bool ctrl = modifiers & Qt::ControlModifier;
    const bool alt = modifiers & Qt::AltModifier;
    const int key = event.key();
    if (alt || (modifiers & Qt::MetaModifier))
        return {};
    switch (key) {
    case Qt::Key_Backspace:
        return {ctrl ? U'\x7f' : U'\b'};
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return {U'\r'};
    case Qt::Key_Escape:
        return {U'\x1b'};
    default:
        break;
    }
    if (ctrl)
        return key >= Qt::Key_A && key <= Qt::Key_Z ? std::u32string{char32_t(key - Qt::Key_A + 1)}
                                                    : std::u32string{};
    std::u32string typed;
    for (char32_t c : event.text().toUcs4())
        if (c >= 32 && c != 0x7f)
            typed += c;
    return typed;
}

} // namespace

FilteredLineEdit::FilteredLineEdit(Filter filter, QWidget* parent)
    : QLineEdit(parent), filter_(std::move(filter))
{}

bool FilteredLineEdit::event(QEvent* e)
{
    // Claim typing keys before any shortcut can, so each of them reaches the filter.
    if (e->type() == QEvent::ShortcutOverride &&
        !TypedCharacters(static_cast<QKeyEvent&>(*e)).empty()) {
        e->accept();
        return true;
    }
    return QLineEdit::event(e);
}

void FilteredLineEdit::keyPressEvent(QKeyEvent* e)
{
    const auto typed = TypedCharacters(*e);
    if (typed.empty()) {
        if (e->modifiers() & (Qt::AltModifier | Qt::MetaModifier))
            e->ignore();
        else
            QLineEdit::keyPressEvent(e);
        return;
    }
    e->accept();
    if (typed.size() == 1) {
        // One character left as it was: Qt's own editing does the rest (Backspace,
        // Ctrl+V and replacing the selection included).
        char32_t key = typed[0];
        if (!filter_(key) || key == 0)
            return;
        if (key == typed[0])
            QLineEdit::keyPressEvent(e);
        else
            insert(QString::fromUcs4(&key, 1));
        return;
    }
    TypeEach(typed);
}

void FilteredLineEdit::inputMethodEvent(QInputMethodEvent* e)
{
    if (e->commitString().isEmpty()) {
        QLineEdit::inputMethodEvent(e);
        return;
    }
    // Close the composition (and remove the text it replaces), type the committed
    // characters one by one as if keyed in, then show the new composition.
    QInputMethodEvent close;
    close.setCommitString(QString(), e->replacementStart(), e->replacementLength());
    QLineEdit::inputMethodEvent(&close);
    // A commit with nothing composed after it ends the composition: the input method
    // forgets it before a handler can open a message. IBus keeps the text it commits until
    // this event returns, and commits it again when the message takes the focus, which
    // would refuse it again, without end.
    if (e->preeditString().isEmpty())
        QGuiApplication::inputMethod()->reset();
    TypeEach(e->commitString().toStdU32String());
    QInputMethodEvent preedit(e->preeditString(), e->attributes());
    QLineEdit::inputMethodEvent(&preedit);
}

void FilteredLineEdit::TypeEach(const std::u32string& characters)
{
    for (char32_t c : characters) {
        char32_t key = c;
        if (filter_(key) && key != 0)
            insert(QString::fromUcs4(&key, 1));
    }
}
