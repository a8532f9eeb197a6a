#include "web/engine_view.h"

#include "web/local_requests.h"
#include "web/served_folders.h"

#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QFileDialog>
#include <QFileInfo>
#include <QMenu>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QVBoxLayout>
#include <QWebEngineContextMenuRequest>
#include <QWebEngineDownloadRequest>
#include <QWebEngineNewWindowRequest>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineScript>
#include <QWebEngineSettings>
#include <QWebEngineView>

namespace web {

namespace {

class BrowserPage : public QWebEnginePage {
public:
    BrowserPage(EngineView& view, QWebEngineProfile* profile)
        : QWebEnginePage(profile, &view)
        , m_view(view)
    {
        connect(this, &QWebEnginePage::newWindowRequested, this, &BrowserPage::openWindow);
    }

private:
    // A window the page opens: of the size it asks for, titled by its page, closed when its page
    // closes it; a window of the view's own window, so that a modal browser lets the user reach it.
    void openWindow(QWebEngineNewWindowRequest& request)
    {
        if (PopupBlockOn || m_view.isLocalOnly()) {
            emit m_view.popupRefused();
            return;
        }
        auto* window = new EngineView(m_view.window());
        window->setWindowFlag(Qt::Window);
        window->setAttribute(Qt::WA_DeleteOnClose);
        const QRect asked = request.requestedGeometry();
        window->resize(asked.width() > 0 ? asked.width() : 800, asked.height() > 0 ? asked.height() : 600);
        window->setWindowTitle(QString());
        QWebEnginePage* page = window->engineView().page();
        connect(page, &QWebEnginePage::titleChanged, window, &QWidget::setWindowTitle);
        connect(page, &QWebEnginePage::windowCloseRequested, window, &QWidget::close);
        window->show();
        request.openIn(page);
    }

    EngineView& m_view;
};

// The profile of every view: kept on disc in the folders the system gives, else the
// engine's own profile, which keeps nothing on disc.
QWebEngineProfile* systemProfile()
{
    static QWebEngineProfile* const profile = [] {
        const QString& folder = webEngineDataFolder();
        if (folder.isEmpty())
            return QWebEngineProfile::defaultProfile();
        auto* kept = new QWebEngineProfile("qaros", QCoreApplication::instance());
        kept->setCachePath(folder + "/cache");
        kept->setPersistentStoragePath(folder + "/storage");
        kept->setHttpCacheType(QWebEngineProfile::DiskHttpCache);
        return kept;
    }();
    return profile;
}

}

EngineView::EngineView(QWidget* parent)
    : WebView(parent)
    , m_view(new QWebEngineView(this))
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_view);
    QWebEngineProfile* profile = systemProfile();
    m_view->setPage(new BrowserPage(*this, profile));
    connect(profile, &QWebEngineProfile::downloadRequested, this, [this](QWebEngineDownloadRequest* request) {
        if (request->page() == m_view->page())
            saveDownload(*request);
    });
    setFocusProxy(m_view);
    connect(m_view, &QWebEngineView::loadStarted, this, &EngineView::followEngineFocus);
    connect(m_view, &QWebEngineView::loadFinished, this, [this](bool ok) {
        followEngineFocus();
        emit loadFinished(ok);
    });
    // The engine's own menu speaks English: a view whose owner asks for the
    // menu gets the request, others show the French page menu.
    m_view->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(m_view, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
        // The owner's menu reads the page: it is asked once the engine has answered the click.
        if (contextMenuPolicy() == Qt::CustomContextMenu)
            QMetaObject::invokeMethod(this, [this, at = m_view->mapTo(this, at)] { emit customContextMenuRequested(at); }, Qt::QueuedConnection);
        else
            showPageMenu(m_view->mapToGlobal(at));
    });
}

EngineView::~EngineView()
{
    *m_living = false;
    for (const QUrl& base : { m_servedBase, m_fileBase })
        if (!base.isEmpty())
            forgetServedFolder(*m_view->page()->profile(), base);
}

