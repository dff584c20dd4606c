// SPDX-FileCopyrightText: 2026 The addquiz developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <functional>
#include <string>
#include <vector>

class TObject
{
public:
    virtual ~TObject() = default;
};

using TNotifyEvent = std::function<void(TObject* Sender)>;
// Key is a Unicode code point; setting it to 0 discards the keystroke.
using TKeyPressEvent = std::function<void(TObject* Sender, char32_t& Key)>;

// Something with a name that its owner destroys.
class TComponent : public TObject
{
public:
    explicit TComponent(TComponent* Owner);
    ~TComponent() override;
    TComponent(const TComponent&) = delete;
    TComponent& operator=(const TComponent&) = delete;

    const std::string& Name() const { return name_; }
    virtual void SetName(const std::string& name) { name_ = name; }
    // What this owns, in order of creation.
    const std::vector<TComponent*>& Components() const { return components_; }

protected:
    // Owners whose own teardown needs its parts gone first call this early.
    void DestroyComponents();

private:
    TComponent* owner_;
    std::string name_;
    std::vector<TComponent*> components_;
};
