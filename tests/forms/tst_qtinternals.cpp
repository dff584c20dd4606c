// SPDX-FileCopyrightText: 2026 The addquiz developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "forms/private/messagebox.h"
#include "testmain.h"

#include <QAbstractButton>
#include <QGridLayout>
#include <QLabel>
#include <QStyle>
#include <QStyleFactory>
#include <memory>

namespace {

// The labels of the box that show a text.
QStringList VisibleTexts(const QMessageBox& box)
{
    QStringList texts;
    for (auto* label : box.findChildren<QLabel*>())
        if (label->isVisibleTo(&box) && !label->text().isEmpty())
            texts << label->text();
    return texts;
}

} // namespace

// What the layer relies on of Qt's inside (forms/private/qtinternals.h), checked against the
// Qt it runs on: each test fails when that Qt no longer works so. The reports of failed
// platform plugins are checked with the real program in tst_desktop (noDisplay).
class tst_QtInternals : public QObject
{
    Q_OBJECT

private slots:
    void messageBoxShowsOnlyTheLayersText_data();
    void messageBoxShowsOnlyTheLayersText();
    void messageBoxKeepsItsSize_data();
    void messageBoxKeepsItsSize();
};

void tst_QtInternals::messageBoxShowsOnlyTheLayersText_data()
{
    QTest::addColumn<QMessageBox::Icon>("icon");
    QTest::newRow("message") << QMessageBox::NoIcon;
    QTest::newRow("error report") << QMessageBox::Critical;
}

void tst_QtInternals::messageBoxShowsOnlyTheLayersText()
{
    QFETCH(QMessageBox::Icon, icon);
    MessageBox box(icon);
    box.SetMessage("addquiz", "答对了");
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    // Qt's grid and its labels are gone from sight; its button box serves under the layer's
    // layout.
    QCOMPARE(VisibleTexts(box), QStringList{"答对了"});
    QVERIFY(!qobject_cast<QGridLayout*>(box.layout()));
    QCOMPARE(box.buttons().size(), 1);
    QVERIFY(box.buttons().front()->isVisibleTo(&box));
    QVERIFY(box.layout()->indexOf(box.buttons().front()->parentWidget()) < 0);
}

void tst_QtInternals::messageBoxKeepsItsSize_data()
{
    QTest::addColumn<QEvent::Type>("event");
    QTest::newRow("layout request") << QEvent::LayoutRequest;
    QTest::newRow("style change") << QEvent::StyleChange;
}

void tst_QtInternals::messageBoxKeepsItsSize()
{
    QFETCH(QEvent::Type, event);
    std::unique_ptr<QStyle> style; // the box uses it but does not own it: it goes after the box
    MessageBox box(QMessageBox::NoIcon);
    box.SetMessage("addquiz", QString(300, QChar('8')));
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    const QSize size = box.size();
    if (event == QEvent::StyleChange) {
        style.reset(QStyleFactory::create("Windows"));
        box.setStyle(style.get());
    } else {
        QEvent request(event);
        QCoreApplication::sendEvent(&box, &request);
    }
    QCoreApplication::processEvents();
    QCOMPARE(box.size(), size);
    QCOMPARE(VisibleTexts(box).size(), 1);
}

FORMS_TEST_MAIN(tst_QtInternals)
#include "tst_qtinternals.moc"