void EngineView::showPageMenu(const QPoint& at)
{
    const QWebEngineContextMenuRequest* request = m_view->lastContextMenuRequest();
    if (!request)
        return;
    auto* menu = new QMenu(this);
    menu->setObjectName(QStringLiteral("pageMenu"));
    menu->setAttribute(Qt::WA_DeleteOnClose);
    const auto add = [this, menu](QWebEnginePage::WebAction action, QStringView text) {
        QAction* entry = m_view->pageAction(action);
        entry->setText(text.toString());
        menu->addAction(entry);
    };
    if (request->linkUrl().isValid()) {
        add(QWebEnginePage::OpenLinkInThisWindow, u"Ouvrir le lien");
        add(QWebEnginePage::CopyLinkToClipboard, u"Copier l'adresse du lien");
        menu->addSeparator();
    }
    if (request->mediaType() == QWebEngineContextMenuRequest::MediaTypeImage) {
        add(QWebEnginePage::CopyImageToClipboard, u"Copier l'image");
        add(QWebEnginePage::CopyImageUrlToClipboard, u"Copier l'adresse de l'image");
        menu->addSeparator();
    }
    if (request->isContentEditable()) {
        add(QWebEnginePage::Undo, u"Annuler");
        add(QWebEnginePage::Redo, u"Rétablir");
        menu->addSeparator();
        add(QWebEnginePage::Cut, u"Couper");
        add(QWebEnginePage::Copy, u"Copier");
        add(QWebEnginePage::Paste, u"Coller");
    } else if (!request->selectedText().isEmpty()) {
        add(QWebEnginePage::Copy, u"Copier");
    } else {
        add(QWebEnginePage::Back, u"Précédente");
        add(QWebEnginePage::Forward, u"Suivante");
        add(QWebEnginePage::Reload, u"Actualiser");
    }
    menu->addSeparator();
    add(QWebEnginePage::SelectAll, u"Tout sélectionner");
    menu->popup(at);
}

void EngineView::followEngineFocus()
{
    if (QWidget* input = m_view->focusProxy())
        setFocusProxy(input);
}

void EngineView::setHtml(const QString& html, const QUrl& base)
{
    m_view->setHtml(html, base);
}

void EngineView::navigate(const QString& address)
{
    if (address.trimmed().isEmpty()) {
        m_view->setUrl(QUrl("about:blank"));
        return;
    }
    QUrl url = QUrl::fromUserInput(address);
    // The engine knows its own pages only by their lower-case names ("about:blank").
    if (url.scheme() == QLatin1String("about"))
        url.setPath(url.path().toLower());
    // A file: address that the checks allow is loaded from its served folder at once, not
    // through a redirect, which would start the page again in another process.
    if (m_requests)
        url = m_requests->addressToLoad(url).value_or(url);
    m_view->setUrl(url);
}

void EngineView::stop()
{
    m_view->stop();
}

void EngineView::reload(Reload how)
{
    m_view->page()->triggerAction(how == Reload::BypassingCache ? QWebEnginePage::ReloadAndBypassCache : QWebEnginePage::Reload);
}

void EngineView::back()
{
    m_view->back();
}

void EngineView::forward()
{
    m_view->forward();
}

QString EngineView::title() const
{
    return m_view->title();
}

QUrl EngineView::url() const
{
    const QUrl url = m_view->url();
    return m_fileBase.isEmpty() ? url : QUrl(addressAsGiven(url.toString(QUrl::FullyEncoded)), QUrl::StrictMode);
}

QString EngineView::addressAsGiven(const QString& address) const
{
    return m_fileBase.isEmpty() ? address : fileAddressOfServed(address, m_fileBase);
}

void EngineView::setZoomFactor(double factor)
{
    m_view->setZoomFactor(factor);
}

void EngineView::printPreview()
{
    QPrinter printer;
    QPrintPreviewDialog dialog(&printer, this);
    connect(&dialog, &QPrintPreviewDialog::paintRequested, this, [this](QPrinter* target) {
        QEventLoop loop;
        connect(m_view, &QWebEngineView::printFinished, &loop, &QEventLoop::quit);
        m_view->print(target);
        loop.exec();
    });
    dialog.exec();
}

