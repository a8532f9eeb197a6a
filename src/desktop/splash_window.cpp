/*
 * Builds and paints the small frameless window shown during startup. The constructor lays out the
 * labels from positions in twips, fits the title's font to its label and gives the movie its file
 * without starting it. Showing or activating the window goes through startAnimation, which plays
 * the movie from its first frame, and hiding the window stops it. The white ground and its two
 * colour bands are drawn by paintEvent, beneath the labels.
 */
#include "desktop/splash_window.h"

#include "common/window_shape.h"
#include "forms/control.h"
#include "qttext/qt_text.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QMovie>
#include <QPainter>
#include <QScreen>

namespace desktop {

namespace {

QLabel* label(QWidget* parent, int left, int top, int width, int height, double points, QRgb colour)
{
    auto* l = new QLabel(parent);
    l->setGeometry(left / forms::twipsPerPixel, top / forms::twipsPerPixel, width / forms::twipsPerPixel, height / forms::twipsPerPixel);
    QFont font("Arial");
    font.setPointSizeF(points);
    font.setBold(true);
    l->setFont(font);
    QPalette palette = l->palette();
    palette.setColor(QPalette::WindowText, QColor(colour));
    l->setPalette(palette);
    l->setAttribute(Qt::WA_TranslucentBackground);
    return l;
}

// Adds the text to a label made by the overload without one. The title calls that overload
// directly, because its font has to be fitted before its text is set.
QLabel* label(QWidget* parent, const QString& text, int left, int top, int width, int height, double points, QRgb colour)
{
    auto* l = label(parent, left, top, width, height, points, colour);
    l->setText(text);
    return l;
}

}

SplashWindow::SplashWindow(const std::filesystem::path& installFolder, const QString& animation, QWidget* parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint)
    , m_animationFile(animation.isEmpty() ? qttext::pathToQString(installFolder / "ani3.gif") : animation)
{
    // The size comes before the move: rect() must already have its final width and height for the
    // two centres to coincide.
    setFixedSize(8070 / forms::twipsPerPixel, 3720 / forms::twipsPerPixel);
    if (const auto* screen = QGuiApplication::primaryScreen())
        move(screen->geometry().center() - rect().center());
    QCoreApplication::processEvents();
    // Fonts standing in for Arial may be wider: the title keeps its place and fits. Its font is
    // measured before the first text is given, while the session bus that text asks for is reached.
    const QString title = QStringLiteral("QAR OS ZEZIV");
    m_label3 = label(this, 240, 525, 3255, 855, 21.75, 0x303030);
    // Takes off half a point until the title fits or the size is no longer above 8. Starting from
    // 21.75, the last size that can still shrink is 8.25, so the smallest result is 7.75 points,
    // whether or not the title fits then.
    for (QFont font = m_label3->font(); QFontMetrics(font).horizontalAdvance(title) > m_label3->width() && font.pointSizeF() > 8;) {
        font.setPointSizeF(font.pointSizeF() - 0.5);
        m_label3->setFont(font);
    }
    m_label3->setText(title);
    m_label1 = label(this, QStringLiteral("V.3.3.9"), 3480, 750, 1005, 255, 8.25, 0x101010);
    const QString notice[] = {
        QStringLiteral("Ce logiciel est fourni tel quel, sans aucune garantie."),
        QStringLiteral("Les programmes Kiv s'ex\u00e9cutent sous la responsabilit\u00e9"),
        QStringLiteral("de leur auteur ; vos fichiers restent dans le dossier"),
        QStringLiteral("d'installation de Qaros."),
    };
    const int tops[] = { 1440, 1680, 2040, 2280 };
    const int widths[] = { 5175, 4815, 4455, 4575 };
    // The first line gets 5175 + 1200 = 6375 twips; from a left of 240 it ends at 6615, within the
    // form's 8070.
    for (int i = 0; i < 4; ++i)
        label(this, notice[i], 240, tops[i], widths[i] + 1200, 255, 8.25, 0x808080);
    label(this, QString::fromUtf8("Tous droits r\u00e9serv\u00e9s"), 1680, 3300, 1845 + 600, 255, 8.25, 0x101010);
    m_animat1 = new QLabel(this);
    m_animat1->setGeometry(240 / forms::twipsPerPixel, 3315 / forms::twipsPerPixel, 1320 / forms::twipsPerPixel, 195 / forms::twipsPerPixel);
    m_movie = new QMovie(this);
    m_animat1->setMovie(m_movie);
    m_movie->setFileName(m_animationFile);
    QCoreApplication::processEvents();
    common::RoundFormCorners(*this, 15, 0, 0);
}

void SplashWindow::startAnimation()
{
    QCoreApplication::processEvents();
    // QMovie::start() does not rewind a movie that is already running, so this stop is what makes
    // a repeated call, such as activation right after showing, begin again.
    m_movie->stop();
    m_movie->setFileName(m_animationFile);
    m_movie->start();
    QCoreApplication::processEvents();
}

void SplashWindow::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    startAnimation();
}

void SplashWindow::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    // A hidden splash decodes no more frames.
    m_movie->stop();
}

void SplashWindow::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    // ActivationChange arrives both when the window gains activation and when it loses it; only
    // the gain restarts the movie.
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        startAnimation();
}

void SplashWindow::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    // Both ends have the same y, so the colour changes only from left to right and one brush
    // serves the top and bottom bands.
    QLinearGradient band(0, 0, width(), 0);
    band.setColorAt(0, QColor(0x2E, 0x4A, 0x7A));
    band.setColorAt(1, QColor(0x95, 0xA9, 0xC4));
    painter.fillRect(QRect(0, 0, width(), 8), band);
    painter.fillRect(QRect(0, height() - 4, width(), 4), band);
}

}
