// SPDX-FileCopyrightText: 2026 The addquiz developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "forms/formreader.h"

#include "forms/bitbtn.h"
#include "forms/core/convert.h"
#include "forms/edit.h"
#include "forms/form.h"
#include "forms/label.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <set>

namespace {

// Turns the text of a window description into controls on a form. Parsing comes first and yields
// sections of raw lines, so a syntax error is reported before the form is touched. Each section's
// control is then created, named, bound to its field if it has one, and given its properties
// through a TPropertyReader, which converts a value to the kind the property asks for. Properties
// that name other controls are queued in one shared list and resolved after the last section. A
// failure throws EReadError and leaves the form as far as it was built.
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

struct Line
{
    std::string where, name, value;
};

struct Section
{
    std::string where, name, className;
    std::vector<Line> properties;
};

std::vector<Section> Parse(std::string_view text, const std::string& source)
{
    std::vector<Section> sections;
    int lineNumber = 0;
    while (!text.empty()) {
        auto end = text.find('\n');
        std::string line = Trim(text.substr(0, end));
        // On a last line without a newline, end is npos: substr has taken the rest, and removing
        // all of the text ends the loop.
        text.remove_prefix(end == text.npos ? text.size() : end + 1);
        std::string where = source + ", line " + std::to_string(++lineNumber);
        if (line.empty() || line[0] == '#')
            continue;
        if (line.front() == '[') {
            auto colon = line.find(':');
            if (line.back() != ']' || colon == line.npos)
                throw EReadError(where + ": expected [Name: Class]");
            // In "[Edit1: TEdit]" the colon is at 6 and the size is 14: the name is the 5
            // characters from 1, the class the 6 from 7, whose leading space Trim removes.
            sections.push_back({where,
                                Trim(line.substr(1, colon - 1)),
                                Trim(line.substr(colon + 1, line.size() - colon - 2)),
                                {}});
            continue;
        }
        // The first = splits the line, so a quoted value may hold others.
        auto equals = line.find('=');
        if (equals == line.npos)
            throw EReadError(where + ": expected Name = value");
        if (sections.empty())
            throw EReadError(where + ": property before the first [Name: Class]");
        sections.back().properties.push_back(
            {where, Trim(line.substr(0, equals)), Trim(line.substr(equals + 1))});
    }
    return sections;
}

void ReadProperties(TControl& control, const Section& section, TForm& form,
                    const TFormClassBase& cls, std::vector<TPropertyReader::Reference>& references)
{
    for (const auto& [where, name, value] : section.properties) {
        TPropertyReader reader(where, name, value, form, cls, references);
        if (!control.ReadProperty(reader))
            reader.Fail(section.className + " has no such property");
    }
    // References are still unresolved here, so Loaded must not count on a control that a property
    // names.
    control.Loaded();
}

} // namespace

TPropertyReader::TPropertyReader(std::string where, std::string name, std::string value,
                                 TForm& form, const TFormClassBase& cls,
                                 std::vector<Reference>& references)
    : where_(std::move(where)), name_(std::move(name)), value_(std::move(value)), form_(form),
      class_(cls), references_(references)
{}

std::string TPropertyReader::Identifier() const
{
    // The cast matters: isalnum is undefined for a negative char, which a byte of UTF-8 text can
    // be.
    const bool valid = !value_.empty() && std::all_of(value_.begin(), value_.end(), [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
    });
    if (!valid)
        Fail("expected a name");
    return value_;
}

void TPropertyReader::Control(std::function<bool(TControl*)> bind) const
{
    Control(Identifier(), std::move(bind));
}

void TPropertyReader::Control(const std::string& name, std::function<bool(TControl*)> bind) const
{
    // Queues only. ReadForm calls bind after the last section, so whatever bind captures must live
    // until then.
    references_.push_back({where_ + ": " + name_ + " = " + value_, name, std::move(bind)});
}

void TPropertyReader::Fail(const std::string& why) const
{
    throw EReadError(where_ + ": " + name_ + " = " + value_ + ": " + why);
}

