#pragma once

// The system's web view: a page that refuses new windows while the pop-up
// blocker is on, the text-size levels, the page commands (save, print), and
// synchronous reads of the loaded document for callers that need a value at
// once. In editing mode the whole document is editable and takes the
// editing commands. A local-only view never reaches the network.

#include <QWebEngineView>

#include <functional>
#include <optional>

class QWebEnginePage;
class QWebEngineUrlRequestInterceptor;

namespace web {

// 1 = new windows asked for by pages are refused; process-wide, 0 at start.
// A local-only view refuses them always.
extern int PopupBlockOn;

// Called before the application object is made: the web engine shares the
// application's graphics context, and as root (where its sandbox cannot
// run) it starts without the sandbox.
void prepareWebEngine();

// text as a quoted script string.
QString scriptString(const QString& text);

class WebView : public QWebEngineView {
    Q_OBJECT
public:
    explicit WebView(QWidget* parent = nullptr);

    // Shows html with relative links resolved against base; true once it has loaded.
    bool setHtmlAndWait(const QString& html, const QUrl& base, int timeoutMs = 15000);

    // Opens an address as given; an empty one shows a blank page.
    void navigate(const QString& address);

    // Text size level 1 (small) to 4 (largest); others are held to that range.
    void setTextZoomLevel(int level);
    int textZoomLevel() const { return m_zoomLevel; }

    // The page commands; a command without a page does nothing.
    void printPreview();
    void printPage();
    void saveAs(bool askName);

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
    // under fileRoot, data: and the engine's own qrc: and about: pages; every
    // other request is blocked before it is made. The page's own scripts stop
    // and it opens no new windows. Later calls change nothing.
    void setLocalOnly(const QString& fileRoot);
    bool isLocalOnly() const { return m_localRequests != nullptr; }

signals:
    // A new window was asked for and refused.
    void popupRefused();

private:
    // Runs script in the page; done, when given, gets its value.
    void runScript(const QString& script, const std::function<void(const QVariant&)>& done = {});

    int m_zoomLevel = 0;
    bool m_editing = false;
    QWebEngineUrlRequestInterceptor* m_localRequests = nullptr; // owned by the page
};

}
