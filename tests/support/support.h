#pragma once

#include "forms/application.h"
#include "src/unit1.h"

#include <QLineEdit>
#include <QMessageBox>
#include <QObject>
#include <QPushButton>
#include <QString>
#include <QTimer>
#include <QtTest>
#include <memory>
#include <vector>

// A test runs on the toolkit that the application object starts, and shuts it down before
// Qt's own globals go.
#define FORMS_TEST_MAIN(TestClass)                                                                 \
    int main(int argc, char** argv)                                                                \
    {                                                                                              \
        Application->Initialize();                                                                 \
        int result = 0;                                                                            \
        {                                                                                          \
            TestClass test;                                                                        \
            result = QTest::qExec(&test, argc, argv);                                              \
        }                                                                                          \
        Application->Shutdown();                                                                   \
        return result;                                                                             \
    }

struct ShownMessage
{
    QString caption;
    QString text;
    QMessageBox::Icon icon;
    int buttons;
    QRect frame;      // where it opened
    QRect screenArea; // the available area of its screen
};

// Answers every modal window once it is on screen, as a user would: by pressing a key on it.
// Keeps what each one showed.
class MessageAnswerer : public QObject
{
public:
    explicit MessageAnswerer(Qt::Key key = Qt::Key_Return);

    std::vector<ShownMessage> shown;
    QStringList texts() const;
    void clear() { shown.clear(); }
    void setKey(Qt::Key key) { key_ = key; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void answer();

    Qt::Key key_;
    QTimer timer_;
    QObject* painted_ = nullptr; // the last message box that has painted itself
};

// The widget of that name in the window that has it.
QWidget* Widget(const QString& name);
QLineEdit* Edit(const char* name);
QPushButton* Button(const char* name);
void Click(const char* name);
QString FocusName();

// A fresh quiz window as the program starts it, shown and active, with the module's texts as
// at start-up and the generator at 0. False when the window did not become active.
bool OpenQuizWindow(std::unique_ptr<TForm1>& form);
void CloseQuizWindow(std::unique_ptr<TForm1>& form);
