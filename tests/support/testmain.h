// SPDX-FileCopyrightText: 2026 The addquiz developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "forms/application.h"

#include <QTest>

// A test runs on the toolkit that the application object starts, and ends through it, before
// Qt's own globals go.
template <class TestClass> [[noreturn]] void RunFormsTest(int argc, char** argv)
{
    Application->Initialize();
    int result = 0;
    {
        TestClass test;
        result = QTest::qExec(&test, argc, argv);
    }
    Application->Terminate(result);
}

// Qt 6.4.2's Wayland plugin aborts or crashes when it destroys a window that its thread of the
// frame callbacks still holds, and says this first when that thread holds the window's lock:
// call in a test function, or its init, to fail it on that, crash or not.
inline void FailWhenAHeldWindowIsDestroyed()
{
    QTest::failOnWarning(QRegularExpression(QStringLiteral("^QMutex: destroying locked mutex$")));
}

#define FORMS_TEST_MAIN(TestClass)                                                                 \
    int main(int argc, char** argv)                                                                \
    {                                                                                              \
        RunFormsTest<TestClass>(argc, argv);                                                       \
    }
