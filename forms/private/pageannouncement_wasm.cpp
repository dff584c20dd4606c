// SPDX-FileCopyrightText: 2026 The addquiz developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "forms/private/pageannouncement.h"

#include <QString>
#include <emscripten/val.h>
#include <string>

namespace {

using emscripten::val;

const std::string regionId = "addquiz-announcement";

val Region()
{
    return val::global("document").call<val>("getElementById", regionId);
}

} // namespace

void PreparePageAnnouncements()
{
    if (!Region().isNull())
        return;
    val document = val::global("document");
    val region = document.call<val>("createElement", std::string("div"));
    region.set("id", regionId);
    // Said at once, and whole: the problem, the verdict, the sum.
    region.call<void>("setAttribute", std::string("aria-live"), std::string("assertive"));
    region.call<void>("setAttribute", std::string("aria-atomic"), std::string("true"));
    // On the page for screen readers, drawn nowhere.
    region.call<void>("setAttribute", std::string("style"),
                      std::string("position: absolute; width: 1px; height: 1px; overflow: hidden; "
                                  "clip-path: inset(50%); white-space: nowrap;"));
    document["body"].call<void>("appendChild", region);
}

void AnnounceOnPage(const QString& text)
{
    PreparePageAnnouncements();
    val region = Region();
    // A live region speaks a change: the same text again differs by a no-break space.
    std::string said = text.toStdString();
    if (region["textContent"].as<std::string>() == said)
        said += "\u00a0";
    region.set("textContent", said);
}
