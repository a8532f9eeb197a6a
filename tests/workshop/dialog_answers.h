#pragma once

// Answers the system's modal dialogs (Frmopt1, Frmrequete, fmsgbox) as they
// open, one answer each, in the order given.

#include <QObject>
#include <QPointer>
#include <QWidget>

#include <deque>
#include <functional>
#include <string>
#include <vector>

class QTimer;

namespace workshop::test {

class DialogAnswers : public QObject {
public:
    DialogAnswers();
    ~DialogAnswers() override;

    // Frmopt1: the first button (the action) or the second ("Annuler").
    DialogAnswers& choose(bool first);
    // Frmrequete: types text and validates it with Enter.
    DialogAnswers& enter(std::string text);
    // fmsgbox: notes its message and closes it.
    DialogAnswers& acknowledge();

    // The messages fmsgbox showed, the questions Frmopt1 and the labels Frmrequete asked.
    std::vector<std::string> messages;
    std::vector<std::string> questions;
    bool allAnswered() const { return m_answers.empty(); }

private:
    struct Answer {
        QString dialog;
        std::function<void(QWidget&)> act;
    };
    void poll();

    std::deque<Answer> m_answers;
    QTimer* m_timer = nullptr;
    bool m_acting = false;
    QPointer<QWidget> m_lastWindow;
};

}
