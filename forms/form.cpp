// SPDX-FileCopyrightText: 2026 The addquiz developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "forms/form.h"

#include "forms/application.h"
#include "forms/formreader.h"
#include "forms/private/desktop.h"
#include "forms/private/qtbridge.h"
#include "forms/private/waylandhide.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <algorithm>

namespace {

// Along one axis: where a window of that length starts so that it lies within the area,
// as near its wanted start as it can; at the area's start when it is longer than the area.
int FitAlong(int start, int length, int areaStart, int areaLength)
{
    if (length >= areaLength)
        return areaStart;
    return std::clamp(start, areaStart, areaStart + areaLength - length);
}

// Where a window with that frame opens: its own place when the whole frame fits the
// available area of its screen, otherwise moved only as far as it takes.
QPoint PlaceOnScreen(const QRect& frame)
{
    QScreen* screen = QGuiApplication::screenAt(frame.topLeft());
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (!screen)
        return frame.topLeft();
    const QRect area = screen->availableGeometry();
    return {FitAlong(frame.x(), frame.width(), area.x(), area.width()),
            FitAlong(frame.y(), frame.height(), area.y(), area.height())};
}

class FormWidget : public QWidget
{
public:
    explicit FormWidget(TForm& owner) : owner_(owner) {}

    void setVisible(bool visible) override
    {
        if (!visible) {
            Desktop::HideBetweenFrames(*this, [this] { QWidget::setVisible(false); });
            return;
        }
        const QPoint place = pos();
        QWidget::setVisible(true);
        if (!framed_)
            framed_ = Desktop::FitIntoFrameOnceShown(*this, place);
        if (!followsScreen_) {
            // A screen that changes under the open window (a phone turned, a browser window
            // resized, a panel added) must still hold the whole of it: it moves as far as it
            // takes, as when it opened.
            followsScreen_ = true;
            connect(screen(), &QScreen::availableGeometryChanged, this,
                    [this] { move(PlaceOnScreen(frameGeometry())); });
        }
    }

protected:
    bool event(QEvent* e) override
    {
        if (!framed_ && (e->type() == QEvent::Show || e->type() == QEvent::WindowActivate))
            FitIntoFrame();
        return QWidget::event(e);
    }

    void closeEvent(QCloseEvent* e) override
    {
        QWidget::closeEvent(e);
        // Closing the main window ends the program, with no question asked.
        if (Application->MainForm() == &owner_)
            QCoreApplication::quit();
    }

private:
    // The designed size is the outer one: shrink to fit the frame, once.
    void FitIntoFrame() { framed_ = Desktop::ShrinkIntoFrame(*this); }

    TForm& owner_;
    bool framed_ = false;
    bool followsScreen_ = false;
};

std::vector<TWinControl*> TabChain(const TForm& form)
{
    std::vector<TWinControl*> chain;
    for (auto* component : form.Components())
        if (auto* control = dynamic_cast<TWinControl*>(component);
            control && control->TabOrder() >= 0)
            chain.push_back(control);
    std::stable_sort(chain.begin(), chain.end(),
                     [](auto* a, auto* b) { return a->TabOrder() < b->TabOrder(); });
    return chain;
}

} // namespace

TForm::TForm(TComponent* Owner) : TWinControl(Owner, nullptr, new FormWidget(*this)) {}

void TForm::SetCaption(const std::string& caption)
{
    Handle()->setWindowTitle(ToQString(caption));
}

void TForm::Show()
{
    // The designed place is for a desktop-sized screen; on a smaller one the window must
    // still lie within reach. Its size stays as designed.
    Handle()->move(PlaceOnScreen(Handle()->frameGeometry()));
    // Not show(), which goes full screen where the platform says windows do (in a browser).
    Handle()->setVisible(true);
    Handle()->activateWindow();
    if (auto* first = FirstInTabOrder())
        first->SetFocus();
}

void TForm::Close()
{
    Handle()->close();
}

void TForm::Load(const TFormClassBase& cls)
{
    if (cls.Description().empty())
        throw EReadError("no window description for " + cls.ClassName() + " in the program");
    ReadForm(*this, cls, cls.Description(), "form " + cls.ClassName());
}

bool TForm::ReadProperty(const TPropertyReader& p)
{
    if (p.Name() != "Caption")
        return TWinControl::ReadProperty(p);
    SetCaption(p.String());
    return true;
}

void TForm::Loaded()
{
    // Qt's Tab chain follows creation order; the description's TabOrder decides instead.
    // Qt skips hidden widgets by itself.
    auto chain = TabChain(*this);
    for (size_t i = 1; i < chain.size(); ++i)
        QWidget::setTabOrder(chain[i - 1]->Handle(), chain[i]->Handle());
}

TWinControl* TForm::FirstInTabOrder() const
{
    for (auto* control : TabChain(*this))
        if (control->Visible())
            return control;
    return nullptr;
}
