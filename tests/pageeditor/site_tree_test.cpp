/*
 * Checks, on real files in scratch folders, how site folders, pages and programs are named, made,
 * listed, renamed and deleted, and how PHP blocks are swapped for numbered comments and put back.
 * The two SiteTree disk tests are sequences: a step works on the files that earlier steps left, so
 * moving a step changes what later ones see. ASSERT stands where later steps use the result, such
 * as a path handed back through a pointer.
 */
#include "pageeditor/php_blocks.h"
#include "pageeditor/site_tree.h"

#include "base/replacing_file.h"
#include "support/test_output.h"
#include "web/page_skeleton.h"

#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;
using pageeditor::CreateResult;

std::string fileText(const fs::path& file)
{
    std::string text;
    base::readWholeFile(file, text);
    return text;
}

TEST(SiteTree, TypedNamesBecomePlainLowerCaseNames)
{
    // Blanks at the ends are cut, the inner one becomes an underscore and the case is lowered.
    EXPECT_EQ(pageeditor::typedEntryName("  Mes Jeux  "), "mes_jeux");
    // With false the capitals stay, but the blank still becomes an underscore.
    EXPECT_EQ(pageeditor::typedEntryName("Mon Site", false), "Mon_Site");
    // Refused names: nothing left after trimming, the parent folder, either kind of separator, a
    // drive colon and a leading dot.
    for (const char* bad : { "", "   ", "..", "a/b", "a\\b", "c:x", ".cache" })
        EXPECT_FALSE(pageeditor::typedEntryName(bad)) << bad;
    // The way back drops the folder suffix in capitals too, or the .php extension, turns
    // underscores into blanks and raises the first letter.
    EXPECT_EQ(pageeditor::displayName("mes_jeux-QAR"), "Mes jeux");
    EXPECT_EQ(pageeditor::displayName("index.php"), "Index");
}

TEST(SiteTree, ThemesSitesAndPagesAreMadeAndListed)
{
    const fs::path root = qaros::test::scratchFolder("pageeditor-tree");
    fs::path theme;
    ASSERT_EQ(pageeditor::createSiteFolder(root, "Mes Jeux", &theme), CreateResult::Created);
    EXPECT_EQ(theme, root / "mes_jeux-qar");
    EXPECT_EQ(fileText(theme / "index.php"), web::pageSkeleton() + "\r\n");
    // A marker text: if the second creation wrote the start page again, the marker would be gone.
    // Both spellings lead to the name mes_jeux.
    base::writeWholeFile(theme / "index.php", "changed");
    EXPECT_EQ(pageeditor::createSiteFolder(root, "mes jeux"), CreateResult::Exists);
    EXPECT_EQ(fileText(theme / "index.php"), "changed") << "an existing theme is left alone";
    EXPECT_EQ(pageeditor::createSiteFolder(root, "../dehors"), CreateResult::BadName);
    // Where "../dehors" would have landed, one level above the root.
    EXPECT_FALSE(fs::exists(root.parent_path() / "dehors-qar"));

    ASSERT_EQ(pageeditor::createSiteFolder(theme, "Cartes"), CreateResult::Created);
    // Two folders the listing must pass over: one has the suffix but starts with a dot, the other
    // has no suffix.
    fs::create_directories(theme / ".cachee-qar");
    fs::create_directories(theme / "autre");
    const auto sites = pageeditor::listSiteFolders(theme);
    ASSERT_EQ(sites.size(), 1u);
    EXPECT_EQ(sites[0].title, "Cartes");

    const fs::path site = sites[0].path;
    fs::path page;
    ASSERT_EQ(pageeditor::createPage(site, "Page Un", &page), CreateResult::Created);
    EXPECT_EQ(page.filename(), "page_un.php");
    EXPECT_EQ(pageeditor::createPage(site, "page un"), CreateResult::Exists);
    // From here the site has its own page model, so the next page is a copy of it; "Page Un" was
    // made before it existed.
    base::writeWholeFile(site / "-pg-.php", "<html>model</html>");
    ASSERT_EQ(pageeditor::createPage(site, "Deux"), CreateResult::Created);
    EXPECT_EQ(fileText(site / "deux.php"), "<html>model</html>") << "a copy of the page model";
    base::writeWholeFile(site / "Editions.php", "<html>preview</html>");
    std::vector<base::Text> titles;
    for (const auto& entry : pageeditor::listPages(site))
        titles.push_back(entry.title);
    // The titles come sorted, not in the order of creation; the index page came with the site
    // folder.
    EXPECT_EQ(titles, (std::vector<base::Text> { base::Text("Deux"), base::Text("Index"), base::Text("Page un") })) << "neither the model nor the preview copy is a page";

    // "DEUX" becomes deux, the name the page already has, and this is told apart from the name of
    // another page, which gives Exists.
    EXPECT_EQ(pageeditor::renamePage(site / "deux.php", "DEUX"), CreateResult::BadName) << "the same name";
    EXPECT_EQ(pageeditor::renamePage(site / "deux.php", "page un"), CreateResult::Exists);
    EXPECT_EQ(pageeditor::renamePage(site / "deux.php", "Trois"), CreateResult::Created);
    EXPECT_TRUE(fs::exists(site / "trois.php"));

    EXPECT_FALSE(pageeditor::deleteSiteFolder(root, root.parent_path())) << "only a site folder inside the root";
    // This folder lies inside the root but lacks the suffix, so it is refused too.
    EXPECT_FALSE(pageeditor::deleteSiteFolder(root, theme / "autre"));
    EXPECT_TRUE(pageeditor::deleteSiteFolder(root, theme));
    EXPECT_FALSE(fs::exists(theme));
}

