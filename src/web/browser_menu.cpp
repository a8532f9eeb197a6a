// What the entries of the browser's main menu do, among them opening the page
// editor.

#include "web/browser_window.h"

#include "web/web_view.h"

#include "base/file_operations.h"
#include "common/browser_caches.h"
#include "common/user_messages.h"
#include "forms/control.h"
#include "qttext/qt_text.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>

namespace web {

void BrowserWindow::clickMenuKey(const QString& key)
{
    if (openPanelOfKey(key))
        return;
    if (key == "fermer") {
        QApplication::processEvents();
        close();
    } else if (key == "taille") {
        m_textZoomLevel = m_textZoomLevel + 1 == 5 ? 1 : m_textZoomLevel + 1;
        m_view->setTextZoomLevel(m_textZoomLevel);
    } else if (key == "enregistre") {
        m_view->saveAs(true);
    } else if (key == "imprime") {
        m_view->printPreview();
    } else if (key == "nettoyer") {
        common::CleanBrowserCaches(1);
        emptyEngineCache();
    } else if (key == "fichier") {
        if (m_context.openFileManager)
            m_context.openFileManager();
    } else if (key == "accueil" || key == "parc") {
        openPageEditor(key == "accueil" ? 1 : 0);
    } else if (key == "antipop") {
        PopupBlockOn = PopupBlockOn ? 0 : 1;
        m_menuEntries[20]->setText(qttext::toQString(common::languageText(PopupBlockOn ? 643 : 642)));
    } else if (key == "doc") {
        if (m_context.openDocumentation)
            m_context.openDocumentation();
    } else if (key.startsWith('n')) {
        bool number = false;
        const int k = key.mid(1).toInt(&number);
        if (number && k >= 1 && k <= AddOnEntries)
            runBrowserMenuExtension(22 + k);
    }
}

void BrowserWindow::emptyEngineCache()
{
    // By its files: the engine's own emptying can hold up every load started soon after it.
    for (const QString& folder : m_view->cacheFolders())
        base::emptyFolder(qttext::pathFromQString(folder));
}

void BrowserWindow::openPageEditor(int mode)
{
    // The caches are emptied before the editor opens, whatever the list's own flag.
    auto& caches = common::TheBrowserCaches();
    const std::int16_t cleanEnabled = caches.cleanEnabled;
    caches.cleanEnabled = 1;
    const QString saved = m_address->text();
    m_view->navigate("about:blank");
    emptyEngineCache();
    common::CleanBrowserCaches(0);
    QApplication::processEvents();
    if (m_context.openPageEditor)
        m_context.openPageEditor(mode, this);
    m_address->setText(saved);
    m_view->navigate(saved);
    caches.cleanEnabled = cleanEnabled;
}

}
