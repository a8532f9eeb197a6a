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

}
