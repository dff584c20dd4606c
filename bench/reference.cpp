// The floor to measure the program against: the same ten controls at the same places, with
// the same captions and faces, made directly in Qt. No layer, no description, no handlers.

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QWidget>

namespace {

QFont Face(int pixels, bool bold = false)
{
    QFont font("MS Sans Serif");
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

template <class W>
W* Place(QWidget* window, const QString& text, int x, int y, int w, int h, int pixels)
{
    auto* widget = new W(text, window);
    widget->setGeometry(x, y, w, h);
    if (pixels != 11)
        widget->setFont(Face(pixels));
    return widget;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QFont::insertSubstitutions("MS Sans Serif", {"Liberation Sans", "DejaVu Sans",
                                                 "WenQuanYi Micro Hei", "Noto Sans CJK SC"});
    QWidget window;
    window.setWindowTitle("Form1");
    window.setGeometry(192, 114, 696, 480);
    window.setFont(Face(11));
    Place<QLabel>(&window, "a", 112, 168, 9, 20, 16)->adjustSize();
    Place<QLabel>(&window, "b", 112, 216, 9, 20, 16)->adjustSize();
    Place<QLabel>(&window, "c", 376, 192, 8, 20, 16)->adjustSize();
    auto* arrow = Place<QLabel>(&window, "---------->", 283, 192, 83, 24, 19);
    arrow->setFont(Face(19, true));
    QPalette red = arrow->palette();
    red.setColor(QPalette::WindowText, Qt::red);
    arrow->setPalette(red);
    arrow->adjustSize();
    Place<QPushButton>(&window, "随机", 168, 128, 75, 25, 11);
    Place<QPushButton>(&window, "结果如何？", 320, 128, 75, 25, 11);
    Place<QLineEdit>(&window, "0", 144, 168, 121, 28, 16);
    Place<QLineEdit>(&window, "0", 144, 208, 121, 28, 16);
    Place<QLineEdit>(&window, "", 408, 184, 121, 28, 16)->setFocus();
    Place<QPushButton>(&window, "正确答案", 448, 128, 75, 25, 11)->hide();
    window.show();
    return app.exec();
}
