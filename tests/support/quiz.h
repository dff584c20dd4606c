// SPDX-FileCopyrightText: 2026 The addquiz developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "messageanswerer.h"
#include "says.h"
#include "src/unit1.h"
#include "testmain.h"
#include "widgets.h"

#include <QLineEdit>
#include <QPushButton>
#include <QString>
#include <QStringList>
#include <memory>
#include <utility>
#include <vector>

// The quiz window as the program starts it, the main window, and a user in front of it. Every
// message window it opens is answered at once (with Enter unless told otherwise) and kept.
class Quiz
{
public:
    Quiz();
    ~Quiz();

    // A fresh window, shown and active, with the module's texts as at start-up and the
    // generator at 0. False when the window did not become active.
    bool open();
    void close();

    // What the user does.
    void draw();                       // presses 随机
    void check();                      // presses 结果如何？
    void check(const QString& answer); // puts answer into c first, past the filter
    void reveal();                     // presses 正确答案
    void setOperands(const QString& a, const QString& b);          // edits a and b by hand
    void type(const QString& keys);                                // types into c, key by key
    void press(Qt::Key key, Qt::KeyboardModifiers modifiers = {}); // on the focused control

    // What the program does to a control through the layer, as its handlers do.
    void giveFocus(QWidget* control);
    void write(QLineEdit* field, const QString& text); // no filter sees what the program writes
    void showRevealButton();

    // What the user sees.
    QString a() const;
    QString b() const;
    QString answer() const;
    bool revealShown() const;
    // The control that has the keyboard focus, by its role; any other widget by its object
    // name; empty when none has the focus.
    QString focused() const;
    // A control of the window by its role: the fields "a", "b" and "c", the buttons "draw",
    // "check" and "reveal", the labels "label a", "label b" and "label c", and the "arrow".
    QWidget* control(const QString& role) const;
    QStringList messages() const; // the texts of the message windows, in order
    const std::vector<ShownMessage>& shown() const;
    MessageAnswerer& answerer() { return *answerer_; }

    QLineEdit* aField() const { return widget<QLineEdit>(form().Edit1); }
    QLineEdit* bField() const { return widget<QLineEdit>(form().Edit2); }
    QLineEdit* answerField() const { return widget<QLineEdit>(form().Edit3); }
    QPushButton* drawButton() const { return widget<QPushButton>(form().BitBtn1); }
    QPushButton* checkButton() const { return widget<QPushButton>(form().BitBtn2); }
    QPushButton* revealButton() const { return widget<QPushButton>(form().BitBtn3); }
    QWidget* window() const { return form().Handle(); }
    TForm1& form() const;

private:
    QList<std::pair<QString, QWidget*>> roles() const;
    bool hasRole(const QWidget* widget) const;
    TWinControl& layerControl(const QWidget* widget) const;
    template <class W> static W* widget(const TControl* control)
    {
        return qobject_cast<W*>(control->Handle());
    }

    std::unique_ptr<MessageAnswerer> answerer_;
};
