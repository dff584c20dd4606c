// SPDX-FileCopyrightText: 2026 The addquiz developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "forms/application.h"

#include <QtTest>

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

#define FORMS_TEST_MAIN(TestClass)                                                                 \
    int main(int argc, char** argv)                                                                \
    {                                                                                              \
        RunFormsTest<TestClass>(argc, argv);                                                       \
    }
