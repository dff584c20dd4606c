// SPDX-FileCopyrightText: 2026 The addquiz developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "formplaces.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

// Turns each entry of the JSON's "sections" array into a rectangle under its name. A missing
// property counts as 0, a repeated name keeps its last rectangle, and a file that does not open or
// parse gives an empty map.
QMap<QString, QRect> PlacesInTheDescription()
{
    QMap<QString, QRect> places;
    QFile description(FORM_JSON);
    if (!description.open(QIODevice::ReadOnly))
        return places;
    const auto sections = QJsonDocument::fromJson(description.readAll())["sections"].toArray();
    for (const auto& value : sections) {
        const auto section = value.toObject();
        const auto properties = section["properties"].toObject();
        places[section["name"].toString()] =
            QRect(properties["Left"].toInt(), properties["Top"].toInt(),
                  properties["Width"].toInt(), properties["Height"].toInt());
    }
    return places;
}
