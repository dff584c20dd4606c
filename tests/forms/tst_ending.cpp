// SPDX-FileCopyrightText: 2026 The addquiz developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "forms/application.h"
#include "forms/form.h"
#include "messageanswerer.h"
#include "testmain.h"

#include <QGuiApplication>
#include <QProcess>
#include <QTimer>
#include <QTest>
#include <cstdio>

namespace {

// What a run of this suite's own binary does when told to end as a program ends.
const char* const endingVariable = "ADDQUIZ_ENDING";
const QByteArray formsGone = "the forms are gone";
const QByteArray qtTornDown = "Qt's teardown ran";

class TEndingForm : public TForm
{
public:
    using TForm::TForm;
    ~TEndingForm() override { std::fprintf(stderr, "%s\n", formsGone.constData()); }

    static const TFormClass<TEndingForm>& Class()
    {
        static const auto cls =
            TFormClass<TEndingForm>("TEndingForm", "[Ending: TEndingForm]\nCaption = \"ending\"\n");
        return cls;
    }
};

class TBrokenForm : public TEndingForm
{
public:
    using TEndingForm::TEndingForm;

    static const TFormClass<TBrokenForm>& Class()
    {
        static const auto cls =
            TFormClass<TBrokenForm>("TBrokenForm", "[Broken: TBrokenForm]\nNoSuchProperty = 1\n");
        return cls;
    }
};

// Ends as the program would, with exit status 3 from the event loop, or 1 for a window that
// cannot be built.
[[noreturn]] void End(const QByteArray& how)
{
    Application->Initialize();
    // Qt calls its post routines as its application object goes, in its own teardown.
    qAddPostRoutine([] { std::fprintf(stderr, "%s\n", qtTornDown.constData()); });
    if (how == "broken") {
        MessageAnswerer answerer; // the report that the window cannot be built
        TBrokenForm* form = nullptr;
        Application->CreateForm(form);
    }
    TEndingForm* form = nullptr;
    Application->CreateForm(form);
    QTimer::singleShot(0, [] { QCoreApplication::exit(3); });
    Application->Run();
    std::abort(); // Run ends the process
}

constexpr int patience = 30000;

} // namespace

// How the program ends, seen from outside: with its status, its forms gone, and Qt's own
// teardown only where it cannot hang (not on Wayland, where Qt 6.4's can wait for ever).
class tst_Ending : public QObject
{
    Q_OBJECT

private slots:
    void endsWithItsStatus_data();
    void endsWithItsStatus();
};

void tst_Ending::endsWithItsStatus_data()
{
    QTest::addColumn<QByteArray>("how");
    QTest::addColumn<int>("status");
    QTest::newRow("the event loop's status") << QByteArray("loop") << 3;
    QTest::newRow("a window that cannot be built") << QByteArray("broken") << 1;
}

void tst_Ending::endsWithItsStatus()
{
    QFETCH(QByteArray, how);
    QFETCH(int, status);
    QProcess run;
    auto environment = QProcessEnvironment::systemEnvironment();
    environment.insert(endingVariable, how);
    run.setProcessEnvironment(environment);
    run.start(QCoreApplication::applicationFilePath(), {});
    QVERIFY(run.waitForStarted());
    QVERIFY2(run.waitForFinished(patience), "did not end");
    const QByteArray err = run.readAllStandardError();
    QCOMPARE(run.exitStatus(), QProcess::NormalExit);
    QVERIFY2(run.exitCode() == status, err.constData());
    QVERIFY2(err.contains(formsGone), err.constData());
    const bool onWayland = QGuiApplication::platformName() == "wayland";
    QVERIFY2(err.contains(qtTornDown) == !onWayland, err.constData());
}

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsSet(endingVariable))
        End(qgetenv(endingVariable));
    RunFormsTest<tst_Ending>(argc, argv);
}

#include "tst_ending.moc"
