#include "web/page_skeleton.h"
#include "web/program_marker.h"

#include <gtest/gtest.h>

namespace {

using Names = std::vector<std::string>;

TEST(ProgramMarker, ReadsTheNamesOfTheFirstMarker)
{
    const struct {
        const char* page;
        Names names;
    } cases[] = {
        { "<HTML><HEAD>\r\n<meta content=kiv-jeu_de_dames--quiz->\r\n</HEAD>", { "jeu_de_dames", "quiz" } },
        { "<head><META CONTENT=KIV-QUIZ-></head>", { "QUIZ" } },
        // The form a web engine writes back.
        { "<head><meta content=\"kiv-jeu--carte_du_ciel-\"></head>", { "jeu", "carte_du_ciel" } },
        { "<meta content='kiv-quiz-'>", { "quiz" } },
        { "<meta content=kiv- jeu --b->", { "jeu", "b" } },
        // "--" inside a name cuts it in two.
        { "<meta content=kiv-a--b--c->", { "a", "b", "c" } },
        // No name, or one of a single letter: nothing listed.
        { "<meta content=kiv>", {} },
        { "<meta content=kiv-j->", {} },
        { "<meta name=author content=kiv-x->", {} },
        { "<html><head></head></html>", {} },
    };
    for (const auto& c : cases)
        EXPECT_EQ(web::readProgramMarker(c.page), c.names) << c.page;
}

TEST(ProgramMarker, FindsTheMarkerInAnyCaseButNotAnotherMeta)
{
    EXPECT_TRUE(web::hasProgramMarker("<meta content=kiv>"));
    EXPECT_TRUE(web::hasProgramMarker("<META Content=\"Kiv-x-\">"));
    EXPECT_FALSE(web::hasProgramMarker("<meta content=\"text/html\"> kiv"));
}

TEST(ProgramMarker, WritesWhatItReads)
{
    const Names names = { "jeu_de_dames", "quiz" };
    const std::string tag = web::programMarkerTag(names);
    EXPECT_EQ(tag, "<meta content=kiv-jeu_de_dames--quiz->");
    EXPECT_EQ(web::readProgramMarker("<head>" + tag + "</head>"), names);
    EXPECT_EQ(web::programMarkerTag({}), "<meta content=kiv>");
    EXPECT_EQ(web::markerProgramName(" Jeu de Dames "), "jeu_de_dames");
}

TEST(PageSkeleton, IsEightLinesWithoutAFinalLineEnd)
{
    const std::string page = web::pageSkeleton();
    EXPECT_TRUE(page.starts_with("<HTML>\r\n<HEAD>\r\n<TITLE>Qar OS</TITLE>\r\n</HEAD>\r\n<BODY bgcolor=#FFFFFF"));
    EXPECT_TRUE(page.ends_with("bottommargin=0>\r\n\r\n</BODY>\r\n</HTML>"));
    EXPECT_EQ(std::count(page.begin(), page.end(), '\n'), 7);
}

TEST(ProgramMarker, AttachingWritesAndExtendsTheMarker)
{
    const std::string page = "<HTML>\r\n<HEAD>\r\n<TITLE>x</TITLE>\r\n</HEAD>\r\n</HTML>";
    const auto one = web::attachProgram(page, "Quiz");
    ASSERT_TRUE(one);
    EXPECT_EQ(*one, "<HTML>\r\n<HEAD>\r\n<meta content=kiv-quiz->\r\n<TITLE>x</TITLE>\r\n</HEAD>\r\n</HTML>");
    const auto two = web::attachProgram(*one, "Jeu de dames");
    ASSERT_TRUE(two);
    EXPECT_EQ(web::readProgramMarker(*two), (Names { "quiz", "jeu_de_dames" }));
    EXPECT_EQ(web::attachProgram(*two, "quiz"), *two) << "attached already";
    EXPECT_EQ(web::attachProgram("<html><head></head></html>", "a b"), "<html><head>\r\n<meta content=kiv-a_b-></head></html>");
    EXPECT_FALSE(web::attachProgram("<Head></Head>", "quiz")) << "no head tag to receive the marker";
}

TEST(ProgramMarker, DetachingTheLastNameTakesTheMarkerLine)
{
    const std::string page = "<HEAD>\r\n<meta content=kiv-quiz--jeu->\r\n</HEAD>";
    const std::string one = web::detachProgram(page, "Quiz");
    EXPECT_EQ(one, "<HEAD>\r\n<meta content=kiv-jeu->\r\n</HEAD>");
    EXPECT_EQ(web::detachProgram(one, "jeu"), "<HEAD>\r\n</HEAD>");
    EXPECT_EQ(web::detachProgram("<HEAD><meta content=kiv-jeu-></HEAD>", "jeu"), "<HEAD><meta content=kiv-jeu-></HEAD>")
        << "without the line end before it the marker stays";
    EXPECT_EQ(web::detachProgram("<HEAD></HEAD>", "jeu"), "<HEAD></HEAD>");
}

TEST(ProgramMarker, RewritingKeepsOnlyTheGivenNames)
{
    const auto cleaned = web::rewriteProgramMarker("<HEAD>\r\n<meta content=kiv-a--b->\r\n</HEAD>", { "b" });
    ASSERT_TRUE(cleaned);
    EXPECT_EQ(*cleaned, "<HEAD>\r\n<meta content=kiv-b->\r\n</HEAD>");
    EXPECT_EQ(web::rewriteProgramMarker("<HEAD>\r\n<meta content=kiv-a->\r\n</HEAD>", {}), "<HEAD>\r\n<meta content=kiv>\r\n</HEAD>");
    EXPECT_EQ(web::rewriteProgramMarker("<head></head>", { "x_y" }), "<head>\r\n<meta content=kiv-x_y-></head>");
}

}
