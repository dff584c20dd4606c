// SPDX-FileCopyrightText: 2026 The addquiz developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "quiz.h"

#include <QObject>

// A test class whose every function meets a fresh quiz window: init opens it, cleanup
// closes it. Test classes derive from it and use quiz.
class QuizTest : public QObject
{
    Q_OBJECT

protected slots:
    void init()
    {
        FailWhenAHeldWindowIsDestroyed();
        QVERIFY(quiz.open());
    }
    void cleanup() { quiz.close(); }

protected:
    Quiz quiz;
};
