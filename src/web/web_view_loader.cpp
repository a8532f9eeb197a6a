// Views are made by the web engine's library, loaded beside this one on the
// first view; without it, views that say so.

#include "web/web_view_loader.h"
#include "qttext/qt_text.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLabel>
#include <QLibrary>
#include <QOpenGLContext>
#include <QVBoxLayout>

#include <dlfcn.h>

// Qt's own, exported by Qt GUI without a public header.
Q_GUI_EXPORT void qt_gl_set_global_share_context(QOpenGLContext* context);

namespace web {

namespace {

using ViewFactory = decltype(WebEngineLibrary::factory);

class UnavailableView : public WebView {
public:
    UnavailableView(const QString& reason, QWidget* parent)
        : WebView(parent)
    {
        auto* message = new QLabel(QString("Les pages web ne peuvent pas s'afficher : %1").arg(reason), this);
        message->setObjectName("webUnavailable");
        message->setWordWrap(true);
        message->setAlignment(Qt::AlignCenter);
        auto* layout = new QVBoxLayout(this);
        layout->addWidget(message);
    }

    // A caller waiting for the page learns at once that none loaded.
    void setHtml(const QString&, const QUrl&) override { emit loadFinished(false); }
    void navigate(const QString&) override { }
    void stop() override { }
    void reload(Reload) override { }
    void back() override { }
    void forward() override { }
    QString title() const override { return {}; }
    QUrl url() const override { return {}; }
    void printPreview() override { }
    void printPage() override { }
    void saveAs(bool) override { }
    void triggerPageAction(PageAction) override { }
    QStringList cacheFolders() const override { return {}; }
    void runScript(const QString&, const std::function<void(const QVariant&)>& done) override
    {
        if (done)
            done(QVariant());
    }
    void readPageHtml(const std::function<void(const QString&)>& done) override { done({}); }
    void setLocalOnly(const QString&) override { m_localOnly = true; }
    bool isLocalOnly() const override { return m_localOnly; }
    void checkFileAddresses(std::function<bool(const QString&)>, std::function<std::unique_ptr<QIODevice>(const QString&)>) override { }
    QUrl serveFolder(std::function<std::unique_ptr<QIODevice>(const QString&)>) override { return {}; }

protected:
    void setZoomFactor(double) override { }

private:
    bool m_localOnly = false;
};

// The folder of the library holding this code.
QString ownFolder()
{
    Dl_info info {};
    if (!dladdr(reinterpret_cast<void*>(&loadWebEngine), &info) || !info.dli_fname)
        return {};
    return QFileInfo(qttext::pathToQString(std::filesystem::path(info.dli_fname))).absolutePath();
}

// The engine draws pages in a graphics context shared with the application's,
// which an engine linked into the program makes while the application starts.
void shareGraphicsContext()
{
    if (QOpenGLContext::globalShareContext())
        return;
    auto* context = new QOpenGLContext(QCoreApplication::instance());
    context->create();
    qt_gl_set_global_share_context(context);
    QObject::connect(context, &QObject::destroyed, [] { qt_gl_set_global_share_context(nullptr); });
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
}

}

WebEngineLibrary loadWebEngine(const QString& path)
{
    shareGraphicsContext();
    WebEngineLibrary result;
    QLibrary library(path);
    if (!library.load())
        result.error = QString("le moteur web n'a pas pu être chargé (%1).").arg(library.errorString());
    else if (!(result.factory = reinterpret_cast<ViewFactory>(library.resolve("qaros_create_web_view"))))
        result.error = QString("le moteur web %1 ne fait pas de vues.").arg(library.fileName());
    if (!result.error.isEmpty())
        qWarning("%s", qPrintable(result.error));
    return result;
}

WebView* createWebView(const WebEngineLibrary& engine, QWidget* parent)
{
    if (engine.factory)
        return engine.factory(parent);
    return new UnavailableView(engine.error, parent);
}

WebView* createWebView(QWidget* parent)
{
    // Loaded once; the library stays for the process's life.
    static const WebEngineLibrary engine = loadWebEngine(ownFolder() + "/libweb_engine.so");
    return createWebView(engine, parent);
}

}
