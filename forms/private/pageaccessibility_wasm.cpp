// SPDX-FileCopyrightText: 2026 The addquiz developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "forms/private/pageaccessibility.h"

#include <QAccessible>
#include <QApplication>
#include <QEvent>
#include <QObject>
#include <QString>
#include <QTimer>
#include <QWidget>
#include <cstddef>
#include <emscripten/html5.h>
#include <emscripten/val.h>
#include <string>
#include <unordered_map>

namespace {

using emscripten::val;

const std::string regionId = "addquiz-announcement";

val Region()
{
    return val::global("document").call<val>("getElementById", regionId);
}

void PutRegion()
{
    if (!Region().isNull())
        return;
    val document = val::global("document");
    val region = document.call<val>("createElement", std::string("div"));
    region.set("id", regionId);
    // Said at once, and whole: the problem, the verdict, the sum.
    region.call<void>("setAttribute", std::string("aria-live"), std::string("assertive"));
    region.call<void>("setAttribute", std::string("aria-atomic"), std::string("true"));
    // On the page for screen readers, drawn nowhere.
    region.call<void>("setAttribute", std::string("style"),
                      std::string("position: absolute; width: 1px; height: 1px; overflow: hidden; "
                                  "clip-path: inset(50%); white-space: nowrap;"));
    document["body"].call<void>("appendChild", region);
}

// Qt's screen on the page, which holds the windows' elements in its shadow root.
val Screen()
{
    return val::global("document").call<val>("getElementById", std::string("qt-shadow-container"));
}

val ShadowRoot()
{
    val screen = Screen();
    return screen.isNull() ? val::null() : screen["shadowRoot"];
}

// The page's elements of accessible objects, by the object's address, which Qt marks each with.
std::unordered_map<std::size_t, val> Elements()
{
    std::unordered_map<std::size_t, val> found;
    val root = ShadowRoot();
    if (root.isNull())
        return found;
    val elements = root.call<val>("querySelectorAll", std::string("*"));
    const int count = elements["length"].as<int>();
    for (int i = 0; i < count; ++i) {
        val element = elements[i];
        val marked = element["data-qta11yinterface"];
        if (!marked.isUndefined() && !marked.isNull())
            found.emplace(marked.as<std::size_t>(), element);
    }
    return found;
}

val ElementOf(const std::unordered_map<std::size_t, val>& elements, QAccessibleInterface* described)
{
    const auto it = elements.find(reinterpret_cast<std::size_t>(described));
    return it == elements.end() ? val::undefined() : it->second;
}

// Whether the page's keyboard focus is the windows' to give: on nothing but the page itself,
// as before the window's elements are there, or on the windows' elements.
bool PageFocusIsOurs()
{
    val document = val::global("document");
    val focused = document["activeElement"];
    return focused.isNull() || focused.strictlyEquals(document["body"]) ||
           focused.strictlyEquals(Screen());
}

val ShadowFocus()
{
    val root = ShadowRoot();
    return root.isNull() ? val::null() : root["activeElement"];
}

// The element that holds a window on the page, with its title bar: Qt names it nothing. A
// message window is a modal dialog there, named by its caption, as on a desktop; the main
// window a region named by its caption.
void NameWindow(const QWidget& window)
{
    val root = ShadowRoot();
    if (root.isNull())
        return;
    val windows = root.call<val>("querySelectorAll", std::string(".qt-decorated-window"));
    const std::string caption = window.windowTitle().toStdString();
    const int count = windows["length"].as<int>();
    for (int i = 0; i < count; ++i) {
        val shown = windows[i];
        val name = shown.call<val>("querySelector", std::string(".window-name"));
        if (name.isNull() || name["textContent"].as<std::string>() != caption)
            continue;
        shown.call<void>("setAttribute", std::string("role"),
                         std::string(window.isModal() ? "dialog" : "region"));
        shown.call<void>("setAttribute", std::string("aria-label"), caption);
        if (window.isModal())
            shown.call<void>("setAttribute", std::string("aria-modal"), std::string("true"));
    }
}

// The control that has the window's keyboard focus. A box opened again while the page's focus
// is in the main window is activated by Qt's platform, then left inactive as the page's focus
// stays where it was: then the open box's control that would have it.
QWidget* KeyboardWidget()
{
    if (QWidget* focused = QApplication::focusWidget())
        return focused;
    QWidget* modal = QApplication::activeModalWidget();
    return modal ? modal->focusWidget() : nullptr;
}

// Each field named as its label names it, and every control of each window that the Tab key
// reaches in the window's order: the browser's Tab then goes where the window's does, and
// skips what is hidden.
void SyncElements()
{
    const auto elements = Elements();
    const QWidget* keyboard = KeyboardWidget();
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (!window->isVisible())
            continue;
        NameWindow(*window);
        int place = 0;
        QWidget* widget = window;
        do {
            widget = widget->nextInFocusChain();
            if (widget->window() != window)
                continue;
            QAccessibleInterface* described = QAccessible::queryAccessibleInterface(widget);
            if (!described)
                continue;
            val element = ElementOf(elements, described);
            if (element.isUndefined())
                continue;
            if (described->role() == QAccessible::EditableText) {
                element.call<void>("setAttribute", std::string("aria-label"),
                                   described->text(QAccessible::Name).toStdString());
                // A touch screen's keyboard as Qt's own input element asks for it.
                element.set("inputMode", widget->inputMethodHints() & Qt::ImhDigitsOnly
                                             ? std::string("numeric")
                                             : std::string("text"));
            }
            const bool reached = widget->isVisible() && widget->isEnabled() &&
                                 (widget->focusPolicy() & Qt::TabFocus);
            element.set("tabIndex", reached ? ++place : -1);
            // Qt gives the page's focus to a control only if its element is there when the
            // control takes the focus, which for a window just shown (c at the start, the
            // box's button) it is not: the page's keys and its screen reader go where the
            // window's focus is.
            if (widget == keyboard && PageFocusIsOurs() && !ShadowFocus().strictlyEquals(element))
                element.call<void>("focus");
        } while (widget != window);
    }
}

