// SPDX-FileCopyrightText: 2026 The addquiz developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Turns a window description into the code that declares what it names, as uic does for
// Qt's .ui files, so that the description is the only place a control is declared:
//   HEADER: the base class of the form class, with a field for each control, in creation
//           order; the comment lines right above a section become its field's comment;
//   SOURCE: the form class's Class(), its fields and handlers registered, and the description
//           itself, which the program reads at start-up;
//   JSON:   what the description says, for the scripts and the tests that use the window
//           from outside: each section's name, class and properties, by the reader the
//           program uses.
// A handler that the form class lacks, or has with the wrong signature, or a control that the
// program names and the description does not, then stops the build, not the start.
//   formgen DESCRIPTION NAME UNIT HEADER SOURCE JSON
// NAME is the description's name in messages and comments, UNIT the form class's header.

#include "forms/core/description.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <map>
#include <set>
#include <sstream>
#include <vector>

namespace {

// The events a description may bind, and the handler's type each takes.
const std::map<std::string, std::string> handlerTypes{{"OnClick", "TNotifyMethod"},
                                                      {"OnKeyPress", "TKeyPressMethod"}};

// The pattern with each @name@ in it replaced by its value.
std::string Fill(std::string_view pattern, const std::map<std::string, std::string>& values)
{
    std::string filled;
    for (;;) {
        auto open = pattern.find('@');
        filled += pattern.substr(0, open);
        if (open == pattern.npos)
            return filled;
        auto close = pattern.find('@', open + 1);
        filled += values.at(std::string(pattern.substr(open + 1, close - open - 1)));
        pattern.remove_prefix(close + 1);
    }
}

const char* const headerPattern = R"cpp(@generated@

#pragma once

@includes@
class @form_class@;

// The controls of @form_name@ as its description creates them; @form_class@ adds its handlers.
class @form_class@Controls : public TForm
{
public:
    using TForm::TForm;

@fields@
    // What the description names of @form_class@, and the description itself.
    static const TFormClass<@form_class@>& Class();
};
)cpp";

const char* const sourcePattern = R"cpp(@generated@

#include "@unit@"

const TFormClass<@form_class@>& @form_class@Controls::Class()
{
    static const auto cls = TFormClass<@form_class@>("@form_class@", R"form(@text@)form")@registrations@;
    return cls;
}
)cpp";

std::string Generated(const std::string& name)
{
    return "// Generated from " + name + " by forms/formgen.cpp: change the description instead.";
}

std::string Header(const std::vector<TDescriptionSection>& sections, const std::string& name)
{
    std::set<std::string> headers;
    std::string fields;
    for (auto section = sections.begin() + 1; section != sections.end(); ++section) {
        std::string header = section->className.substr(1);
        std::transform(header.begin(), header.end(), header.begin(),
                       [](unsigned char c) { return std::tolower(c); });
        headers.insert(header);
        for (const auto& line : section->comment)
            fields += "    // " + line + "\n";
        fields += "    " + section->className + "* " + section->name + " = nullptr;\n";
    }
    std::string includes = "#include \"forms/form.h\"\n";
    for (const auto& header : headers)
        includes += "#include \"forms/" + header + ".h\"\n";
    return Fill(headerPattern, {{"generated", Generated(name)},
                                {"includes", includes},
                                {"form_class", sections.front().className},
                                {"form_name", sections.front().name},
                                {"fields", fields}});
}

std::string Source(const std::vector<TDescriptionSection>& sections, const std::string& text,
                   const std::string& name, const std::string& unit)
{
    const std::string& cls = sections.front().className;
    const std::string indent = "\n                                ";
    std::string registrations;
    for (auto section = sections.begin() + 1; section != sections.end(); ++section)
        registrations += indent + ".Field<" + section->className + ">(\"" + section->name +
                         "\", &" + cls + "::" + section->name + ")";
    // Once for each type it is bound as, so that a handler bound to events of two kinds
    // fails to build.
    std::set<std::pair<std::string, std::string>> registered;
    for (const auto& section : sections)
        for (const auto& line : section.properties) {
            if (!line.Name().starts_with("On"))
                continue;
            auto type = handlerTypes.find(line.Name());
            if (type == handlerTypes.end())
                line.Fail("no event " + line.Name());
            const std::string handler = line.Identifier();
            if (registered.insert({handler, type->second}).second)
                registrations += indent + ".Handler(\"" + handler + "\", " + type->second + "<" +
                                 cls + ">{&" + cls + "::" + handler + "})";
        }
    return Fill(sourcePattern, {{"generated", Generated(name)},
                                {"unit", unit},
                                {"form_class", cls},
                                {"text", text},
                                {"registrations", registrations}});
}

std::string JsonString(std::string_view text)
{
    std::string quoted = "\"";
    for (char c : text) {
        if (c == '"' || c == '\\') {
            quoted += '\\';
            quoted += c;
        } else if (static_cast<unsigned char>(c) < 0x20) {
            char escape[8];
            std::snprintf(escape, sizeof escape, "\\u%04x", static_cast<unsigned char>(c));
            quoted += escape;
        } else {
            quoted += c;
        }
    }
    return quoted + '"';
}

// A value as the kind its form says: a text, a truth value, a whole number; a name (a colour,
// a handler, a control) as a text.
std::string JsonValue(const TPropertyLine& line)
{
    if (line.Value().starts_with('"'))
        return JsonString(line.String());
    if (line.Value() == "true" || line.Value() == "false")
        return line.Value();
    if (auto number = line.WholeNumber())
        return std::to_string(*number);
    return JsonString(line.Value());
}

std::string Json(const std::vector<TDescriptionSection>& sections)
{
    std::string json = "{\n  \"sections\": [";
    for (const auto& section : sections) {
        json += std::string(&section == &sections.front() ? "" : ",") + "\n    {\n" +
                "      \"name\": " + JsonString(section.name) + ",\n" +
                "      \"class\": " + JsonString(section.className) + ",\n" +
                "      \"properties\": {";
        for (const auto& line : section.properties)
            json += std::string(&line == &section.properties.front() ? "" : ",") + "\n        " +
                    JsonString(line.Name()) + ": " + JsonValue(line);
        json += "\n      }\n    }";
    }
    return json + "\n  ]\n}\n";
}

// Leaves a file that says the same alone, so that what includes it does not build again.
void Write(const std::string& path, const std::string& content)
{
    std::ifstream existing(path, std::ios::binary);
    std::ostringstream was;
    was << existing.rdbuf();
    if (existing && was.str() == content)
        return;
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << content;
    if (!out.flush())
        throw Exception("cannot write " + path);
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 7) {
        std::cerr << "usage: formgen DESCRIPTION NAME UNIT HEADER SOURCE JSON\n";
        return 2;
    }
    const std::string name = argv[2];
    try {
        std::ifstream in(argv[1], std::ios::binary);
        std::ostringstream read;
        read << in.rdbuf();
        if (!in)
            throw Exception(name + ": cannot read " + argv[1]);
        const std::string text = read.str();
        if (text.find(")form\"") != text.npos)
            throw Exception(name + ": the text )form\" cannot be embedded");
        const auto sections = ParseDescription(text, name);
        if (sections.empty())
            throw Exception(name + ": no [Name: Class] for the form");
        Write(argv[4], Header(sections, name));
        Write(argv[5], Source(sections, text, name, argv[3]));
        Write(argv[6], Json(sections));
    } catch (const Exception& e) {
        std::cerr << e.Message() << '\n';
        return 1;
    }
    return 0;
}
