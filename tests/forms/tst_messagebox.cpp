// SPDX-FileCopyrightText: 2026 The addquiz developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "forms/application.h"
#include "forms/dialogs.h"
#include "forms/private/messagebox.h"
#include "messageanswerer.h"
#include "says.h"
#include "testmain.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QDialogButtonBox>
#include <QLabel>
#include <QScreen>
#include <QStyle>
#include <QStyleFactory>
#include <QTest>
#include <QTimer>

namespace {

// What a message window showed, read while it was open, in its own coordinates.
struct Seen
{
    QString text, spoken;
    QStringList buttons;
    QSize size;
    bool insideScreen = false;
    QRect textArea, ink, icon, ok;
    bool textFits = false; // the label has the height its lines need
};

// The bounding box of what differs from the box's background inside area.
QRect Ink(const QImage& image, const QRect& area)
{
    const QRgb background = image.pixel(0, 0);
    QRect ink;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (image.pixel(x, y) != background)
                ink |= QRect(x, y, 1, 1);
    return ink;
}

QLabel* TextLabel(MessageBox* box)
{
    for (auto* label : box->findChildren<QLabel*>())
        if (label->isVisible() && label->text() == box->Text())
            return label;
    return nullptr;
}

QString SpokenText(MessageBox* box)
{
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(box);
    for (int i = 0; face && i < face->childCount(); ++i)
        if (face->child(i)->role() == QAccessible::StaticText &&
            face->child(i)->object() == TextLabel(box))
            return face->child(i)->text(QAccessible::Name);
    return {};
}

Seen Read(MessageBox* box)
{
    Seen seen;
    seen.text = box->Text();
    seen.spoken = SpokenText(box);
    const QList<QAbstractButton*> buttons = box->findChild<QDialogButtonBox*>()->buttons();
    for (auto* button : buttons)
        seen.buttons << button->text();
    seen.size = box->size();
    seen.insideScreen = box->screen()->availableGeometry().contains(box->frameGeometry());
    const QImage image = box->grab().toImage();
    if (auto* label = TextLabel(box)) {
        seen.textArea = label->geometry();
        seen.ink = Ink(image, seen.textArea);
        seen.textFits = label->heightForWidth(label->width()) <= label->height();
    }
    for (auto* label : box->findChildren<QLabel*>())
        if (label->isVisible() && !label->pixmap().isNull())
            seen.icon = label->geometry();
    if (!buttons.isEmpty())
        seen.ok = buttons.front()->geometry().translated(
            buttons.front()->parentWidget()->mapTo(box, QPoint()));
    return seen;
}

// Shows text as the program does, reads the box once it is up, and answers it with Enter.
Seen Show(const QString& text, TMessageForm::Icon icon)
{
    Seen seen;
    QTimer reader;
    reader.setInterval(0);
    QObject::connect(&reader, &QTimer::timeout, [&] {
        auto* box = dynamic_cast<MessageBox*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible())
            return;
        reader.stop();
        seen = Read(box);
        QTest::keyClick(box, Qt::Key_Return);
    });
    reader.start();
    TMessageForm(text.toStdString(), icon).ShowModal();
    return seen;
}

QString Describe(const Seen& seen)
{
    auto rect = [](const QRect& r) {
        return QString("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
    };
    return QString("box %1x%2, text %3, ink %4, icon %5, OK %6")
        .arg(seen.size.width())
        .arg(seen.size.height())
        .arg(rect(seen.textArea), rect(seen.ink), rect(seen.icon), rect(seen.ok));
}

} // namespace

// The message window by itself, with no main window, and the error report, on screen at the
// scale that QT_SCALE_FACTOR sets: what they show, how they are laid out, and that a key
// closes them. With its main window: tst_messageboxandowner; under each X11 window manager:
// tst_messageboxunderwindowmanagers.
class tst_MessageBox : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void wideEnoughForTheCaption_data();
    void wideEnoughForTheCaption();
    void wideEnoughForALongCaption();
    void everyCharacterShownInsideTheBox_data();
    void everyCharacterShownInsideTheBox();
    void evenMarginsAndOkCentred_data();
    void evenMarginsAndOkCentred();
    void oneButtonReadingOk();
    void showsTextAsWritten_data();
    void showsTextAsWritten();
    void keyClosesIt_data();
    void keyClosesIt();
    void errorReportHasTheStopIcon();
    void messageWhileOneIsOpen();
    void copiesTheMessage();
    void keepsItsSize_data();
    void keepsItsSize();
};

void tst_MessageBox::init()
{
    // Only the box's guard may move or resize it.
    QTest::failOnWarning(QRegularExpression("past its guard"));
}

void tst_MessageBox::wideEnoughForTheCaption_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("verdict, right") << Says::right;
    QTest::newRow("verdict, wrong") << Says::wrong;
    QTest::newRow("blank answer") << Says::blank;
    QTest::newRow("error report") << Says::notANumber("x");
}

