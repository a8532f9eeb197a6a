#pragma once

// The system's web view: a page that refuses new windows while the pop-up
// blocker is on, the text-size levels, the page commands (save, print), and
// synchronous reads of the loaded document for callers that need a value at
// once. In editing mode the whole document is editable and takes the
// editing commands. A local-only view never reaches the network. A right
// click on the page shows its context menu in French, or, when the view's
// context menu policy is Qt::CustomContextMenu, raises customContextMenuRequested.
//
// The web engine lies in a library of its own, loaded when the first view is
// made (createWebView), so a program that shows no page never starts it.

#include <QIODevice>
#include <QUrl>
#include <QVariant>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>

namespace web {

// 1 = new windows asked for by pages are refused; process-wide, 0 at start.
// A local-only view refuses them always.
extern int PopupBlockOn;

// Called before the application object is made: as root (where its sandbox
// cannot run) the web engine starts without the sandbox.
void prepareWebEngine();

// The folder under which the web engine keeps its page cache ("cache") and its
// stored data ("storage"); set before the first view is made. Empty: the engine's
// own folders.
void setWebEngineDataFolder(const QString& folder);
const QString& webEngineDataFolder();

// True unless url is a file: address with a host other than "localhost", or
// whose local path allowed refuses.
bool fileAddressAllowed(const QUrl& url, const std::function<bool(const QString&)>& allowed);

// text as a quoted script string.
QString scriptString(const QString& text);

class WebView : public QWidget {
    Q_OBJECT
public:
    // The editing commands of the page itself.
    enum class PageAction { Cut, Copy, Paste, SelectAll };
    // A reload that bypasses the engine's cache fetches every part of the page again.
    enum class Reload { FromCache, BypassingCache };

    // Shows html with relative links resolved against base; true once it has loaded.
    bool setHtmlAndWait(const QString& html, const QUrl& base, int timeoutMs = 15000);
    virtual void setHtml(const QString& html, const QUrl& base) = 0;

    // Opens an address as given; an empty one shows a blank page.
    virtual void navigate(const QString& address) = 0;
    virtual void stop() = 0;
    virtual void reload(Reload how) = 0;
    virtual void back() = 0;
    virtual void forward() = 0;
    virtual QString title() const = 0;
    virtual QUrl url() const = 0;

    // Text size level 1 (small) to 4 (largest); others are held to that range.
    void setTextZoomLevel(int level);
    int textZoomLevel() const { return m_zoomLevel; }

    // The page commands; a command without a page does nothing.
    virtual void printPreview() = 0;
    virtual void printPage() = 0;
    virtual void saveAs(bool askName) = 0;
    virtual void triggerPageAction(PageAction action) = 0;

    // The folders the engine keeps its cache of pages in.
    virtual QStringList cacheFolders() const = 0;

    // Runs script in the page; done, when given, gets its value.
    virtual void runScript(const QString& script, const std::function<void(const QVariant&)>& done = {}) = 0;
    // The document as the engine serialises it, given to done.
    virtual void readPageHtml(const std::function<void(const QString&)>& done) = 0;

    // Runs script in the page and waits for its value; nothing when the page
    // did not answer within timeoutMs.
    std::optional<QVariant> evaluate(const QString& script, int timeoutMs = 3000);

    // The HTML inside the root element, the number of frames, and one frame's
    // title, address and full HTML (frames of the page's own origin only).
    std::optional<QString> innerHtml();
    int frameCount();
    std::optional<QString> frameValue(int frame, const QString& member);

    // Editing mode: the document accepts typing and editing commands.
    void setEditing(bool on);
    bool isEditing() const { return m_editing; }
    // document.execCommand(command, false, value) on the selection.
    void execCommand(const QString& command, const QString& value = {});
    // queryCommandEnabled of command; false without a document.
    bool commandEnabled(const QString& command);
    // Replaces the selection with html.
    void insertHtml(const QString& html);
    // The whole document as HTML, as the engine holds it now.
    std::optional<QString> documentHtml();

    // From now on for the view's life, the page loads only file: addresses
    // under fileRoot, served folders, data: and the engine's own qrc: and
    // about: pages; every other request is blocked before it is made. The
    // page's own scripts stop and it opens no new windows. Later calls change
    // nothing.
    virtual void setLocalOnly(const QString& fileRoot) = 0;
    virtual bool isLocalOnly() const = 0;

    // From now on for the view's life, a file: address loads only when
    // allowed(its local path) says so, and never with a host other than
    // "localhost"; its file is then the one open gives for its local path, so
    // the engine walks no path by name (the check and the open are one step
    // in open). The address stays file: wherever it is read back (url(), a
    // frame's address). Other addresses load as before. Later calls change
    // nothing. A local-only view keeps its own rule besides.
    virtual void checkFileAddresses(std::function<bool(const QString&)> allowed,
        std::function<std::unique_ptr<QIODevice>(const QString& path)> open) = 0;

    // From now on for the view's life, the addresses under the base it gives
    // are answered by open: a path relative to the folder ("/" between its
    // parts) gives the file it opened, or nothing. A page's relative addresses
    // under that base stay in the folder, and the engine walks none of its
    // paths by name. Later calls change nothing and give the same base.
    virtual QUrl serveFolder(std::function<std::unique_ptr<QIODevice>(const QString& path)> open) = 0;

signals:
    // A page finished loading, ok or not.
    void loadFinished(bool ok);
    // A new window was asked for and refused.
    void popupRefused();

protected:
    explicit WebView(QWidget* parent);
    virtual void setZoomFactor(double factor) = 0;
    // An address of the engine as the page asked for it (a file: address served from its opened file).
    virtual QString addressAsGiven(const QString& address) const { return address; }

private:
    int m_zoomLevel = 0;
    bool m_editing = false;
};

// A new view over the web engine. When the engine's library cannot be
// loaded, the view says so in place of pages and does nothing.
WebView* createWebView(QWidget* parent = nullptr);

}
