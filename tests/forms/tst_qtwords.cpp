// SPDX-FileCopyrightText: 2026 The addquiz developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "forms/application.h"
#include "testmain.h"

#include <QLineEdit>
#include <QMenu>
#include <QTest>
#include <memory>

// Qt's own words, such as a field's context menu, speak the program's language under any
// locale; the suite runs under LANG=C.
class tst_QtWords : public QObject
{
    Q_OBJECT

private slots:
    void fieldMenuReadsChinese_data();
    void fieldMenuReadsChinese();
};

// The English words are Qt's source texts, mnemonic ampersand included, because an untranslated
// menu would show them in just that form.
void tst_QtWords::fieldMenuReadsChinese_data()
{
    QTest::addColumn<QString>("english");
    QTest::addColumn<QString>("chinese");
    QTest::newRow("undo") << "&Undo"
                          << "撤消";
    QTest::newRow("cut") << "Cu&t"
                         << "剪切";
    QTest::newRow("copy") << "&Copy"
                          << "复制";
    QTest::newRow("paste") << "&Paste"
                           << "粘贴";
    QTest::newRow("select all") << "Select All"
                                << "全选";
}

void tst_QtWords::fieldMenuReadsChinese()
{
    QFETCH(QString, english);
    QFETCH(QString, chinese);
    QLineEdit field;
    // Declared after the field, so it is destroyed first. The menu is the field's child, and a
    // field that went first would delete it, leaving this pointer to delete it again.
    std::unique_ptr<QMenu> menu(field.createStandardContextMenu());
    QStringList texts;
    for (auto* action : menu->actions())
        if (!action->isSeparator())
            texts << action->text();
    // Compares beginnings only, because an action's text may go on after the word with a mnemonic
    // or a tab and shortcut: "&Undo" still matches "&Undo" followed by "Ctrl+Z".
    const auto has = [&](const QString& word) {
        return std::any_of(texts.begin(), texts.end(),
                           [&](const QString& text) { return text.startsWith(word); });
    };
    QVERIFY2(has(chinese), qPrintable(texts.join(" | ")));
    // Also fails if an untranslated entry stands beside the Chinese one.
    QVERIFY2(!has(english), qPrintable(texts.join(" | ")));
}

FORMS_TEST_MAIN(tst_QtWords)

#include "tst_qtwords.moc"
