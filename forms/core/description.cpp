// SPDX-FileCopyrightText: 2026 The addquiz developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "forms/core/description.h"

#include "forms/core/convert.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <set>
#include <utility>

namespace {

// Splits a window description into sections of name and value lines, and reads single values as
// numbers, booleans, texts or names. ParseDescription checks the layout and the section headers
// but leaves each value as raw text in its TPropertyLine, so a value of the wrong kind is reported
// when a typed getter is called, not while parsing. Both stages throw EReadError with the place in
// front, which is why each property keeps its own where_.
bool IsNameCharacter(char c)
{
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
}

// What the generated code declares a name as: a C++ identifier.
bool IsIdentifier(const std::string& name)
{
    return !name.empty() && !std::isdigit(static_cast<unsigned char>(name[0])) &&
           std::all_of(name.begin(), name.end(), IsNameCharacter);
}

// A class of the layer: T and a name.
bool IsClassName(const std::string& name)
{
    return name.size() > 1 && name[0] == 'T' && IsIdentifier(name);
}

} // namespace

TPropertyLine::TPropertyLine(std::string where, std::string name, std::string value)
    : where_(std::move(where)), name_(std::move(name)), value_(std::move(value))
{}

void TPropertyLine::Fail(const std::string& why) const
{
    throw EReadError(where_ + ": " + name_ + " = " + value_ + ": " + why);
}

std::string TPropertyLine::Identifier() const
{
    // Looser than IsIdentifier: a leading digit passes here, so "2nd" is accepted as a value
    // though not as a section name.
    if (value_.empty() || !std::all_of(value_.begin(), value_.end(), IsNameCharacter))
        Fail("expected a name");
    return value_;
}

std::optional<int> TPropertyLine::WholeNumber() const
{
    int result = 0;
    auto [end, error] = std::from_chars(value_.data(), value_.data() + value_.size(), result);
    // from_chars stops quietly at the first character it can't use, so the end is compared too:
    // "12px" would otherwise read as 12. An empty value, a leading "+" and a number outside int
    // fail as well.
    if (error != std::errc() || end != value_.data() + value_.size())
        return std::nullopt;
    return result;
}

int TPropertyLine::Integer() const
{
    auto number = WholeNumber();
    if (!number)
        Fail("expected a whole number");
    return *number;
}

bool TPropertyLine::Boolean() const
{
    if (value_ != "true" && value_ != "false")
        Fail("expected true or false");
    return value_ == "true";
}

std::string TPropertyLine::String() const
{
    // The length test keeps a lone quote from serving as both the opening and the closing one.
    if (value_.size() < 2 || value_.front() != '"' || value_.back() != '"')
        Fail("expected a \"quoted\" text");
    std::string result;
    for (size_t i = 1; i + 1 < value_.size(); ++i) {
        char c = value_[i];
        if (c == '"')
            Fail("a \" inside a text needs a backslash");
        if (c == '\\') {
            // The last character is the closing quote and can't be escaped: in "a\" the backslash
            // is at index 2 of 4, and 2 + 2 >= 4 fails.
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

std::vector<TDescriptionSection> ParseDescription(std::string_view text, const std::string& source)
{
    std::vector<TDescriptionSection> sections;
    std::set<std::string> names;
    std::vector<std::string> comment;
    int lineNumber = 0;
    while (!text.empty()) {
        auto end = text.find('\n');
        std::string line = Trim(text.substr(0, end));
        // A last line without a newline gives npos, and then all the remaining text is consumed,
        // which ends the loop.
        text.remove_prefix(end == text.npos ? text.size() : end + 1);
        std::string where = source + ", line " + std::to_string(++lineNumber);
        // Looked for only at the start of the trimmed line, so a "#" within a value stays part of
        // it.
        if (line.starts_with('#')) {
            comment.push_back(Trim(std::string_view(line).substr(1)));
            continue;
        }
        // A comment belongs to the section right below it, with no blank line between.
        auto above = std::exchange(comment, {});
        if (line.empty())
            continue;
        if (line.front() == '[') {
            auto colon = line.find(':');
            if (line.back() != ']' || colon == line.npos)
                throw EReadError(where + ": expected [Name: Class]");
            std::string name = Trim(line.substr(1, colon - 1));
            // Leaves out the colon and the closing bracket: "[Edit1: TEdit]" has 14 characters
            // with the colon at 6, so 14 - 6 - 2 = 6 are taken, " TEdit", and trimmed.
            std::string className = Trim(line.substr(colon + 1, line.size() - colon - 2));
            if (!IsIdentifier(name) || !IsClassName(className))
                throw EReadError(where + ": expected [Name: Class]");
            if (!names.insert(name).second)
                throw EReadError(where + ": a second control named " + name);
            sections.push_back({where, name, className, std::move(above), {}});
            continue;
        }
        // The first "=" divides the line, so later ones belong to the value, as in Caption =
        // "a=b".
        auto equals = line.find('=');
        if (equals == line.npos)
            throw EReadError(where + ": expected Name = value");
        if (sections.empty())
            throw EReadError(where + ": property before the first [Name: Class]");
        // Repeated property names are not refused; the lines are kept in the order written.
        sections.back().properties.emplace_back(where, Trim(line.substr(0, equals)),
                                                Trim(line.substr(equals + 1)));
    }
    return sections;
}
