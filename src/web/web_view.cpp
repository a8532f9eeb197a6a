#include "web/web_view.h"

#include "web/local_requests.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QTimer>
#include <QWebEnginePage>
#include <QWebEngineScript>
#include <QWebEngineSettings>

#include <algorithm>

#include <unistd.h>

namespace web {

int PopupBlockOn = 0;

void prepareWebEngine()
{
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    if (geteuid() == 0 && !qEnvironmentVariableIsSet("QTWEBENGINE_DISABLE_SANDBOX"))
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
}

QString scriptString(const QString& text)
{
    QString result = text;
    result.replace('\\', "\\\\").replace('\'', "\\'").replace('\n', "\\n").replace('\r', "\\r");
    return '\'' + result + '\'';
}

namespace {

class BrowserPage : public QWebEnginePage {
public:
    BrowserPage(WebView& view)
        : QWebEnginePage(&view)
        , m_view(view)
    {
    }

protected:
    QWebEnginePage* createWindow(WebWindowType) override
    {
        if (PopupBlockOn || m_view.isLocalOnly()) {
            emit m_view.popupRefused();
            return nullptr;
        }
        auto* window = new WebView;
        window->setAttribute(Qt::WA_DeleteOnClose);
        window->resize(800, 600);
        window->show();
        return window->page();
    }

private:
    WebView& m_view;
};

}

WebView::WebView(QWidget* parent)
    : QWebEngineView(parent)
{
    setPage(new BrowserPage(*this));
    connect(this, &QWebEngineView::loadFinished, this, [this] {
        if (m_editing)
            runScript("document.designMode='on';");
    });
}

void WebView::navigate(const QString& address)
{
    if (address.trimmed().isEmpty()) {
        setUrl(QUrl("about:blank"));
        return;
    }
    setUrl(QUrl::fromUserInput(address));
}

bool WebView::setHtmlAndWait(const QString& html, const QUrl& base, int timeoutMs)
{
    bool finished = false;
    QEventLoop loop;
    QTimer::singleShot(timeoutMs, &loop, &QEventLoop::quit);
    const auto connection = connect(this, &QWebEngineView::loadFinished, &loop, [&](bool ok) {
        finished = ok;
        loop.quit();
    });
    setHtml(html, base);
    loop.exec();
    disconnect(connection);
    return finished;
}

void WebView::setTextZoomLevel(int level)
{
    static constexpr double factors[] = { 0.8, 1.0, 1.25, 1.5 };
    m_zoomLevel = std::clamp(level, 1, 4);
    setZoomFactor(factors[m_zoomLevel - 1]);
}

void WebView::printPreview()
{
    QPrinter printer;
    QPrintPreviewDialog dialog(&printer, this);
    connect(&dialog, &QPrintPreviewDialog::paintRequested, this, [this](QPrinter* target) {
        QEventLoop loop;
        connect(this, &QWebEngineView::printFinished, &loop, &QEventLoop::quit);
        print(target);
        loop.exec();
    });
    dialog.exec();
}

void WebView::printPage()
{
    QPrinter printer;
    QPrintDialog dialog(&printer, this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    QEventLoop loop;
    connect(this, &QWebEngineView::printFinished, &loop, &QEventLoop::quit);
    print(&printer);
    loop.exec();
}

void WebView::saveAs(bool)
{
    // The engine asks for the file name itself.
    page()->triggerAction(QWebEnginePage::SavePage);
}

std::optional<QVariant> WebView::evaluate(const QString& script, int timeoutMs)
{
    std::optional<QVariant> result;
    QEventLoop loop;
    QTimer::singleShot(timeoutMs, &loop, &QEventLoop::quit);
    runScript(script, [&result, &loop](const QVariant& value) {
        result = value;
        loop.quit();
    });
    if (!result)
        loop.exec();
    return result;
}

std::optional<QString> WebView::innerHtml()
{
    const auto value = evaluate("document.documentElement ? document.documentElement.innerHTML : null");
    if (!value || !value->isValid() || value->isNull())
        return std::nullopt;
    return value->toString();
}

int WebView::frameCount()
{
    const auto value = evaluate("window.frames.length");
    return value && value->isValid() ? value->toInt() : 0;
}

std::optional<QString> WebView::frameValue(int frame, const QString& member)
{
    const QString script = QString("(function(){try{var d=window.frames[%1].document;"
                                   "var m=%2;if(m==='html')return d.documentElement.outerHTML;"
                                   "if(m==='title')return d.title;return d.URL;}catch(e){return null;}})()")
                               .arg(frame)
                               .arg(scriptString(member));
    const auto value = evaluate(script);
    if (!value || !value->isValid() || value->isNull())
        return std::nullopt;
    return value->toString();
}

void WebView::setEditing(bool on)
{
    m_editing = on;
    runScript(on ? "document.designMode='on';" : "document.designMode='off';");
}

void WebView::execCommand(const QString& command, const QString& value)
{
    runScript(QString("document.execCommand(%1,false,%2);").arg(scriptString(command), scriptString(value)));
}

bool WebView::commandEnabled(const QString& command)
{
    const auto value = evaluate(QString("document.queryCommandEnabled(%1)").arg(scriptString(command)));
    return value && value->toBool();
}

void WebView::insertHtml(const QString& html)
{
    execCommand("insertHTML", html);
}

std::optional<QString> WebView::documentHtml()
{
    const auto value = evaluate("document.documentElement ? document.documentElement.outerHTML : null");
    if (!value || !value->isValid() || value->isNull())
        return std::nullopt;
    return value->toString();
}

void WebView::setLocalOnly(const QString& fileRoot)
{
    if (m_localRequests)
        return;
    m_localRequests = new LocalRequestsOnly(fileRoot, page());
    page()->setUrlRequestInterceptor(m_localRequests);
    // Page scripts could reach the network without a request (WebRTC).
    page()->settings()->setAttribute(QWebEngineSettings::JavascriptEnabled, false);
}

void WebView::runScript(const QString& script, const std::function<void(const QVariant&)>& done)
{
    // Page scripts are off in a local-only view: its own scripts run in a world apart.
    const quint32 world = isLocalOnly() ? QWebEngineScript::ApplicationWorld : QWebEngineScript::MainWorld;
    page()->runJavaScript(script, world, done);
}

}
