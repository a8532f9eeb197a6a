#include "gadget/gadget_window.h"

#include "base/install_folder.h"
#include "base/text.h"
#include "common/escape_closes.h"
#include "common/user_messages.h"
#include "common/window_shape.h"
#include "controls/cadres.h"
#include "editor/program_lists.h"
#include "launcher/busy_animation.h"
#include "forms/picture_box.h"
#include "forms/shapes.h"
#include "gadget/program_chooser.h"
#include "qttext/qt_text.h"

#include <QGuiApplication>
#include <QLabel>
#include <QMovie>
#include <QPainter>
#include <QPainterPath>
#include <QScreen>

#include <optional>

namespace gadget {

namespace fs = std::filesystem;

using common::languageText;

QImage gadgetIcon(int index, int size)
{
    QImage image(size, size, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const qreal s = size;
    painter.setPen(QPen(QColor(255, 255, 255), s / 16));
    painter.setBrush(QColor(70, 110, 170));
    painter.drawRoundedRect(QRectF(s * 0.06, s * 0.06, s * 0.88, s * 0.88), s * 0.18, s * 0.18);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(255, 255, 255));
    if (index == 0) {
        QPainterPath play;
        play.moveTo(s * 0.38, s * 0.28);
        play.lineTo(s * 0.72, s * 0.5);
        play.lineTo(s * 0.38, s * 0.72);
        play.closeSubpath();
        painter.drawPath(play);
    } else if (index == 1) {
        painter.drawRect(QRectF(s * 0.28, s * 0.26, s * 0.2, s * 0.48));
        painter.drawRect(QRectF(s * 0.52, s * 0.26, s * 0.2, s * 0.48));
        painter.setBrush(QColor(70, 110, 170));
        for (int line = 0; line < 3; ++line) {
            painter.drawRect(QRectF(s * 0.31, s * (0.34 + 0.1 * line), s * 0.14, s * 0.03));
            painter.drawRect(QRectF(s * 0.55, s * (0.34 + 0.1 * line), s * 0.14, s * 0.03));
        }
    } else {
        painter.drawEllipse(QRectF(s * 0.22, s * 0.34, s * 0.56, s * 0.32));
        painter.setBrush(QColor(70, 110, 170));
        painter.drawEllipse(QRectF(s * 0.41, s * 0.41, s * 0.18, s * 0.18));
    }
    return image;
}

GadgetWindow::GadgetWindow(GadgetServices services)
    : CommonDialog("Frmgadget", 2220, 780, 2220, 780)
    , m_services(std::move(services))
{
    frame().hide();
    setWindowFlags(windowFlags() | Qt::WindowStaysOnTopHint);
    setBackColor(0xCCCACC);
    QFont arial(QStringLiteral("Arial"));
    arial.setPointSizeF(9);
    setFont(arial);
    auto* border = add<forms::Shape>("Shape2");
    place(*border, 10, 10, 2180, 735);
    border->setProperty("Shape", 4);
    border->setProperty("BorderColor", 0xFFFFFF);
    border->setProperty("BorderWidth", 3);
    const std::array<int, 3> lefts { 30, 1450, 740 };
    for (int index = 0; index < 3; ++index) {
        auto* icon = add<forms::PictureBox>("Image3", index);
        icon->setObjectName(QStringLiteral("Image3_%1").arg(index));
        place(*icon, lefts[static_cast<std::size_t>(index)], 40, 720, 720);
        icon->setProperty("BorderStyle", 0);
        icon->setBackColor(0xCCCACC);
        icon->setPicture(gadgetIcon(index, icon->width()));
        icon->on("Click", [this, index](forms::Event&) { clickIcon(index); });
        m_icons[static_cast<std::size_t>(index)] = icon;
    }
    common::closeOnEscape(*this, icon(2));
    m_animation = new QLabel(client());
    m_animation->setObjectName(QStringLiteral("Animat1"));
    m_animation->setGeometry(toPixels(450), toPixels(290), toPixels(1320), toPixels(195));
    m_animation->setAlignment(Qt::AlignCenter);
    m_animation->hide();
}

void GadgetWindow::loadWindow()
{
    m_runBusy = false;
    const QScreen* screen = QGuiApplication::primaryScreen();
    const int screenWidth = screen ? screen->geometry().width() : 1024;
    move(screenWidth - toPixels(2310), toPixels(100));
    common::RoundFormCorners(*this, 10, 0, 0);
    const std::array<int, 3> tips { 15, 160, 639 };
    for (int index = 0; index < 3; ++index)
        icon(index).setToolTipText(common::CapitalizeFirst(languageText(tips[static_cast<std::size_t>(index)])));
    m_movie = new QMovie(qttext::pathToQString(m_services.installFolder / "ani3.gif"), {}, m_animation);
    m_animation->setMovie(m_movie);
}

void GadgetWindow::clickIcon(int index)
{
    if (m_runBusy)
        return;
    if (index == 2) {
        close();
    } else if (index == 1) {
        common::runPendingMessages();
        if (m_services.showDocumentation)
            m_services.showDocumentation();
        common::runPendingMessages();
    } else if (index == 0) {
        runChosenProgram();
    }
}

void GadgetWindow::showIcons(bool shown)
{
    for (auto* icon : m_icons)
        icon->setVisible(shown);
    common::runPendingMessages();
}

void GadgetWindow::runChosenProgram()
{
    Frmgadget1& chooser = Frmgadget1::instance();
    chooser.installFolder = m_services.installFolder;
    chooser.gadgetLeft = x();
    chooser.Show();
    common::runPendingMessages();
    const base::Text desktop = base::trimBlanks(chooser.retour1);
    const base::Text theme = base::trimBlanks(chooser.retour2);
    const base::Text program = base::trimBlanks(chooser.retour3);
    if (desktop.empty() || theme.empty() || program.empty())
        return;
    m_runBusy = true;
    const auto folder = editor::themeProgramFolder(base::fileNamePath(desktop), theme, base::trimBlanks(languageText(17)));
    std::optional<fs::path> path;
    // Names as the chooser shows them find their files whatever the letter case on disk.
    if (editor::isPlainName(desktop) && editor::isPlainName(program) && folder)
        path = base::InstallFolder(m_services.installFolder).find(base::fileNameText(*folder / base::fileNamePath(program + ".bin")));
    launcher::LaunchRequest request;
    request.programPath = path ? *path : fs::path();
    request.desktopFolder = desktop.bytes();
    request.originCode = 117;
    launcher::playBusyAnimation(request, *m_animation, *m_movie, [this](bool busy) { showIcons(!busy); });
    launcher::launchStoredProgram(m_services.launch, request);
    showIcons(true);
    m_animation->hide();
    m_runBusy = false;
}

void showGadgetWindow(GadgetServices services)
{
    GadgetWindow window(std::move(services));
    window.loadWindow();
    window.showModal();
}

}
