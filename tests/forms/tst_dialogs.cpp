/*
 * Opens message windows through ShowMessage and TMessageForm, and reads from a MessageAnswerer
 * what they showed: text, caption, icon and number of buttons. The answerer is created before the
 * window, because a modal call returns only after the window has closed. Texts that look like
 * markup have to come out letter for letter.
 */
#include "forms/dialogs.h"
#include "messageanswerer.h"
#include "testmain.h"

// The message window on its own: what it shows, and that a key closes it.
class tst_Dialogs : public QObject
{
    Q_OBJECT

private slots:
    void showsTextAsWritten_data();
    void showsTextAsWritten();
    void keyClosesIt_data();
    void keyClosesIt();
    void errorReportHasTheStopIcon();
};

void tst_Dialogs::showsTextAsWritten_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("plain") << "答对了";
    QTest::newRow("a tag") << "<b>3</b>";
    // The tag does not stand first here, so a look at the first character alone would not find it.
    QTest::newRow("a tag after a quote") << "'<b>3</b>' is not a valid integer value.";
    QTest::newRow("an entity") << "&lt;7&gt;";
    QTest::newRow("a document") << "<!DOCTYPE html><p>7</p>";
}

void tst_Dialogs::showsTextAsWritten()
{
    QFETCH(QString, text);
    MessageAnswerer answerer;
    ShowMessage(text.toStdString());
    QCOMPARE(answerer.texts(), QStringList{text});
    const auto& shown = answerer.shown.front();
    QCOMPARE(shown.caption, "tst_dialogs");
    QCOMPARE(shown.icon, QMessageBox::NoIcon);
    QCOMPARE(shown.buttonCount, 1);
}

void tst_Dialogs::keyClosesIt_data()
{
    QTest::addColumn<Qt::Key>("key");
    QTest::newRow("Enter") << Qt::Key_Return;
    QTest::newRow("keypad Enter") << Qt::Key_Enter;
    QTest::newRow("Escape") << Qt::Key_Escape;
}

// That ShowMessage returns at all is part of the test: the row's key has to close the window.
void tst_Dialogs::keyClosesIt()
{
    QFETCH(Qt::Key, key);
    MessageAnswerer answerer{key};
    ShowMessage("7");
    QCOMPARE(answerer.texts(), QStringList{"7"});
    QVERIFY(!QApplication::activeModalWidget());
}

void tst_Dialogs::errorReportHasTheStopIcon()
{
    MessageAnswerer answerer;
    TMessageForm("failed.", TMessageForm::Icon::Stop).ShowModal();
    QCOMPARE(answerer.texts(), QStringList{"failed."});
    QCOMPARE(answerer.shown.front().icon, QMessageBox::Critical);
}

FORMS_TEST_MAIN(tst_Dialogs)
#include "tst_dialogs.moc"
