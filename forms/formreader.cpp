// SPDX-FileCopyrightText: 2026 The addquiz developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "forms/formreader.h"

#include "forms/bitbtn.h"
#include "forms/edit.h"
#include "forms/form.h"
#include "forms/label.h"

#include <algorithm>
#include <set>

namespace {

// Returns null for a class it does not know, which ReadForm turns into an error naming the
// section. The form is both owner and parent of every control, so a description cannot nest one
// control in another.
TControl* CreateControl(const std::string& className, TForm& form)
{
    if (className == "TLabel")
        return new TLabel(&form, &form);
    if (className == "TEdit")
        return new TEdit(&form, &form);
    if (className == "TBitBtn")
        return new TBitBtn(&form, &form);
    return nullptr;
}

// Applies the lines in the order of the description. References are only collected here, because
// the control a line names may belong to a later section.
void ReadProperties(TControl& control, const TDescriptionSection& section, TForm& form,
                    const TFormClassBase& cls, std::vector<TPropertyReader::Reference>& references)
{
    for (const auto& line : section.properties) {
        TPropertyReader reader(line, form, cls, references);
        // False means that the control does not know the property's name; a value that does not
        // resolve fails inside the reader instead.
        if (!control.ReadProperty(reader))
            reader.Fail(section.className + " has no such property");
    }
    // Runs after the last property, since a control may need them together: TLabel sizes itself to
    // its caption here.
    control.Loaded();
}

} // namespace

TPropertyReader::TPropertyReader(const TPropertyLine& line, TForm& form, const TFormClassBase& cls,
                                 std::vector<Reference>& references)
    : TPropertyLine(line), form_(form), class_(cls), references_(references)
{}

void TPropertyReader::Control(std::function<bool(TControl*)> bind) const
{
    Control(Identifier(), std::move(bind));
}

void TPropertyReader::Control(const std::string& name, std::function<bool(TControl*)> bind) const
{
    // The reader lives for one line only, so the reference keeps its own copy of the place and
    // text for a later error message. bind is called after the reader is gone and must not refer
    // to it.
    references_.push_back({Where() + ": " + Name() + " = " + Value(), name, std::move(bind)});
}

void TPropertyReader::FailNoHandler() const
{
    // Tells a missing handler from a mismatch, such as a key handler named for a click event.
    Fail(class_.ClassName() + (class_.HasHandler(Value())
                                   ? " has a handler of that name, but not for this event"
                                   : " has no handler of that name"));
}

TColor TPropertyReader::Color() const
{
    auto color = ColorFromName(Value());
    if (!color)
        Fail("no colour of that name");
    // Reached only with a value, as Fail does not return.
    return *color;
}

TNotifyEvent TPropertyReader::NotifyEvent() const
{
    auto handler = class_.NotifyEvent(form_, Value());
    if (!handler)
        FailNoHandler();
    return *handler;
}

TKeyPressEvent TPropertyReader::KeyPressEvent() const
{
    auto handler = class_.KeyPressEvent(form_, Value());
    if (!handler)
        FailNoHandler();
    return *handler;
}

void ReadForm(TForm& form, const TFormClassBase& cls, std::string_view text,
              const std::string& source)
{
    auto sections = ParseDescription(text, source);
    // The first section describes the form itself; the test for an empty list must come first, as
    // sections[0] needs an element.
    if (sections.empty() || sections[0].className != cls.ClassName())
        throw EReadError(source + ": the description must begin with [Name: " + cls.ClassName() +
                         "]");
    std::vector<TPropertyReader::Reference> references;
    form.SetName(sections[0].name);
    ReadProperties(form, sections[0], form, cls, references);

    std::set<std::string> boundFields;
    for (size_t i = 1; i < sections.size(); ++i) {
        const auto& section = sections[i];
        TControl* control = CreateControl(section.className, form);
        if (!control)
            throw EReadError(section.where + ": no control class " + section.className);
        control->SetName(section.name);
        // A control without a field is allowed; a field without a control is refused below.
        if (auto* field = cls.FindField(section.name)) {
            if (!field->bind(form, control))
                throw EReadError(section.where + ": " + section.name + " is a " +
                                 section.className + ", which does not fit the field " +
                                 cls.ClassName() + "::" + section.name);
            boundFields.insert(section.name);
        }
        ReadProperties(*control, section, form, cls, references);
    }
    for (const auto& reference : references) {
        auto& components = form.Components();
        auto named = std::find_if(components.begin(), components.end(),
                                  [&](auto* c) { return c->Name() == reference.name; });
        if (named == components.end())
            throw EReadError(reference.where + ": no control of that name");
        // A component that is not a control arrives as null, so bind has to accept null and answer
        // false.
        if (!reference.bind(dynamic_cast<TControl*>(*named)))
            throw EReadError(reference.where + ": not a control this property can name");
    }
    for (const auto& field : cls.Fields())
        if (!boundFields.contains(field.name))
            throw EReadError(source + ": no control for the field " + cls.ClassName() +
                             "::" + field.name);
    form.Loaded();
}
