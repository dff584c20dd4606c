// SPDX-FileCopyrightText: 2026 The addquiz developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "forms/private/messageboxcache.h"

#include "forms/private/messagebox.h"

MessageBoxCache* MessageBoxCache::current_ = nullptr;

MessageBoxCache::MessageBoxCache()
{
    current_ = this;
}

MessageBoxCache::~MessageBoxCache()
{
    current_ = nullptr;
}

std::unique_ptr<MessageBox> MessageBoxCache::Take(const QString& caption, const QString& text,
                                                  MessageIcon icon)
{
    // A box is built for its icon, and screen readers read a box with the stop icon as an
    // alert: a box of the other kind is not reused.
    std::unique_ptr<MessageBox> box = std::move(current_->kept_);
    if (!box || box->Icon() != icon)
        box = std::make_unique<MessageBox>(icon);
    box->SetMessage(caption, text);
    return box;
}

void MessageBoxCache::Keep(std::unique_ptr<MessageBox> box)
{
    current_->kept_ = std::move(box);
}
