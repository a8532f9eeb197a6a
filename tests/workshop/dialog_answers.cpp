/*
 * Answers modal dialogs from a timer, so a test can call code that waits in one. The queuing
 * methods store a dialog name with an action, and poll runs the front action once the active modal
 * window bears that name. The actions note what the dialog shows before they close it.
 */
#include "dialog_answers.h"

#include "controls/flat_button.h"
#include "forms/control.h"
#include "forms/form.h"
#include "forms/label.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QTimer>

namespace workshop::test {

DialogAnswers::DialogAnswers()
{
    m_timer = new QTimer(this);
    m_timer->setInterval(2);
    connect(m_timer, &QTimer::timeout, this, [this] { poll(); });
    m_timer->start();
}

DialogAnswers::~DialogAnswers() = default;

DialogAnswers& DialogAnswers::choose(bool first)
{
    m_answers.push_back({ "Frmopt1", [this, first](QWidget& window) {
        auto& form = static_cast<forms::Form&>(window);
        // Read before the click, since the click may close the form.
        questions.push_back(static_cast<controls::FlatBtn*>(form.control("Command1"))->caption().bytes());
        static_cast<controls::FlatBtn*>(form.control(first ? "Command1" : "Command2"))->raiseEvent("Click");
    } });
    return *this;
}

DialogAnswers& DialogAnswers::enter(std::string text)
{
    // The text is captured by value because the action runs long after this method has returned.
    m_answers.push_back({ "Frmrequete", [this, text](QWidget& window) {
        auto& form = static_cast<forms::Form&>(window);
        questions.push_back(static_cast<forms::Label*>(form.control("Label1"))->caption().bytes());
        auto* box = window.findChild<QLineEdit*>("Text1");
        box->setText(qttext::toQString(base::TextView(text)));
        QTest::keyClick(box, Qt::Key_Return);
    } });
    return *this;
}

DialogAnswers& DialogAnswers::acknowledge()
{
    m_answers.push_back({ "fmsgbox", [this](QWidget& window) {
        auto* button = static_cast<controls::FlatBtn*>(static_cast<forms::Form&>(window).control("Command1"));
        messages.push_back(button->caption().bytes());
        button->raiseEvent("Click");
    } });
    return *this;
}

void DialogAnswers::poll()
{
    auto* window = QApplication::activeModalWidget();
    // When the front answer is meant for another dialog it stays queued, which keeps the given
    // order.
    if (m_acting || !window || !window->isVisible() || m_answers.empty() || window->objectName() != m_answers.front().dialog)
        return;
    // A later dialog at the same address is not mistaken for this one: the QPointer turns null
    // when its window is destroyed.
    if (m_lastWindow && m_lastWindow == window)
        return; // still closing after its answer
    const Answer answer = std::move(m_answers.front());
    m_answers.pop_front();
    m_acting = true;
    m_lastWindow = window;
    answer.act(*window);
    m_acting = false;
}

}
