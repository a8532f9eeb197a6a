// The browser's view of the local web sites: which folders are sites and
// projects, how they are shown, and the address of a project's start page.

#include "web/site_folders.h"

#include "base/replacing_file.h"
#include "base/text.h"
#include "support/test_output.h"

#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;

// A site is a real, visible folder whose name ends in the suffix, in any case. A longer suffix, a
// missing one, a leading dot, a plain file and a link to a folder are each tried and left out.
TEST(SiteFolders, SitesAreTheVisibleQarFoldersShownByTheirNames)
{
    const fs::path root = qaros::test::scratchFolder("web-site-folders");
    for (const char* folder : { "Demo-QAR", "mon_site-qar", "demo-qar2", "demo", ".cachee-qar" })
        fs::create_directories(root / folder);
    ASSERT_TRUE(base::writeWholeFile(root / "fichier-qar", "not a folder"));
    fs::create_directory_symlink(root / "demo", root / "lien-qar");

    const auto sites = web::listSiteFolders(root);
    ASSERT_EQ(sites.size(), 2u);
    EXPECT_EQ(sites[0].caption, "Demo");
    EXPECT_EQ(sites[0].path, root / "Demo-QAR");
    EXPECT_EQ(sites[0].key, base::TextView(base::lowerCase((root / "Demo-QAR").string())));
    EXPECT_EQ(sites[1].caption, "Mon site");
    // A root that does not exist gives an empty list, not an error.
    EXPECT_TRUE(web::listSiteFolders(root / "absent").empty());
}

TEST(SiteFolders, AProjectOpensAtItsHtmlPageElseItsPhpPage)
{
    const fs::path site = qaros::test::scratchFolder("web-site-projects") / "mon_site-qar";
    fs::create_directories(site / "Page_Un-qar");
    fs::create_directories(site / "deux-qar");
    ASSERT_TRUE(base::writeWholeFile(site / "Page_Un-qar" / "index.html", "<p>un</p>"));
    ASSERT_TRUE(base::writeWholeFile(site / "Page_Un-qar" / "index.php", "<p>un</p>"));

    // The caption is turned back into a folder name: the outer blanks are trimmed, the inner one
    // matches the underscore and the suffix is added. The comparison ignores case, so "Page un"
    // finds "Page_Un-qar".
    const auto project = web::projectFolder(site, "  Page un ");
    ASSERT_TRUE(project);
    EXPECT_EQ(*project, site / "Page_Un-qar") << "found in its own case";
    EXPECT_EQ(web::projectStartPage(*project), site / "Page_Un-qar" / "index.html");
    EXPECT_EQ(web::projectStartPage(site / "deux-qar"), site / "deux-qar" / "index.php") << "whether it exists or not";
    // An empty or blank name and names holding a slash give no folder at all.
    for (const char* bad : { "", "   ", "../dehors", "a/b" })
        EXPECT_FALSE(web::projectFolder(site, bad)) << bad;

    const fs::path root = site.parent_path();
    // One slash joins the two parts, whether the server address ends in one, as here, or not, as
    // in the next check.
    EXPECT_EQ(web::addressBelowRoot(root, site / "Page_Un-qar" / "index.php", "http://localhost:8080/"),
        "http://localhost:8080/mon_site-qar/Page_Un-qar/index.php");
    EXPECT_EQ(web::addressBelowRoot(root, site / "deux-qar" / "index.php", "http://poste"), "http://poste/mon_site-qar/deux-qar/index.php");
    // Signs that would end the path or start an escape stand escaped in it.
    EXPECT_EQ(web::addressBelowRoot(root, site / "c#_?100%-qar" / "index.php", "http://poste"),
        "http://poste/mon_site-qar/c%23_%3F100%25-qar/index.php");
}

}
