// SPDX-FileCopyrightText: 2026 The addquiz developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "forms/edit.h"

#include "forms/formreader.h"
#include "forms/private/accessibility.h"
#include "forms/private/announcementtemplate.h"
#include "forms/private/dispatch.h"
#include "forms/private/filteredlineedit.h"
#include "forms/private/fonts.h"
#include "forms/private/qtbridge.h"

#include <QAccessible>
#include <QFocusEvent>
#include <QGuiApplication>
#include <limits>

class EditWidget : public FilteredLineEdit
{
public:
    explicit EditWidget(TEdit& owner, QWidget* parent)
        : FilteredLineEdit([&owner](char32_t& key) { return owner.KeyPress(key); }, parent)
    {
        // No length limit: Qt's default stops at 32767 characters.
        setMaxLength(std::numeric_limits<int>::max());
    }

protected:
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

TEdit::~TEdit() = default;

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
    if (announceAs_)
        return announceAs_->Said();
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
    if (!announceAs_)
        announceAs_ = std::make_unique<AnnouncementTemplate>();
    if (!announceAs_->Read(p.String()))
        p.Fail("expected } after {");
    const auto& names = announceAs_->FieldNames();
    for (std::size_t place = 0; place < names.size(); ++place)
        p.Control(names[place], [this, place](TControl* control) {
            auto* edit = dynamic_cast<TEdit*>(control);
            if (edit)
                announceAs_->Bind(place, edit->Widget());
            return edit != nullptr;
        });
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
