// Downloads through the one session, against a small HTTP server on the
// loopback address in this process.

#include "common/internet_session.h"

#include <QTcpServer>
#include <QTcpSocket>

#include <gtest/gtest.h>

#include <map>

namespace {

// Answers each request with the page its path names, or a 404 page.
class PageServer : public QObject {
public:
    PageServer()
    {
        QObject::connect(&m_server, &QTcpServer::newConnection, this, [this] {
            // One signal can stand for several waiting connections, so all are taken.
            while (QTcpSocket* socket = m_server.nextPendingConnection()) {
                socket->setParent(this);
                QObject::connect(socket, &QTcpSocket::readyRead, this, [this, socket] { answer(socket); });
            }
        });
        // No port is given, so the system picks a free one, which address() reads back.
        m_server.listen(QHostAddress::LocalHost);
    }
    std::string address(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(m_server.serverPort()) + path; }

    std::map<std::string, std::string> pages;
    std::string lastRequest;

private:
    void answer(QTcpSocket* socket)
    {
        // A request may arrive in pieces and is gathered until the blank line that ends its
        // headers. The buffer is shared by all sockets, so requests must come one at a time.
        m_request += socket->readAll().toStdString();
        if (m_request.find("\r\n\r\n") == std::string::npos)
            return;
        lastRequest = m_request;
        m_request.clear();
        // The path lies between the first two spaces: in "GET /a.bin HTTP/1.1" start is 4 and the
        // next space is at 10, which gives the six characters "/a.bin".
        const auto start = lastRequest.find(' ') + 1;
        const std::string path = lastRequest.substr(start, lastRequest.find(' ', start) - start);
        const auto page = pages.find(path);
        const std::string body = page == pages.end() ? "introuvable" : page->second;
        const std::string status = page == pages.end() ? "404 Not Found" : "200 OK";
        const std::string response = "HTTP/1.1 " + status + "\r\nContent-Length: " + std::to_string(body.size())
            + "\r\nConnection: close\r\n\r\n" + body;
        socket->write(response.data(), static_cast<qint64>(response.size()));
        // Closes only after the pending bytes are written, so the answer isn't cut short.
        socket->disconnectFromHost();
    }

    QTcpServer m_server;
    std::string m_request;
};

// Gives each test its own server and session. The server answers from the test's own thread, so a
// download has to let events run while it waits.
class Downloads : public ::testing::Test {
protected:
    PageServer server;
    common::InternetSession session;
};

TEST_F(Downloads, APageArrivesInTheBuffer)
{
    // The length is passed because the data holds a zero byte, at which a plain C string would end
    // after "ARCH".
    server.pages["/paquet.bin"] = std::string("ARCH\0IVE", 8);
    ASSERT_TRUE(session.download(server.address("/paquet.bin")));
    EXPECT_EQ(session.downloadBuffer(), std::string("ARCH\0IVE", 8));
    EXPECT_NE(server.lastRequest.find("User-Agent: Kiv\r\n"), std::string::npos) << server.lastRequest;
    EXPECT_TRUE(session.isOpen()) << "the session stays open for later downloads";
}

TEST_F(Downloads, AnErrorPageIsAnAnswerToo)
{
    EXPECT_TRUE(session.download(server.address("/absent.bin")));
    EXPECT_EQ(session.downloadBuffer(), "introuvable");
}

TEST_F(Downloads, AServerThatCannotBeReachedGivesNothing)
{
    // Listening and closing again yields a port on which nothing answers.
    QTcpServer closed;
    closed.listen(QHostAddress::LocalHost);
    const auto port = closed.serverPort();
    closed.close();
    // Fills the buffer first, so that finding it empty later shows the failed download cleared it.
    ASSERT_TRUE(session.download(server.address("/absent.bin")));
    EXPECT_FALSE(session.download("http://127.0.0.1:" + std::to_string(port) + "/x.bin"));
    EXPECT_TRUE(session.downloadBuffer().empty()) << "the last answer is gone";
    EXPECT_FALSE(session.download("pas une adresse"));
}

TEST_F(Downloads, TheEngineDownloadClosesTheSessionAndEmptiesTheBuffer)
{
    server.pages["/a.bin"] = "contenu";
    // Called through the engine's interface, which hands the bytes to the caller instead of
    // keeping them in the session.
    kiv::DownloadService& service = session;
    std::string bytes = "ancien";
    EXPECT_TRUE(service.downloadBytes(server.address("/a.bin"), bytes));
    EXPECT_EQ(bytes, "contenu");
    EXPECT_TRUE(session.downloadBuffer().empty());
    EXPECT_FALSE(session.isOpen());
    // bytes still holds "contenu" here, and a failed download must empty it.
    EXPECT_FALSE(service.downloadBytes("pas une adresse", bytes));
    EXPECT_TRUE(bytes.empty());
}

}