void SyncTexts()
{
    const auto elements = Elements();
    for (QWidget* widget : QApplication::allWidgets()) {
        if (!widget->isVisible())
            continue;
        QAccessibleInterface* described = QAccessible::queryAccessibleInterface(widget);
        if (!described || described->role() != QAccessible::EditableText)
            continue;
        if (val element = ElementOf(elements, described); !element.isUndefined())
            element.set("value", described->text(QAccessible::Value).toStdString());
    }
}

QAccessible::UpdateHandler qtHandler = nullptr;

// Hands each event to Qt's page first, which may make or change elements, then puts the
// names and the order back.
void SyncAfterQt(QAccessibleEvent* event)
{
    const auto self = QAccessible::installUpdateHandler(qtHandler);
    QAccessible::updateAccessibility(event);
    QAccessible::installUpdateHandler(self);
    const auto type = event->type();
    if (type == QAccessible::ObjectShow || type == QAccessible::ObjectHide ||
        type == QAccessible::Focus || type == QAccessible::NameChanged)
        SyncElements();
    // Qt's page takes a field's text when the event comes, which for a replacement is before
    // the field has it: a typed character that replaced the selection was missing from the
    // page's field. Once the edit is done, every field's text goes to the page as it is.
    if (type == QAccessible::TextUpdated || type == QAccessible::TextInserted ||
        type == QAccessible::TextRemoved)
        QTimer::singleShot(0, qApp, &SyncTexts);
}

// Turns Qt's elements for screen readers on, as the hidden button that Qt puts on the page
// does, which says so in English: once the window is on the screen, so that the time to the
// window stays what it was (Chromium's first paint came 5% later with them on from the start).
void TurnOnPageElements()
{
    val root = ShadowRoot();
    if (root.isNull())
        return;
    val buttons = root.call<val>("querySelectorAll",
                                 std::string("button.hidden-visually-read-by-screen-reader"));
    const int count = buttons["length"].as<int>();
    for (int i = 0; i < count; ++i)
        buttons[i].call<void>("click");
}

// Qt makes the elements for the button's click in its own time, when its event loop next
// takes the page's events, which may be frames later: the names, the order and the focus go
// on them once they are there. A page whose elements never come stops asking after about ten
// seconds of frames.
EM_BOOL SyncOnceMade(double, void*)
{
    static int framesLeft = 600;
    if (Elements().empty() && --framesLeft > 0)
        emscripten_request_animation_frame(&SyncOnceMade, nullptr);
    else
        SyncElements();
    return EM_FALSE;
}

// Qt makes a window's elements when the window shows, past any accessibility event.
class WindowWatch : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* e) override
    {
        if (!watched->isWidgetType() || !static_cast<QWidget*>(watched)->isWindow())
            return false;
        if (e->type() == QEvent::Show)
            QTimer::singleShot(0, this, &SyncElements);
        if (e->type() == QEvent::Paint && !turnedOn_) {
            turnedOn_ = true;
            // Two of the browser's frames later: the first shows the window.
            emscripten_request_animation_frame(
                [](double, void*) -> EM_BOOL {
                    emscripten_request_animation_frame(
                        [](double, void*) -> EM_BOOL {
                            TurnOnPageElements();
                            return SyncOnceMade(0, nullptr);
                        },
                        nullptr);
                    return EM_FALSE;
                },
                nullptr);
        }
        return false;
    }

private:
    bool turnedOn_ = false;
};

} // namespace

void PreparePageAccessibility()
{
    PutRegion();
    qtHandler = QAccessible::installUpdateHandler(SyncAfterQt);
    qApp->installEventFilter(new WindowWatch(qApp));
}

void AnnounceOnPage(const QString& text)
{
    PutRegion();
    val region = Region();
    // A live region speaks a change: the same text again differs by a no-break space.
    std::string said = text.toStdString();
    if (region["textContent"].as<std::string>() == said)
        said += "\u00a0";
    region.set("textContent", said);
}
