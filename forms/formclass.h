// SPDX-FileCopyrightText: 2026 The addquiz developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "forms/classes.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class TForm;

// What a window description may name of a form class: its fields, by which the program
// reaches the controls, and its handlers, by which events reach the program.
class TFormClassBase
{
public:
    const std::string& ClassName() const { return className_; }
    // The window description that the program reads for this class; empty when it has none.
    std::string_view Description() const { return description_; }

    // Fields in declaration order; each binds a created control, false when its class does
    // not fit the field.
    struct Field
    {
        std::string name;
        std::function<bool(TForm&, TComponent*)> bind;
    };
    const std::vector<Field>& Fields() const { return fields_; }
    const Field* FindField(const std::string& name) const;

    // The handler of that name bound to form, if the class has one with that signature.
    std::optional<TNotifyEvent> NotifyEvent(TForm& form, const std::string& name) const;
    std::optional<TKeyPressEvent> KeyPressEvent(TForm& form, const std::string& name) const;
    bool HasHandler(const std::string& name) const;

protected:
    TFormClassBase(std::string className, std::string_view description)
        : className_(std::move(className)), description_(description)
    {}

    std::vector<Field> fields_;
    std::vector<std::pair<std::string, std::function<TNotifyEvent(TForm&)>>> notifyHandlers_;
    std::vector<std::pair<std::string, std::function<TKeyPressEvent(TForm&)>>> keyHandlers_;

private:
    std::string className_;
    std::string_view description_;
};

// The handlers' types, by which a registration fails to build when a handler's signature does
// not fit its event.
template <class F> using TNotifyMethod = void (F::*)(TObject*);
template <class F> using TKeyPressMethod = void (F::*)(TObject*, char32_t&);

// Declared once per form class, listing what its description may name:
//   TFormClass<TForm1>("TForm1").Field("Edit1", &TForm1::Edit1).Handler("Go", &TForm1::Go)
// forms_add_description() generates it from the description itself.
template <class F> class TFormClass : public TFormClassBase
{
public:
    explicit TFormClass(std::string className, std::string_view description = {})
        : TFormClassBase(std::move(className), description)
    {}

    template <class C> TFormClass&& Field(std::string name, C* F::*member) &&
    {
        fields_.push_back({std::move(name), [member](TForm& form, TComponent* component) {
                               auto* typed = dynamic_cast<C*>(component);
                               static_cast<F&>(form).*member = typed;
                               return typed != nullptr;
                           }});
        return std::move(*this);
    }

    TFormClass&& Handler(std::string name, TNotifyMethod<F> method) &&
    {
        notifyHandlers_.emplace_back(std::move(name), [method](TForm& form) -> TNotifyEvent {
            return [self = &static_cast<F&>(form), method](TObject* s) { (self->*method)(s); };
        });
        return std::move(*this);
    }

    TFormClass&& Handler(std::string name, TKeyPressMethod<F> method) &&
    {
        keyHandlers_.emplace_back(std::move(name), [method](TForm& form) -> TKeyPressEvent {
            return [self = &static_cast<F&>(form), method](TObject* s, char32_t& key) {
                (self->*method)(s, key);
            };
        });
        return std::move(*this);
    }
};
