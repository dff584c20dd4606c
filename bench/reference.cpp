// SPDX-FileCopyrightText: 2026 The addquiz developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The floor to measure the program against: the same ten controls at the same places, with
// the same captions and faces, made directly in Qt, and the same two message windows: the
// verdict on 结果如何？ and the refusal of a key that is not a digit in c. No layer, no
// description, no handlers of the program's.

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QWidget>

namespace {

// The bare build (bench_reference_bare): Qt's default face everywhere, no substitutions, no
// font set on any control: the floor below the faces the program needs.
#ifdef BARE_REFERENCE
constexpr bool bare = true;
#else
constexpr bool bare = false;
#endif

QFont Face(int pixels, bool bold = false)
{
    QFont font("MS Sans Serif");
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

// A box as the program's: the title it takes from its executable, plain text, one OK. As
// the program does, the window goes back to the one it came from, which a window manager
// would do but Xvfb without one does not.
void Tell(const QString& text)
{
    QWidget* previous = QApplication::activeWindow();
    QMessageBox box(QMessageBox::NoIcon, QStringLiteral("addquiz"), text);
    box.setTextFormat(Qt::PlainText);
    box.setDefaultButton(box.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole));
    box.exec();
    if (previous)
        previous->activateWindow();
}

// Takes digits; anything else typed is refused with the program's message and empties it.
class DigitField : public QLineEdit
{
public:
    using QLineEdit::QLineEdit;

protected:
    void keyPressEvent(QKeyEvent* event) override
    {
        const QString typed = event->text();
        if (typed.isEmpty() || (typed.size() == 1 && typed[0].isDigit())) {
            QLineEdit::keyPressEvent(event);
            return;
        }
        Tell(QStringLiteral("屁股发痒了吧，输数字哦!"));
        clear();
    }
};

template <class W>
W* Place(QWidget* window, const QString& text, int x, int y, int w, int h, int pixels)
{
    auto* widget = new W(text, window);
    widget->setGeometry(x, y, w, h);
    if (pixels != 11 && !bare)
        widget->setFont(Face(pixels));
    return widget;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    if (!bare)
        QFont::insertSubstitutions("MS Sans Serif", {"Liberation Sans", "DejaVu Sans",
                                                     "WenQuanYi Micro Hei", "Noto Sans CJK SC"});
    QWidget window;
    window.setWindowTitle("Form1");
    window.setGeometry(192, 114, 696, 480);
    if (!bare)
        window.setFont(Face(11));
    Place<QLabel>(&window, "a", 112, 168, 9, 20, 16)->adjustSize();
    Place<QLabel>(&window, "b", 112, 216, 9, 20, 16)->adjustSize();
    Place<QLabel>(&window, "c", 376, 192, 8, 20, 16)->adjustSize();
    auto* arrow = Place<QLabel>(&window, "---------->", 283, 192, 83, 24, 19);
    if (!bare)
        arrow->setFont(Face(19, true));
    QPalette red = arrow->palette();
    red.setColor(QPalette::WindowText, Qt::red);
    arrow->setPalette(red);
    arrow->adjustSize();
    Place<QPushButton>(&window, "随机", 168, 128, 75, 25, 11);
    auto* check = Place<QPushButton>(&window, "结果如何？", 320, 128, 75, 25, 11);
    Place<QLineEdit>(&window, "0", 144, 168, 121, 28, 16);
    Place<QLineEdit>(&window, "0", 144, 208, 121, 28, 16);
    auto* answer = Place<DigitField>(&window, "", 408, 184, 121, 28, 16);
    answer->setFocus();
    // As the program after a wrong answer: the verdict, then c again with its text selected.
    QObject::connect(check, &QPushButton::clicked, [answer] {
        Tell(QStringLiteral("答错了"));
        answer->setFocus();
        answer->selectAll();
    });
    Place<QPushButton>(&window, "正确答案", 448, 128, 75, 25, 11)->hide();
    window.show();
    // As the program's window, and as any window manager would: active, with the cursor
    // blinking in c.
    window.activateWindow();
    return app.exec();
}