void tst_MessageBox::wideEnoughForTheCaption()
{
    QFETCH(QString, text);
    const Seen seen = Show(text, TMessageForm::Icon::None);
    // Logical pixels: 200 at scale 1, 400 device pixels at scale 2.
    QVERIFY2(seen.size.width() >= 200, qPrintable(Describe(seen)));
}

// The caption is the executable's name, which a user may make long: the box was as wide as
// its text needs, and the window manager cut the caption.
void tst_MessageBox::wideEnoughForALongCaption()
{
    const auto widthWith = [](const QString& caption) {
        MessageBox box(TMessageForm::Icon::None);
        box.SetMessage(caption, Says::right);
        box.show();
        if (!QTest::qWaitForWindowExposed(&box))
            return -1;
        const int width = box.width();
        box.hide();
        return width;
    };
    const QString caption = "addquiz-for-the-second-form-in-room-twelve";
    const int shortCaption = widthWith("addquiz");
    const int longCaption = widthWith(caption);
    QVERIFY(shortCaption > 0);
    const int captionAdvance = QFontMetrics(QApplication::font()).horizontalAdvance(caption);
    QVERIFY2(longCaption >= captionAdvance,
             qPrintable(QString("the box is %1 wide, its caption %2 (%3 with a short one)")
                            .arg(longCaption)
                            .arg(captionAdvance)
                            .arg(shortCaption)));
}

void tst_MessageBox::everyCharacterShownInsideTheBox_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("whole");
    QTest::newRow("120 digits") << Says::notANumber(QString(120, '7')) << true;
    QTest::newRow("1000 characters") << Says::notANumber(QString(1000 - 32, '7')) << true;
    // Too tall for the 800 by 600 screen of the offscreen platform.
    QTest::newRow("5000 characters") << Says::notANumber(QString(5000 - 32, '7')) << false;
    QTest::newRow("1000000 characters") << Says::notANumber(QString(1000000 - 32, '7')) << false;
    QTest::newRow("ideographs, no spaces") << QString(300, QChar(0x4E09)) << true;
}

void tst_MessageBox::everyCharacterShownInsideTheBox()
{
    QFETCH(QString, text);
    QFETCH(bool, whole);
    const Seen seen = Show(text, TMessageForm::Icon::Stop);
    const QString why = Describe(seen);
    QVERIFY2(seen.insideScreen, qPrintable(why));
    QVERIFY2(QRect(QPoint(), seen.size).contains(seen.textArea), qPrintable(why));
    QVERIFY2(seen.textFits, qPrintable(why));
    // A glyph cut by the label's side leaves ink on that side; descenders may reach the
    // bottom of the last line.
    QVERIFY2(!seen.ink.isEmpty(), qPrintable(why));
    QVERIFY2(seen.textArea.adjusted(1, 0, -1, 0).contains(seen.ink), qPrintable(why));
    QCOMPARE(seen.spoken, seen.text);
    if (whole) {
        QCOMPARE(seen.text, text);
        return;
    }
    const QString shortened = text.left(500) + QChar(0x2026) + text.right(499);
    QCOMPARE(seen.text, shortened);
}

void tst_MessageBox::evenMarginsAndOkCentred_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("stop");
    QTest::newRow("verdict") << Says::right << false;
    QTest::newRow("filter message") << Says::digitsOnly << false;
    QTest::newRow("short report") << Says::notANumber("x") << true;
    QTest::newRow("wide report") << Says::notANumber(QString(120, '7')) << true;
    QTest::newRow("wide message") << QString(120, '7') << false;
}

void tst_MessageBox::evenMarginsAndOkCentred()
{
    QFETCH(QString, text);
    QFETCH(bool, stop);
    const Seen seen = Show(text, stop ? TMessageForm::Icon::Stop : TMessageForm::Icon::None);
    const QString why = Describe(seen);
    QCOMPARE(seen.icon.isEmpty(), !stop);
    const QRect content = seen.icon | seen.ink | seen.ok;
    const int left = content.left();
    const int right = seen.size.width() - 1 - content.right();
    QVERIFY2(qAbs(left - right) <= 3, qPrintable(why));
    QVERIFY2(qAbs(seen.ok.center().x() - seen.ink.center().x()) <= 3, qPrintable(why));
}

void tst_MessageBox::oneButtonReadingOk()
{
    // Qt's own words are Chinese; the box's button keeps its name.
    const Seen seen = Show(Says::wrong, TMessageForm::Icon::None);
    QCOMPARE(seen.buttons, QStringList{"OK"});
}

void tst_MessageBox::showsTextAsWritten_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("plain") << Says::right;
    QTest::newRow("a tag") << "<b>3</b>";
    QTest::newRow("a tag after a quote") << Says::notANumber("<b>3</b>");
    QTest::newRow("an entity") << "&lt;7&gt;";
    QTest::newRow("a document") << "<!DOCTYPE html><p>7</p>";
}

