/*
 * Keeps a record of the latest icon request and a map of icons by identifier, and mirrors the map
 * onto QSystemTrayIcon objects where the session can show them. A click comes back through
 * deliverActivation, which emits callback with the window and message number held in the record.
 * SubclassTrayWindow connects that signal to TrayWindowProc. For a click to get through, AddIcon
 * must have set the message number, setHwnd the window, and SubclassTrayWindow the route for that
 * same window.
 */
#include "common/tray_icon.h"

#include "common/host_window.h"
#include "forms/control.h"

#include <QCoreApplication>
#include <QWidget>


namespace common {

namespace {

constexpr std::int32_t trayCallbackMessage = 0x701;

clsTaskBar* trayIcon = nullptr;

// The connection of each routed window; being in this map is what counts as routed.
std::map<QWidget*, QMetaObject::Connection>& trayRoutes()
{
    static std::map<QWidget*, QMetaObject::Connection> routes;
    return routes;
}

QString tipText(const std::string& tip)
{
    // Takes off the blanks that pad the tip to its fixed length; a tip of blanks only gives an
    // empty one.
    const auto end = tip.find_last_not_of(' ');
    return qttext::toQString(base::TextView(tip.substr(0, end == std::string::npos ? 0 : end + 1)));
}

}

clsTaskBar& TrayIcon()
{
    if (!trayIcon) {
        trayIcon = new clsTaskBar;
        // Runs while the application object is being destroyed, so the QSystemTrayIcon children do
        // not outlive it.
        qAddPostRoutine([] {
            delete trayIcon;
            trayIcon = nullptr;
        });
    }
    return *trayIcon;
}

void clsTaskBar::show(ShellIcon& icon, std::int32_t identifier)
{
    if (!icon.shown) {
        // The entry stays in the map without a shown icon; the next ChangeIcon or ChangeTip for it
        // comes through here and tries again.
        if (!Exists())
            return;
        icon.shown = new QSystemTrayIcon(this);
        connect(icon.shown, &QSystemTrayIcon::activated, this,
            [this, identifier](QSystemTrayIcon::ActivationReason reason) { deliverActivation(identifier, reason); });
    }
    icon.shown->setIcon(icon.icon);
    icon.shown->setToolTip(tipText(icon.tip));
    icon.shown->show();
}

void clsTaskBar::ChangeIcon(const QIcon& icon, std::int32_t identifier)
{
    m_record.identifier = identifier;
    m_record.icon = icon;
    m_record.flags = IconFlag;
    if (auto found = m_icons.find(identifier); found != m_icons.end()) {
        found->second.icon = icon;
        show(found->second, identifier);
    }
}

void clsTaskBar::setHwnd(QWidget* window)
{
    m_record.window = window;
}

// The low 16 bits of the message number: 0x701 (1793) after AddIcon, 0 before it.
std::int16_t clsTaskBar::CallbackMessage() const
{
    return static_cast<std::int16_t>(m_record.callbackMessage & 0xFFFF);
}

void clsTaskBar::AddIcon(const QIcon& icon, std::int32_t identifier)
{
    m_record.identifier = identifier;
    m_record.icon = icon;
    m_record.flags = MessageFlag | IconFlag;
    m_record.callbackMessage = trayCallbackMessage;
    // For an identifier already held only the record changes; ChangeIcon is what replaces its
    // picture.
    if (m_icons.contains(identifier))
        return;
    ShellIcon& added = m_icons[identifier];
    added.icon = icon;
    show(added, identifier);
}

bool clsTaskBar::Exists() const
{
    return QSystemTrayIcon::isSystemTrayAvailable();
}

void clsTaskBar::ChangeTip(std::string_view tip, std::int32_t identifier)
{
    std::string field(tip.substr(0, TipLength));
    // Exactly 64 characters either way: a tip of 5 gets 59 blanks, one of 70 loses its last 6.
    field.resize(TipLength, ' ');
    m_record.tip = field;
    m_record.identifier = identifier;
    m_record.flags = TipFlag;
    if (auto found = m_icons.find(identifier); found != m_icons.end()) {
        found->second.tip = field;
        show(found->second, identifier);
    }
}

void clsTaskBar::DeleteIcon(std::int32_t identifier)
{
    m_record.identifier = identifier;
    auto found = m_icons.find(identifier);
    if (found == m_icons.end())
        return;
    delete found->second.shown;
    m_icons.erase(found);
}

void clsTaskBar::DeleteAllIcons(std::int16_t count)
{
    // Covers identifiers 1 to count only, skipping those not held; a count of 0 or less removes
    // nothing.
    for (std::int32_t identifier = 1; identifier <= count; ++identifier)
        DeleteIcon(identifier);
}

void clsTaskBar::deliverActivation(std::int32_t identifier, QSystemTrayIcon::ActivationReason reason)
{
    std::int32_t mouseMessage = 0;
    switch (reason) {
    case QSystemTrayIcon::Trigger:
        mouseMessage = LeftButtonUp;
        break;
    case QSystemTrayIcon::Context:
        mouseMessage = RightButtonUp;
        break;
    case QSystemTrayIcon::DoubleClick:
        mouseMessage = LeftButtonDoubleClick;
        break;
    case QSystemTrayIcon::MiddleClick:
        mouseMessage = MiddleButtonUp;
        break;
    case QSystemTrayIcon::Unknown:
        return;
    }
    // Window and message number are read at click time, so a later setHwnd also redirects icons
    // already shown.
    emit callback(m_record.window, m_record.callbackMessage, identifier, mouseMessage);
}

bool SubclassTrayWindow(QWidget& window)
{
    auto& routes = trayRoutes();
    if (routes.contains(&window))
        return false;
    routes[&window] = QObject::connect(&TrayIcon(), &clsTaskBar::callback, &window,
        [target = &window](QWidget* receiver, std::int32_t message, std::int32_t identifier, std::int32_t mouseMessage) {
            // The signal reaches every routed window, so each route answers only for its own.
            if (receiver == target)
                TrayWindowProc(receiver, message, identifier, mouseMessage);
        });
    // The key is a plain pointer: left behind, it would make a new window at the same address
    // count as routed.
    QObject::connect(&window, &QObject::destroyed, [target = &window] { trayRoutes().erase(target); });
    return true;
}

bool RestoreTrayWindowProc(QWidget& window)
{
    auto& routes = trayRoutes();
    const auto found = routes.find(&window);
    if (found == routes.end())
        return false;
    QObject::disconnect(found->second);
    routes.erase(found);
    return true;
}

std::int32_t TrayWindowProc(QWidget*, std::int32_t message, std::int32_t, std::int32_t l)
{
    if (static_cast<std::int16_t>(message & 0xFFFF) != TrayIcon().CallbackMessage())
        return 0;
    // Double and middle clicks match the message number too but open nothing.
    if (l == clsTaskBar::LeftButtonUp || l == clsTaskBar::RightButtonUp)
        frmTol::instance().RButtonDown();
    return 0;
}

}
