#include "web/web_view.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QPointer>
#include <QTimer>

#include <algorithm>
#include <memory>

#include <unistd.h>

namespace web {

int PopupBlockOn = 0;

void prepareWebEngine()
{
    if (geteuid() == 0 && !qEnvironmentVariableIsSet("QTWEBENGINE_DISABLE_SANDBOX"))
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
}

namespace {

QString& dataFolder()
{
    static QString folder;
    return folder;
}

}

void setWebEngineDataFolder(const QString& folder)
{
    dataFolder() = folder;
}

const QString& webEngineDataFolder()
{
    return dataFolder();
}

bool fileAddressAllowed(const QUrl& url, const std::function<bool(const QString&)>& allowed)
{
    if (url.scheme() != QLatin1String("file"))
        return true;
    const QString host = url.host();
    if (!host.isEmpty() && host.compare(QLatin1String("localhost"), Qt::CaseInsensitive) != 0)
        return false;
    return allowed(url.path(QUrl::FullyDecoded));
}

QString scriptString(const QString& text)
{
    QString result = text;
    result.replace('\\', "\\\\").replace('\'', "\\'").replace('\n', "\\n").replace('\r', "\\r");
    return '\'' + result + '\'';
}

WebView::WebView(QWidget* parent)
    : QWidget(parent)
{
    connect(this, &WebView::loadFinished, this, [this] {
        if (m_editing)
            runScript("document.designMode='on';");
    });
}

bool WebView::setHtmlAndWait(const QString& html, const QUrl& base, int timeoutMs)
{
    std::optional<bool> finished;
    QEventLoop loop;
    QTimer::singleShot(timeoutMs, &loop, &QEventLoop::quit);
    const auto connection = connect(this, &WebView::loadFinished, &loop, [&](bool ok) {
        finished = ok;
        loop.quit();
    });
    setHtml(html, base);
    if (!finished)
        loop.exec();
    disconnect(connection);
    return finished.value_or(false);
}

void WebView::setTextZoomLevel(int level)
{
    static constexpr double factors[] = { 0.8, 1.0, 1.25, 1.5 };
    m_zoomLevel = std::clamp(level, 1, 4);
    setZoomFactor(factors[m_zoomLevel - 1]);
}

std::optional<QVariant> WebView::evaluate(const QString& script, int timeoutMs)
{
    // An answer that comes after the wait has ended finds neither.
    const auto result = std::make_shared<std::optional<QVariant>>();
    QEventLoop loop;
    const QPointer<QEventLoop> waiting(&loop);
    QTimer::singleShot(timeoutMs, &loop, &QEventLoop::quit);
    runScript(script, [result, waiting](const QVariant& value) {
        *result = value;
        if (waiting)
            waiting->quit();
    });
    if (!*result)
        loop.exec();
    return *result;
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
    return member == QLatin1String("url") ? addressAsGiven(value->toString()) : value->toString();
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
    // Put in as written: the engine's insert command merges a block into the block around
    // the caret and drops the attributes of both.
    runScript(QString("(function(h){var s=getSelection();if(!s.rangeCount)return;var r=s.getRangeAt(0);"
                      "r.deleteContents();var f=r.createContextualFragment(h),last=f.lastChild;r.insertNode(f);"
                      "if(last){r.setStartAfter(last);r.collapse(true);s.removeAllRanges();s.addRange(r);}})(%1);")
                  .arg(scriptString(html)));
}

std::optional<QString> WebView::documentHtml()
{
    const auto value = evaluate("document.documentElement ? document.documentElement.outerHTML : null");
    if (!value || !value->isValid() || value->isNull())
        return std::nullopt;
    return value->toString();
}

}
