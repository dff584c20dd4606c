// SPDX-FileCopyrightText: 2026 The addquiz developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "forms/formclass.h"

#include <algorithm>

namespace {

// Looks up by name the fields and handlers that a form class has registered. Both kinds of event
// go through the same linear search and binding, each over its own list, so a handler registered
// for one kind is not found for the other.
template <class Handlers> auto Find(const Handlers& handlers, const std::string& name)
{
    return std::find_if(handlers.begin(), handlers.end(),
                        [&](const auto& entry) { return entry.first == name; });
}

// The handler of that name bound to form, or nothing.
template <class Handlers>
auto Bind(const Handlers& handlers, TForm& form, const std::string& name)
    -> std::optional<decltype(handlers.front().second(form))>
{
    auto handler = Find(handlers, name);
    if (handler == handlers.end())
        return std::nullopt;
    // The stored function ties the handler to this very form by pointer, so the resulting event
    // must not be called after the form is gone.
    return handler->second(form);
}

} // namespace

const TFormClassBase::Field* TFormClassBase::FindField(const std::string& name) const
{
    auto field = std::find_if(fields_.begin(), fields_.end(),
                              [&](const Field& f) { return f.name == name; });
    // The pointer leads into fields_ and holds only until that vector changes.
    return field == fields_.end() ? nullptr : &*field;
}

std::optional<TNotifyEvent> TFormClassBase::NotifyEvent(TForm& form, const std::string& name) const
{
    return Bind(notifyHandlers_, form, name);
}

std::optional<TKeyPressEvent> TFormClassBase::KeyPressEvent(TForm& form,
                                                            const std::string& name) const
{
    return Bind(keyHandlers_, form, name);
}

bool TFormClassBase::HasHandler(const std::string& name) const
{
    return Find(notifyHandlers_, name) != notifyHandlers_.end() ||
           Find(keyHandlers_, name) != keyHandlers_.end();
}