void tst_MessageBox::showsTextAsWritten()
{
    QFETCH(QString, text);
    MessageAnswerer answerer;
    ShowMessage(text.toStdString());
    QCOMPARE(answerer.texts(), QStringList{text});
    const auto& shown = answerer.shown.front();
    QCOMPARE(shown.caption, "tst_messagebox");
    QCOMPARE(shown.icon, TMessageForm::Icon::None);
    QCOMPARE(shown.buttonCount, 1);
}

void tst_MessageBox::keyClosesIt_data()
{
    QTest::addColumn<Qt::Key>("key");
    QTest::newRow("Enter") << Qt::Key_Return;
    QTest::newRow("keypad Enter") << Qt::Key_Enter;
    QTest::newRow("Escape") << Qt::Key_Escape;
}

void tst_MessageBox::keyClosesIt()
{
    QFETCH(Qt::Key, key);
    MessageAnswerer answerer{key};
    ShowMessage("7");
    QCOMPARE(answerer.texts(), QStringList{"7"});
    QVERIFY(!QApplication::activeModalWidget());
}

void tst_MessageBox::errorReportHasTheStopIcon()
{
    MessageAnswerer answerer;
    TMessageForm("failed.", TMessageForm::Icon::Stop).ShowModal();
    QCOMPARE(answerer.texts(), QStringList{"failed."});
    QCOMPARE(answerer.shown.front().icon, TMessageForm::Icon::Stop);
}

void tst_MessageBox::messageWhileOneIsOpen()
{
    // A message raised while one is open, as an error report can be, opens a window of its
    // own above it; the first stays as it was, and the next message shows its own text.
    QStringList inner;
    bool outerUnchanged = false;
    // Raised from a posted event, as handlers run: inside a timer's slot no timer would fire.
    auto raiseSecond = [&] {
        auto* outer = dynamic_cast<MessageBox*>(QApplication::activeModalWidget());
        {
            MessageAnswerer answerer;
            ShowMessage("second");
            inner = answerer.texts();
        }
        outerUnchanged = outer && outer->isVisible() && outer->Text() == "first";
        QTest::keyClick(outer, Qt::Key_Return);
    };
    QTimer opener;
    opener.setInterval(0);
    QObject::connect(&opener, &QTimer::timeout, [&] {
        auto* outer = dynamic_cast<MessageBox*>(QApplication::activeModalWidget());
        if (!outer || !outer->isVisible())
            return;
        opener.stop();
        QMetaObject::invokeMethod(outer, raiseSecond, Qt::QueuedConnection);
    });
    opener.start();
    ShowMessage("first");
    QCOMPARE(inner, QStringList{"second"});
    QVERIFY(outerUnchanged);
    MessageAnswerer answerer;
    ShowMessage("third");
    QCOMPARE(answerer.texts(), QStringList{"third"});
}

// Ctrl+C copies the box as Windows' own message boxes copy themselves.
void tst_MessageBox::copiesTheMessage()
{
    QGuiApplication::clipboard()->clear();
    QTimer copier;
    copier.setInterval(0);
    QObject::connect(&copier, &QTimer::timeout, [&] {
        auto* box = dynamic_cast<MessageBox*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible())
            return;
        copier.stop();
        QTest::keyClick(box, Qt::Key_C, Qt::ControlModifier);
        QTest::keyClick(box, Qt::Key_Return);
    });
    copier.start();
    ShowMessage(Says::wrong.toStdString());
    const QString line = "---------------------------\n";
    QCOMPARE(QGuiApplication::clipboard()->text(),
             line + "tst_messagebox\n" + line + Says::wrong + "\n" + line + "OK   \n" + line);
}

void tst_MessageBox::keepsItsSize_data()
{
    QTest::addColumn<QEvent::Type>("event");
    QTest::newRow("layout request") << QEvent::LayoutRequest;
    QTest::newRow("style change") << QEvent::StyleChange;
}

// The box lays itself out in the size its guard gave it: neither a new layout nor a new style
// sizes it otherwise, or shows Qt's own labels.
void tst_MessageBox::keepsItsSize()
{
    QFETCH(QEvent::Type, event);
    std::unique_ptr<QStyle> style; // the box uses it but does not own it: it goes after the box
    MessageBox box(TMessageForm::Icon::None);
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
    QStringList texts;
    for (auto* label : box.findChildren<QLabel*>())
        if (label->isVisibleTo(&box) && !label->text().isEmpty())
            texts << label->text();
    QCOMPARE(texts, QStringList{QString(300, QChar('8'))});
}

FORMS_TEST_MAIN(tst_MessageBox)

#include "tst_messagebox.moc"
