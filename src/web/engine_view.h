#pragma once

// The web view over the web engine: a QWebEngineView filling the view, its
// page refusing new windows as the pop-up blocker asks, its context menu in
// French, its downloads saved under the name the user chooses.

#include "web/web_view.h"

#include <memory>

class QWebEngineDownloadRequest;
class QWebEngineView;

namespace web {

class RequestFilter;

class EngineView : public WebView {
    Q_OBJECT
public:
    explicit EngineView(QWidget* parent = nullptr);
    ~EngineView() override;

    void setHtml(const QString& html, const QUrl& base) override;
    void navigate(const QString& address) override;
    void stop() override;
    void reload(Reload how) override;
    void back() override;
    void forward() override;
    QString title() const override;
    QUrl url() const override;
    void printPreview() override;
    void printPage() override;
    void saveAs(bool askName) override;
    void triggerPageAction(PageAction action) override;
    QStringList cacheFolders() const override;
    void runScript(const QString& script, const std::function<void(const QVariant&)>& done = {}) override;
    void readPageHtml(const std::function<void(const QString&)>& done) override;
    void setLocalOnly(const QString& fileRoot) override;
    bool isLocalOnly() const override;
    void checkFileAddresses(std::function<bool(const QString&)> allowed,
        std::function<std::unique_ptr<QIODevice>(const QString& path)> open) override;
    QUrl serveFolder(std::function<std::unique_ptr<QIODevice>(const QString& path)> open) override;

    QWebEngineView& engineView() const { return *m_view; }

protected:
    void setZoomFactor(double factor) override;
    QString addressAsGiven(const QString& address) const override;

private:
    // Focus goes where the engine takes input, which it makes with the page.
    void followEngineFocus();
    // The page's context menu in French, at a point of the screen.
    void showPageMenu(const QPoint& at);
    // A download of the view's page, the page saved among them, goes where the user says.
    void saveDownload(QWebEngineDownloadRequest& request);

    // The page's request filter, made on the first rule.
    RequestFilter& requests();

    QWebEngineView* m_view = nullptr;
    RequestFilter* m_requests = nullptr; // owned by the page
    QUrl m_servedBase; // of the folder the view serves, if any
    QUrl m_fileBase; // of the files its file: addresses name, if they are checked
    // False once the view is going: the page answers what is still asked as it is destroyed.
    std::shared_ptr<bool> m_living = std::make_shared<bool>(true);
};

}
