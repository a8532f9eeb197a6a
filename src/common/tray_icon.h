#pragma once

// The program's one icon in the session's notification area. The record the
// icon calls fill is kept as it stands, so what was asked can be read back
// where the session has no notification area (or none is running).

#include <QIcon>
#include <QObject>
#include <QPointer>
#include <QSystemTrayIcon>
#include <QWidget>

#include <cstdint>
#include <map>
#include <string>
#include <string_view>


namespace common {

class clsTaskBar : public QObject {
    Q_OBJECT

public:
    // The mouse messages the icon reports, as the callback's second parameter.
    static constexpr std::int32_t LeftButtonUp = 514;
    static constexpr std::int32_t LeftButtonDoubleClick = 515;
    static constexpr std::int32_t RightButtonUp = 517;
    static constexpr std::int32_t MiddleButtonUp = 520;

    static constexpr int TipLength = 64;

    // Which fields of the record the last call filled.
    enum Flags : std::int32_t { MessageFlag = 1, IconFlag = 2, TipFlag = 4 };

    struct Record {
        QPointer<QWidget> window;
        std::int32_t identifier = 0;
        std::int32_t flags = MessageFlag | IconFlag | TipFlag;
        std::int32_t callbackMessage = 0;
        QIcon icon;
        std::string tip = std::string(TipLength, ' ');
    };

    // An icon the session holds, by identifier.
    struct ShellIcon {
        QIcon icon;
        std::string tip;
        QSystemTrayIcon* shown = nullptr; // none without a notification area
    };

    void ChangeIcon(const QIcon& icon, std::int32_t identifier);
    void setHwnd(QWidget* window);
    std::int16_t CallbackMessage() const;
    void AddIcon(const QIcon& icon, std::int32_t identifier);
    bool Exists() const;
    // The tip is cut to 64 characters and padded with blanks.
    void ChangeTip(std::string_view tip, std::int32_t identifier);
    void DeleteIcon(std::int32_t identifier);
    void DeleteAllIcons(std::int16_t count);

    const Record& record() const { return m_record; }
    const std::map<std::int32_t, ShellIcon>& icons() const { return m_icons; }

    // The session reports a click on icon identifier; it goes to the record's
    // window as the callback message with the mouse message.
    void deliverActivation(std::int32_t identifier, QSystemTrayIcon::ActivationReason reason);

signals:
    void callback(QWidget* window, std::int32_t message, std::int32_t identifier, std::int32_t mouseMessage);

private:
    void show(ShellIcon& icon, std::int32_t identifier);

    Record m_record;
    std::map<std::int32_t, ShellIcon> m_icons;
};

// The program's single tray object, made on first use.
clsTaskBar& TrayIcon();

// Routes the tray icon's callbacks for window to TrayWindowProc; true when
// they were not routed before.
bool SubclassTrayWindow(QWidget& window);

// Stops routing them; true when they were routed.
bool RestoreTrayWindowProc(QWidget& window);

// A callback of the tray icon: a left or right button release opens the host
// window's tray menu; every message of the icon is swallowed (answer 0).
std::int32_t TrayWindowProc(QWidget* window, std::int32_t message, std::int32_t w, std::int32_t l);

}