void TPropertyReader::FailNoHandler() const
{
    Fail(class_.ClassName() + (class_.HasHandler(value_)
                                   ? " has a handler of that name, but not for this event"
                                   : " has no handler of that name"));
}

int TPropertyReader::Integer() const
{
    int result = 0;
    auto [end, error] = std::from_chars(value_.data(), value_.data() + value_.size(), result);
    // from_chars stops at the first character that does not fit, so "12px" would pass as 12 if end
    // were not checked. An empty or overflowing value sets error.
    if (error != std::errc() || end != value_.data() + value_.size())
        Fail("expected a whole number");
    return result;
}

bool TPropertyReader::Boolean() const
{
    if (value_ != "true" && value_ != "false")
        Fail("expected true or false");
    return value_ == "true";
}

std::string TPropertyReader::String() const
{
    // The size check keeps a lone quote from counting as both the opening and the closing one.
    if (value_.size() < 2 || value_.front() != '"' || value_.back() != '"')
        Fail("expected a \"quoted\" text");
    std::string result;
    for (size_t i = 1; i + 1 < value_.size(); ++i) {
        char c = value_[i];
        if (c == '"')
            Fail("a \" inside a text needs a backslash");
        if (c == '\\') {
            // The last character is the closing quote, so a backslash just before it has nothing
            // to escape: "a\" with its quotes has 4 characters, the backslash is at 2, and 2 + 2
            // reaches the size.
            if (i + 2 >= value_.size())
                Fail("a backslash ends the text");
            c = value_[++i];
            if (c != '"' && c != '\\')
                Fail("only \\\" and \\\\ may follow a backslash");
        }
        result += c;
    }
    return result;
}

TColor TPropertyReader::Color() const
{
    auto color = ColorFromName(value_);
    if (!color)
        Fail("no colour of that name");
    return *color;
}

TNotifyEvent TPropertyReader::NotifyEvent() const
{
    auto handler = class_.NotifyEvent(form_, value_);
    if (!handler)
        FailNoHandler();
    return *handler;
}

TKeyPressEvent TPropertyReader::KeyPressEvent() const
{
    auto handler = class_.KeyPressEvent(form_, value_);
    if (!handler)
        FailNoHandler();
    return *handler;
}

void ReadForm(TForm& form, const TFormClassBase& cls, std::string_view text,
              const std::string& source)
{
    auto sections = Parse(text, source);
    if (sections.empty() || sections[0].className != cls.ClassName())
        throw EReadError(source + ": the description must begin with [Name: " + cls.ClassName() +
                         "]");
    std::vector<TPropertyReader::Reference> references;
    form.SetName(sections[0].name);
    ReadProperties(form, sections[0], form, cls, references);

    // The form's own name is taken too, so no control can share it; references look controls up by
    // name and need it to be unique.
    std::set<std::string> names{sections[0].name};
    std::set<std::string> boundFields;
    for (size_t i = 1; i < sections.size(); ++i) {
        const auto& section = sections[i];
        if (!names.insert(section.name).second)
            throw EReadError(section.where + ": a second control named " + section.name);
        TControl* control = CreateControl(section.className, form);
        if (!control)
            throw EReadError(section.where + ": no control class " + section.className);
        control->SetName(section.name);
        // A control without a matching field is allowed; the reverse is caught after the loop.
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
        // A component that is not a TControl reaches bind as null, so bind must cope with null and
        // return false for it.
        if (!reference.bind(dynamic_cast<TControl*>(*named)))
            throw EReadError(reference.where + ": not a control this property can name");
    }
    // After this check, each registered field has been bound to a control of a fitting class.
    for (const auto& field : cls.Fields())
        if (!boundFields.contains(field.name))
            throw EReadError(source + ": no control for the field " + cls.ClassName() +
                             "::" + field.name);
    // The form's Loaded already ran after its own section, before the controls below it were
    // created; this second call finds them all and can chain their Tab order.
    form.Loaded();
}
