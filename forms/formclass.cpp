#include "forms/formclass.h"

#include <algorithm>

namespace {

template <class Handlers> auto Find(const Handlers& handlers, const std::string& name)
{
    return std::find_if(handlers.begin(), handlers.end(),
                        [&](const auto& entry) { return entry.first == name; });
}

} // namespace

const TFormClassBase::Field* TFormClassBase::FindField(const std::string& name) const
{
    auto field = std::find_if(fields_.begin(), fields_.end(),
                              [&](const Field& f) { return f.name == name; });
    return field == fields_.end() ? nullptr : &*field;
}

std::optional<TNotifyEvent> TFormClassBase::NotifyEvent(TForm& form, const std::string& name) const
{
    auto handler = Find(notifyHandlers_, name);
    if (handler == notifyHandlers_.end())
        return std::nullopt;
    return handler->second(form);
}

std::optional<TKeyPressEvent> TFormClassBase::KeyPressEvent(TForm& form,
                                                            const std::string& name) const
{
    auto handler = Find(keyHandlers_, name);
    if (handler == keyHandlers_.end())
        return std::nullopt;
    return handler->second(form);
}

bool TFormClassBase::HasHandler(const std::string& name) const
{
    return Find(notifyHandlers_, name) != notifyHandlers_.end() ||
           Find(keyHandlers_, name) != keyHandlers_.end();
}
