// SPDX-FileCopyrightText: 2026 The addquiz developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "forms/core/random.h"
#include "problemsfromzero.h"
#include "testmain.h"

// The program's generator: the problems it draws from a known seed, and its range.
class tst_Random : public QObject
{
    Q_OBJECT

private slots:
    void problemsFromSeedZero();
    void drawsEveryValueInRangeAndNoOther_data();
    void drawsEveryValueInRangeAndNoOther();
};

void tst_Random::problemsFromSeedZero()
{
    RandSeed = 0;
    for (const auto& [a, b] : problemsFromZero) {
        QCOMPARE(Random(101), a);
        QCOMPARE(Random(101), b);
    }
}

void tst_Random::drawsEveryValueInRangeAndNoOther_data()
{
    QTest::addColumn<quint32>("seed");
    QTest::addColumn<int>("range");
    QTest::newRow("from 0, 0 to 100") << 0u << 101;
    QTest::newRow("from the top, 0 to 100") << 0xFFFFFFFFu << 101;
    QTest::newRow("two values") << 12345u << 2;
    QTest::newRow("one value") << 12345u << 1;
}

// A problem with 100 in it must come up, and none with 101 or a negative number.
void tst_Random::drawsEveryValueInRangeAndNoOther()
{
    QFETCH(quint32, seed);
    QFETCH(int, range);
    RandSeed = seed;
    QList<int> drawn(range);
    for (int i = 0; i < 10000; ++i) {
        const int value = Random(range);
        QVERIFY2(value >= 0 && value < range, qPrintable(QString::number(value)));
        ++drawn[value];
    }
    QVERIFY2(!drawn.contains(0), qPrintable(QString("never drew %1").arg(drawn.indexOf(0))));
}

FORMS_TEST_MAIN(tst_Random)
#include "tst_random.moc"