void EngineView::printPage()
{
    QPrinter printer;
    QPrintDialog dialog(&printer, this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    QEventLoop loop;
    connect(m_view, &QWebEngineView::printFinished, &loop, &QEventLoop::quit);
    m_view->print(&printer);
    loop.exec();
}

void EngineView::saveAs(bool)
{
    // The engine offers the page as a download, which saveDownload asks a name for.
    m_view->page()->triggerAction(QWebEnginePage::SavePage);
}

void EngineView::saveDownload(QWebEngineDownloadRequest& request)
{
    if (isLocalOnly()) {
        request.cancel();
        return;
    }
    QFileDialog dialog(this, "Enregistrer sous", QDir(request.downloadDirectory()).filePath(request.downloadFileName()));
    dialog.setObjectName("saveAs");
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        request.cancel();
        return;
    }
    const QFileInfo file(dialog.selectedFiles().front());
    request.setDownloadDirectory(file.absolutePath());
    request.setDownloadFileName(file.fileName());
    // The page in one file: a MIME archive under the name the engine proposes (".mhtml"), else its HTML.
    if (request.isSavePageDownload()) {
        const QString suffix = file.suffix().toLower();
        request.setSavePageFormat(suffix == "mhtml" || suffix == "mht" ? QWebEngineDownloadRequest::MimeHtmlSaveFormat
                                                                       : QWebEngineDownloadRequest::SingleHtmlSaveFormat);
    }
    request.accept();
}

void EngineView::triggerPageAction(PageAction action)
{
    switch (action) {
    case PageAction::Cut: m_view->page()->triggerAction(QWebEnginePage::Cut); return;
    case PageAction::Copy: m_view->page()->triggerAction(QWebEnginePage::Copy); return;
    case PageAction::Paste: m_view->page()->triggerAction(QWebEnginePage::Paste); return;
    case PageAction::SelectAll: m_view->page()->triggerAction(QWebEnginePage::SelectAll); return;
    }
}

QStringList EngineView::cacheFolders() const
{
    // The page cache; the stored data holds no cache of pages.
    const QString folder = m_view->page()->profile()->cachePath();
    return folder.isEmpty() ? QStringList() : QStringList { folder };
}

void EngineView::readPageHtml(const std::function<void(const QString&)>& done)
{
    m_view->page()->toHtml([living = m_living, done](const QString& html) {
        if (*living)
            done(html);
    });
}

RequestFilter& EngineView::requests()
{
    if (!m_requests) {
        m_requests = new RequestFilter(m_view->page());
        m_view->page()->setUrlRequestInterceptor(m_requests);
    }
    return *m_requests;
}

bool EngineView::isLocalOnly() const
{
    return m_requests && m_requests->isLocalOnly();
}

void EngineView::setLocalOnly(const QString& fileRoot)
{
    if (isLocalOnly())
        return;
    requests().setLocalOnly(fileRoot);
    // Page scripts could reach the network without a request (WebRTC).
    m_view->page()->settings()->setAttribute(QWebEngineSettings::JavascriptEnabled, false);
}

void EngineView::checkFileAddresses(std::function<bool(const QString&)> allowed,
    std::function<std::unique_ptr<QIODevice>(const QString& path)> open)
{
    if (!m_fileBase.isEmpty())
        return;
    // The files are served from "/": a served path is the file: address's own path.
    m_fileBase = web::serveFolder(*m_view->page()->profile(), [open = std::move(open)](const QString& path) { return open('/' + path); });
    requests().checkFileAddresses(std::move(allowed), m_fileBase);
}

QUrl EngineView::serveFolder(std::function<std::unique_ptr<QIODevice>(const QString& path)> open)
{
    if (m_servedBase.isEmpty())
        m_servedBase = web::serveFolder(*m_view->page()->profile(), std::move(open));
    return m_servedBase;
}

void EngineView::runScript(const QString& script, const std::function<void(const QVariant&)>& done)
{
    // Page scripts are off in a local-only view: its own scripts run in a world apart.
    const quint32 world = isLocalOnly() ? QWebEngineScript::ApplicationWorld : QWebEngineScript::MainWorld;
    if (!done) {
        m_view->page()->runJavaScript(script, world);
        return;
    }
    m_view->page()->runJavaScript(script, world, [living = m_living, done](const QVariant& value) {
        if (*living)
            done(value);
    });
}

}

