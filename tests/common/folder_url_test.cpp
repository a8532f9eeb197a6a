/*
 * Checks two address rules: which URLs get a closing slash, and how the intranet address follows
 * from a host name. Host name, host address and intranet address are shared by the whole process,
 * so a test sets them with InitIntranetAddress or SetIntranetAddressFor before it reads them back.
 */
#include "common/internet_session.h"

#include <gtest/gtest.h>

namespace {

TEST(CompleteFolderUrl, AddsTheClosingSlashToFoldersOnly)
{
    // Blanks are trimmed first, and only the end of the URL counts: page and document endings stay
    // as they are in any case, while .jpg, .fr or a .php in mid-path count as folders. Blank input
    // stays empty, without a slash.
    const struct {
        const char* url;
        const char* completed;
    } cases[] = {
        { "http://serveur", "http://serveur/" },
        { "  http://serveur/  ", "http://serveur/" },
        { "http://serveur/site-qar/INDEX.PHP", "http://serveur/site-qar/INDEX.PHP" },
        { "http://serveur/page.html", "http://serveur/page.html" },
        { "http://serveur/doc.pdf", "http://serveur/doc.pdf" },
        { "http://serveur/image.jpg", "http://serveur/image.jpg/" },
        { "http://www.exemple.fr", "http://www.exemple.fr/" },
        { "http://serveur/a.php/dossier", "http://serveur/a.php/dossier/" },
        { "page.htm", "page.htm" },
        { "", "" },
        { "   ", "" },
    };
    for (const auto& c : cases)
        EXPECT_EQ(common::CompleteFolderUrl(c.url), c.completed) << c.url;
}

TEST(IntranetAddress, IsTheHostNameAfterTheScheme)
{
    common::InitIntranetAddress();
    ASSERT_FALSE(common::HostName().empty());
    EXPECT_EQ(common::IntranetAddress(), "http://" + common::HostName());
}

TEST(IntranetAddress, AHostNameThatDoesNotResolveChangesNothing)
{
    // A name that resolves goes first, so the loop has known values that a failed lookup could
    // spoil.
    common::SetIntranetAddressFor("localhost");
    EXPECT_EQ(common::HostName(), "localhost");
    EXPECT_EQ(common::HostAddress(), "127.0.0.1");
    EXPECT_EQ(common::IntranetAddress(), "http://localhost");
    for (const char* name : { "poste-inconnu.invalid", "" }) {
        common::SetIntranetAddressFor(name);
        EXPECT_EQ(common::HostName(), "localhost") << name;
        EXPECT_EQ(common::HostAddress(), "127.0.0.1") << name;
        EXPECT_EQ(common::IntranetAddress(), "http://localhost") << name;
    }
}

}
