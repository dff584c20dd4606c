// SPDX-FileCopyrightText: 2026 The addquiz developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "forms/edit.h"

#include "forms/formreader.h"
#include "forms/private/accessibility.h"
#include "forms/private/dispatch.h"
#include "forms/private/fonts.h"
#include "forms/private/qtbridge.h"

#include <QAccessible>
#include <QApplication>
#include <QFocusEvent>
#include <QInputMethod>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <limits>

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

class EditWidget : public QLineEdit
{
public:
    explicit EditWidget(TEdit& owner, QWidget* parent) : QLineEdit(parent), owner_(owner)
    {
        // No length limit: Qt's default stops at 32767 characters.
        setMaxLength(std::numeric_limits<int>::max());
    }

protected:
    bool event(QEvent* e) override
    {
        // Claim typing keys before any shortcut can, so each of them reaches the filter.
        if (e->type() == QEvent::ShortcutOverride &&
            !TypedCharacters(static_cast<QKeyEvent&>(*e)).empty()) {
            e->accept();
            return true;
        }
        return QLineEdit::event(e);
    }

    void keyPressEvent(QKeyEvent* e) override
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
            if (!owner_.KeyPress(key) || key == 0)
                return;
            if (key == typed[0])
                QLineEdit::keyPressEvent(e);
            else
                insert(QString::fromUcs4(&key, 1));
            return;
        }
        TypeEach(typed);
    }

    void inputMethodEvent(QInputMethodEvent* e) override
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

    // Qt clears the selection of the field left before it reports the new focus, and Orca
    // says "文本已取消选中" before the new name. Nobody needs to hear of it: the field is left.
    void focusOutEvent(QFocusEvent* e) override
    {
        WithoutSelectionReports([&] { QLineEdit::focusOutEvent(e); });
    }

    void focusInEvent(QFocusEvent* e) override
    {
        QLineEdit::focusInEvent(e);
        // Qt selects on Tab only; a desktop field selects whenever it is entered other than
        // by a left click, which places the cursor instead.
        const bool leftClick = e->reason() == Qt::MouseFocusReason &&
                               (QGuiApplication::mouseButtons() & Qt::LeftButton);
        if (!leftClick)
            selectAll();
        // Qt tells screen readers of the new focus only once this returns, after the
        // selection; Orca would read the selection first, as news of the field it leaves, and
        // the field's name last. Told of the selection again after the focus, it reads the
        // name and value first: it skips the earlier of two reports about one field.
        QMetaObject::invokeMethod(
            this, [this] { ReportSelection(this); }, Qt::QueuedConnection);
    }

private:
    void TypeEach(const std::u32string& characters)
    {
        for (char32_t c : characters) {
            char32_t key = c;
            if (owner_.KeyPress(key) && key != 0)
                insert(QString::fromUcs4(&key, 1));
        }
    }

    TEdit& owner_;
};

namespace {

// A new QLineEdit lays its empty text out once in the application's font, before it takes
// its own, and Qt loads that font's faces for it. Lent the parent's, which the window shows
// anyway, it loads none that only message windows use: 5.3 M instructions of 101 M at
// start-up. Those are loaded once the user first acts (PrepareMessageFaces).
EditWidget* NewEditWidget(TEdit& owner, QWidget* parent)
{
    if (!parent)
        return new EditWidget(owner, parent);
    const ApplicationFontWhile lent(parent->font());
    return new EditWidget(owner, parent);
}

} // namespace

TEdit::TEdit(TComponent* Owner, TControl* Parent)
    : TWinControl(Owner, Parent, NewEditWidget(*this, Parent ? Parent->Handle() : nullptr))
{}

EditWidget& TEdit::Widget() const
{
    return static_cast<EditWidget&>(*Handle());
}

std::string TEdit::Text() const
{
    return FromQString(Widget().text());
}

void TEdit::SetText(const std::string& text)
{
    EditWidget& field = Widget();
    field.setText(ToQString(text));
    // Where the focus is, a screen reader reads the change itself; elsewhere it says nothing
    // of a field it is not in.
    if (field.isVisible() && !field.hasFocus())
        if (const QString said = Announcement(); !said.isEmpty())
            Announce(&field, said);
}

QString TEdit::Announcement() const
{
    if (!announceAs_.empty()) {
        QString said;
        for (const auto& [text, edit] : announceAs_)
            said += ToQString(text) + (edit ? edit->Widget().text() : QString());
        return said;
    }
    if (!announceChanges_)
        return {};
    auto* described = QAccessible::queryAccessibleInterface(&Widget());
    return described ? described->text(QAccessible::Name) + ' ' + Widget().text() : QString();
}

void TEdit::SelectAll()
{
    Widget().selectAll();
}

void TEdit::Clear()
{
    Widget().clear();
}

bool TEdit::KeyPress(char32_t& key)
{
    return Dispatch([&] { OnKeyPress(this, key); });
}

void TEdit::ReadInputHint(const TPropertyReader& p)
{
    const std::string hint = p.Identifier();
    if (hint != "digits" && hint != "text")
        p.Fail("expected digits or text");
    Widget().setInputMethodHints(hint == "digits" ? Qt::ImhDigitsOnly : Qt::ImhNone);
}

void TEdit::ReadAnnounceAs(const TPropertyReader& p)
{
    const std::string text = p.String();
    announceAs_.clear();
    std::string::size_type from = 0;
    while (from <= text.size()) {
        const auto open = text.find('{', from);
        const auto close = open == text.npos ? text.npos : text.find('}', open);
        if (open != text.npos && close == text.npos)
            p.Fail("expected } after {");
        if (open == text.npos) {
            announceAs_.emplace_back(text.substr(from), nullptr);
            break;
        }
        announceAs_.emplace_back(text.substr(from, open - from), nullptr);
        const auto piece = announceAs_.size() - 1;
        p.Control(text.substr(open + 1, close - open - 1), [this, piece](TControl* control) {
            announceAs_[piece].second = dynamic_cast<TEdit*>(control);
            return announceAs_[piece].second != nullptr;
        });
        from = close + 1;
    }
}

bool TEdit::ReadProperty(const TPropertyReader& p)
{
    if (p.Name() == "Text")
        SetText(p.String());
    else if (p.Name() == "OnKeyPress")
        OnKeyPress = p.KeyPressEvent();
    else if (p.Name() == "InputHint")
        ReadInputHint(p);
    else if (p.Name() == "AnnounceChanges")
        announceChanges_ = p.Boolean();
    else if (p.Name() == "AnnounceAs")
        ReadAnnounceAs(p);
    else
        return TWinControl::ReadProperty(p);
    return true;
}
