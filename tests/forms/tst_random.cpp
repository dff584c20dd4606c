// SPDX-FileCopyrightText: 2026 The addquiz developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "forms/core/random.h"
#include "problemsfromzero.h"
#include "testmain.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

namespace {

// The program draws each operand from 0 to 100.
constexpr int operandRange = 101;

std::vector<int> Draws(int count)
{
    std::vector<int> drawn(count);
    std::generate(drawn.begin(), drawn.end(), [] { return Random(operandRange); });
    return drawn;
}

// The draws within which a fair generator shows every value from 0 to range - 1 but once in a
// million runs: the chance that some value is still missing after n draws is at most
// range * (1 - 1 / range)^n.
int DrawsToSeeEveryValue(int range)
{
    if (range == 1)
        return 1;
    return static_cast<int>(std::ceil(std::log(range / 1e-6) / -std::log1p(-1.0 / range)));
}

} // namespace

// The program's generator: the problems it draws from a known seed, its range, how evenly it
// spreads over it, and what the seed decides.
class tst_Random : public QObject
{
    Q_OBJECT

private slots:
    void problemsFromSeedZero();
    void drawsEveryValueSoonAndNoOther_data();
    void drawsEveryValueSoonAndNoOther();
    void spreadsEvenly_data();
    void spreadsEvenly();
    void seedReplaysItsSequence_data();
    void seedReplaysItsSequence();
    void everyBitOfTheSeedCounts();
};

void tst_Random::problemsFromSeedZero()
{
    RandSeed = 0;
    // The order of the draws matters: each pair takes a first and b second from one running
    // sequence, seeded once before the loop.
    for (const auto& [a, b] : problemsFromZero) {
        QCOMPARE(Random(101), a);
        QCOMPARE(Random(101), b);
    }
}

void tst_Random::drawsEveryValueSoonAndNoOther_data()
{
    QTest::addColumn<quint32>("seed");
    QTest::addColumn<int>("range");
    QTest::newRow("from 0, 0 to 100") << 0u << 101;
    QTest::newRow("from the top, 0 to 100") << 0xFFFFFFFFu << 101;
    QTest::newRow("two values") << 12345u << 2;
    QTest::newRow("one value") << 12345u << 1;
}

// A problem with 100 in it must come up, soon, and none with 101 or a negative number.
void tst_Random::drawsEveryValueSoonAndNoOther()
{
    QFETCH(quint32, seed);
    QFETCH(int, range);
    RandSeed = seed;
    QList<int> firstDrawnAt(range, -1);
    for (int draw = 0; draw < 10000; ++draw) {
        const int value = Random(range);
        QVERIFY2(value >= 0 && value < range, qPrintable(QString::number(value)));
        if (firstDrawnAt[value] < 0)
            firstDrawnAt[value] = draw;
    }
    QVERIFY2(!firstDrawnAt.contains(-1),
             qPrintable(QString("never drew %1").arg(firstDrawnAt.indexOf(-1))));
    const auto latest = std::max_element(firstDrawnAt.begin(), firstDrawnAt.end());
    QVERIFY2(*latest < DrawsToSeeEveryValue(range),
             qPrintable(QString("drew %1 first at draw %2, later than %3")
                            .arg(latest - firstDrawnAt.begin())
                            .arg(*latest + 1)
                            .arg(DrawsToSeeEveryValue(range))));
}

void tst_Random::spreadsEvenly_data()
{
    QTest::addColumn<quint32>("seed");
    QTest::newRow("from 0") << 0u;
    QTest::newRow("from the top") << 0xFFFFFFFFu;
    QTest::newRow("from 12345") << 12345u;
}

// Each operand 10,000 times expected in 1,010,000 draws. A fair generator's chi-square, with
// 100 degrees of freedom, is above 161.4 in one run of 10,000 (some values come up too often,
// as a modulo bias makes them) and below 55.6 in another (the values come too evenly to be
// drawn at random, as from a counter).
void tst_Random::spreadsEvenly()
{
    QFETCH(quint32, seed);
    RandSeed = seed;
    constexpr int expected = 10000;
    QList<int> counts(operandRange);
    for (int draw = 0; draw < operandRange * expected; ++draw) {
        const int value = Random(operandRange);
        if (value < 0 || value >= operandRange)
            QFAIL(qPrintable(QString("drew %1").arg(value)));
        ++counts[value];
    }
    double chiSquare = 0;
    for (int count : counts)
        chiSquare += double(count - expected) * (count - expected) / expected;
    QVERIFY2(chiSquare > 55.6 && chiSquare < 161.4,
             qPrintable(QString("chi-square %1; 0 came up %2 times, 100 %3 times")
                            .arg(chiSquare)
                            .arg(counts.first())
                            .arg(counts.last())));
}

void tst_Random::seedReplaysItsSequence_data()
{
    QTest::addColumn<quint32>("seed");
    QTest::newRow("0") << 0u;
    QTest::newRow("12345") << 12345u;
    QTest::newRow("the top") << 0xFFFFFFFFu;
}

// Assigning the seed again draws the same problems again, however many were drawn since.
void tst_Random::seedReplaysItsSequence()
{
    QFETCH(quint32, seed);
    RandSeed = seed;
    const auto first = Draws(1000);
    RandSeed = seed;
    QVERIFY2(Draws(1000) == first, "the seed assigned again drew other problems");
}

// 0 and each seed with one bit set draw problems unlike each other's: the generator keeps
// every bit of the seed.
void tst_Random::everyBitOfTheSeedCounts()
{
    std::vector<quint32> seeds{0};
    for (int bit = 0; bit < 32; ++bit)
        seeds.push_back(1u << bit);
    std::map<std::vector<int>, quint32> seedOf;
    for (const quint32 seed : seeds) {
        RandSeed = seed;
        const auto [same, added] = seedOf.emplace(Draws(20), seed);
        QVERIFY2(added, qPrintable(QString("seeds 0x%1 and 0x%2 draw the same problems")
                                       .arg(same->second, 0, 16)
                                       .arg(seed, 0, 16)));
    }
}

FORMS_TEST_MAIN(tst_Random)
#include "tst_random.moc"
