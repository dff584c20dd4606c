#include "forms/dialogs.h"

#include "forms/application.h"
#include "forms/qtbridge.h"

#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QScreen>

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
    box_->setText(ToQString(text));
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
