/*
 * Lets a test act on a dialog whose Show call blocks: a timer polls from within the modal loop and
 * runs the action once, when the named form is ready. The other helpers build on it or supply the
 * clicks and pictures such actions need.
 */
#include "dialog_driver.h"

#include "support/test_output.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QTimer>

namespace common::test {

// The action runs later, after this call has returned, so anything it captures by reference must
// outlive the dialog.
QPointer<QTimer> whenModal(const QString& name, std::function<void(forms::Form&)> action)
{
    auto* timer = new QTimer;
    timer->setInterval(5);
    QObject::connect(timer, &QTimer::timeout, [timer, name, action = std::move(action)] {
        auto* form = qobject_cast<forms::Form*>(QApplication::activeModalWidget());
        // Shown is not yet active: the platform activates the window later, and
        // until then focus and keys do not go where a user's would.
        if (!form || form->objectName() != name || !form->isVisible() || !form->isActiveWindow())
            return;
        // Stopped before the action, which may open a modal loop where the timer would fire again.
        // The lambda belongs to the timer's connection, so deletion is deferred until it has
        // finished.
        timer->stop();
        timer->deleteLater();
        action(*form);
    });
    timer->start();
    return timer;
}

void click(QWidget& control)
{
    const QPoint middle = control.rect().center();
    QTest::mouseMove(&control, middle);
    QTest::mouseClick(&control, Qt::LeftButton, {}, middle);
}

void confirmNext()
{
    whenModal("Frmopt1", [](forms::Form& window) { click(*window.control("Command1")); });
}

void answerPrompt(const QString& text)
{
    whenModal("Frmrequete", [text](forms::Form& window) {
        auto* box = window.findChild<QLineEdit*>(QStringLiteral("Text1"));
        box->setText(text);
        QTest::keyClick(box, Qt::Key_Return);
    });
}

QImage shownPixels(QWidget& window, const char* pngName)
{
    QImage image(window.size(), QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    // An empty mask means an unshaped window, drawn whole.
    window.render(&image, QPoint(), window.mask().isEmpty() ? QRegion(window.rect()) : window.mask());
    image.save(QString::fromStdString((qaros::test::outputFolder() / pngName).string()));
    return image;
}

}