TEST(SiteTree, ProgramsAreCopiedIntoASiteAndDeletedWithTheirPackage)
{
    const fs::path root = qaros::test::scratchFolder("pageeditor-programs");
    const fs::path desktop = root / "projets";
    const fs::path site = root / "site-qar";
    fs::create_directories(desktop);
    fs::create_directories(site);
    base::writeWholeFile(desktop / "Jeu de dames.bin", "program");
    // One program has a package beside it and the other has none; both must copy.
    base::writeWholeFile(desktop / "Jeu de dames-rla.bin", "package");
    base::writeWholeFile(desktop / "quiz.bin", "quiz");
    EXPECT_TRUE(pageeditor::copyProgramToSite(desktop, "Jeu de dames", site));
    EXPECT_TRUE(pageeditor::copyProgramToSite(desktop, "quiz", site));
    EXPECT_FALSE(pageeditor::copyProgramToSite(desktop, "absent", site));
    EXPECT_FALSE(pageeditor::copyProgramToSite(desktop, "../quiz", site));
    EXPECT_EQ(fileText(site / "jeu_de_dames-rla.bin"), "package");
    // The package is not listed as a program of its own.
    EXPECT_EQ(pageeditor::listSitePrograms(site), (std::vector<base::Text> { base::Text("jeu_de_dames"), base::Text("quiz") }));

    // A folder named like the package, and not empty, so the deletion has to take its contents as
    // well.
    fs::create_directories(site / "jeu_de_dames-rla" / "images");
    // The typed name is turned into the name on disk before deleting.
    pageeditor::deleteSiteProgram(site, "Jeu de dames");
    EXPECT_FALSE(fs::exists(site / "jeu_de_dames.bin"));
    EXPECT_FALSE(fs::exists(site / "jeu_de_dames-rla.bin"));
    EXPECT_FALSE(fs::exists(site / "jeu_de_dames-rla"));
    EXPECT_EQ(pageeditor::listSitePrograms(site), std::vector<base::Text> { base::Text("quiz") });
}

TEST(PhpBlocks, SurviveAsCommentsAndComeBack)
{
    // The first block holds a tag inside a PHP string, the second uses the short opening; both
    // must be taken whole.
    const std::string page = "<html><body><?php echo '<b>'; ?><p>x</p><? $a = 1 ?></body></html>";
    const auto kept = pageeditor::protectPhpBlocks(page);
    EXPECT_EQ(kept.html, "<html><body><!--qaros-php:0--><p>x</p><!--qaros-php:1--></body></html>");
    EXPECT_EQ(pageeditor::restorePhpBlocks(kept.html, kept.blocks), page);
    // Two blocks are held, numbers 0 and 1, so number 7 has nothing to restore and the comment
    // stays.
    EXPECT_EQ(pageeditor::restorePhpBlocks("<!--qaros-php:7-->", kept.blocks), "<!--qaros-php:7-->");
    const auto open = pageeditor::protectPhpBlocks("a<?php unclosed");
    EXPECT_EQ(pageeditor::restorePhpBlocks(open.html, open.blocks), "a<?php unclosed");
}

TEST(PhpBlocks, PageTextLikeTheirCommentsComesBackAsItWas)
{
    // The first page already has the comment that block 0 would get, so a plain swap back would
    // put PHP in both places. The second has a block inside such a comment.
    for (const std::string page : { "<p><!--qaros-php:0--></p><?php echo 1; ?>", "<!--qaros-php:x <?= $a ?> -->" }) {
        const auto kept = pageeditor::protectPhpBlocks(page);
        EXPECT_EQ(kept.html.find("<?"), std::string::npos) << page;
        EXPECT_EQ(pageeditor::restorePhpBlocks(kept.html, kept.blocks), page);
    }
}

}
