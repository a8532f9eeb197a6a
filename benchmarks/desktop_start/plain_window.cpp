// The peer of the desktop's start: a full-screen Qt Widgets window that paints
// once, writes "first frame" to the standard error when that paint is on the
// screen and ends. Like the desktop, it takes the screen's geometry itself:
// without a window manager a full-screen request alone leaves the window at
// its default size, and its first frame would be a small one.

#include <QApplication>
#include <QScreen>
#include <QPainter>
#include <QTimer>
#include <QWidget>

#include <cstdio>

namespace {

class PlainWindow : public QWidget {
protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter(this).fillRect(rect(), QColor(0, 64, 128));
        if (m_painted)
            return;
        m_painted = true;
        QTimer::singleShot(0, [] {
            std::fputs("first frame\n", stderr);
            std::fflush(stderr);
            QCoreApplication::quit();
        });
    }

private:
    bool m_painted = false;
};

}

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    PlainWindow window;
    window.setWindowFlag(Qt::FramelessWindowHint);
    window.setGeometry(QGuiApplication::primaryScreen()->geometry());
    window.showFullScreen();
    return application.exec();
}
