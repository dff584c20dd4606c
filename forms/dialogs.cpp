#include "forms/dialogs.h"

#include "forms/application.h"
#include "forms/private/qtbridge.h"

#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QScreen>

namespace {

// Qt takes seconds to lay out a message of a million characters, with the program frozen
// meanwhile; one of a thousand opens at once and still reads well. Longer ones keep their
// start and end.
constexpr qsizetype maxShownCharacters = 1000;

QString Shortened(const QString& text)
{
    if (text.size() <= maxShownCharacters)
        return text;
    const QList<uint> characters = text.toUcs4();
    const qsizetype count = characters.size();
    if (count <= maxShownCharacters)
        return text;
    const qsizetype head = maxShownCharacters / 2;
    const qsizetype tail = maxShownCharacters - head - 1;
    return QString::fromUcs4(reinterpret_cast<const char32_t*>(characters.constData()), head) +
           QChar(0x2026) +
           QString::fromUcs4(
               reinterpret_cast<const char32_t*>(characters.constData() + count - tail), tail);
}

} // namespace

class MessageBox : public QMessageBox
{
public:
    using QMessageBox::QMessageBox;

protected:
    void showEvent(QShowEvent* e) override
    {
        QMessageBox::showEvent(e);
        // Qt centres a box without a parent only roughly; the rule is the screen's centre.
        if (auto* screen = this->screen()) {
            QRect frame = frameGeometry();
            frame.moveCenter(screen->availableGeometry().center());
            move(frame.topLeft());
        }
    }
};

TMessageForm::TMessageForm(const std::string& text, Icon icon)
    : box_(std::make_unique<MessageBox>())
{
    // The title goes on the box itself: Qt would append an application display name to
    // every window title, the main window's too.
    box_->setWindowTitle(ToQString(Application->Title()));
    box_->setIcon(icon == Icon::Stop ? QMessageBox::Critical : QMessageBox::NoIcon);
    // Texts quote what the user typed: never read them as markup.
    box_->setTextFormat(Qt::PlainText);
    box_->setText(Shortened(ToQString(text)));
    // Not the stock Ok button: some styles draw an icon on it.
    auto* ok = box_->addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
    box_->setDefaultButton(ok);
    box_->setEscapeButton(ok);
}

TMessageForm::~TMessageForm() = default;

void TMessageForm::ShowModal()
{
    QPointer<QWidget> previous = QApplication::activeWindow();
    box_->exec();
    // Without a window manager Qt activates nothing when a modal window closes, and the
    // caller's next SetFocus would go nowhere. The activation arrives as a window-system
    // event: take it now, but no user input, which must wait for the handler to finish.
    if (previous) {
        previous->activateWindow();
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    }
}

void ShowMessage(const std::string& text)
{
    TMessageForm(text).ShowModal();
}
