// Which addresses a local-only page may load.

#include "web/local_requests.h"

#include <QUrl>

#include <gtest/gtest.h>

namespace {

TEST(LocalRequests, OnlyDataEnginePagesServedFoldersAndFilesUnderTheRootAreLocal)
{
    const QString root = "/q/web/htdocs";
    for (const char* local : { "file:///q/web/htdocs/site1/a.png", "file:///q/web/htdocs/", "data:image/png;base64,AAAA",
             "qrc:/x.css", "about:blank", "qaros-dossier://d1/Site%20%C3%89t%C3%A9/a.png" })
        EXPECT_TRUE(web::isLocalRequest(QUrl(local), root)) << local;
    for (const char* remote : { "http://127.0.0.1/a.png", "https://exemple.fr/", "ws://127.0.0.1/", "ftp://exemple.fr/a",
             "blob:http://exemple.fr/1", "file:///q/web/htdocs/../../etc/passwd", "file:///q/web/htdocs2/a.png",
             "file:///etc/passwd", "file://exemple.fr/q/web/htdocs/a.png" })
        EXPECT_FALSE(web::isLocalRequest(QUrl(remote), root)) << remote;
}

// A file: address goes to the served folder of "/" with its path and query as encoded, and
// comes back as the same file: address; other addresses, of other folders too, stay as they are.
TEST(LocalRequests, FileAddressesGoToTheServedFilesAndComeBackAsGiven)
{
    const QUrl base("qaros-dossier://d2/");
    for (const char* file : { "file:///q/Site%20%C3%89t%C3%A9/a.html", "file:///q/a.html?x=%C3%A9&y=1#fin", "file:///" }) {
        const QUrl served = web::servedFileAddress(QUrl(file), base);
        EXPECT_EQ(served.scheme(), "qaros-dossier") << file;
        EXPECT_EQ(served.host(), "d2") << file;
        EXPECT_EQ(web::fileAddressOfServed(served.toString(QUrl::FullyEncoded), base).toStdString(), file);
    }
    EXPECT_EQ(web::servedFileAddress(QUrl("file://localhost/q/a.html"), base), QUrl("qaros-dossier://d2/q/a.html"));
    for (const char* other : { "qaros-dossier://d1/q/a.html", "qaros-dossier://d22/q/a.html", "http://d2/q/a.html", "about:srcdoc" })
        EXPECT_EQ(web::fileAddressOfServed(other, base).toStdString(), other);
}

}
