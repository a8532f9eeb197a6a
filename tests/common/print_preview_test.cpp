/*
 * Drives the preview window and its static print routine with real Qt documents. A source is
 * registered under a number, that number is put in oui, and Show runs the window until the
 * callback given to whenModal closes it. The preview is one shared instance, so what a test sets
 * stays there for the next one. Printing goes to PDF files, whose raw bytes are then searched for
 * page objects.
 */
#include "common/print_preview.h"

#include "base/replacing_file.h"
#include "dialog_driver.h"
#include "support/test_output.h"

#include <QComboBox>
#include <QLabel>
#include <QPrinter>
#include <QScrollArea>
#include <QRegularExpression>
#include <QTextCursor>
#include <QTextDocument>

#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;
using common::test::whenModal;

QString longText(int lines)
{
    QStringList all;
    for (int i = 1; i <= lines; ++i)
        all << QString("Ligne %1 du programme").arg(i);
    return all.join('\n');
}

// Counts page objects in the raw bytes. The pattern wants a character other than "s" after
// "/Page", so the "/Pages" tree node does not add to the count. Latin-1 maps one byte to one
// character, so binary streams do no harm.
int pdfPages(const fs::path& file)
{
    std::string bytes;
    EXPECT_TRUE(base::readWholeFile(file, bytes));
    return static_cast<int>(QString::fromLatin1(bytes).count(QRegularExpression("/Type\\s*/Page[^s]")));
}

TEST(PrintPreview, PagesTheTextAndZoomsInFiveLevels)
{
    auto& preview = common::Frmimp::instance();
    preview.setSource(5, [](std::int16_t, QTextDocument& document, QColor&) { document.setPlainText(longText(300)); });
    preview.oui = 5;
    int pages = 0;
    std::vector<int> widths;
    // Has to be registered before Show, which comes back only once the callback has clicked
    // Label1_0.
    whenModal("Frmimp", [&](forms::Form& window) {
        pages = window.findChild<QComboBox*>("CboPageNo")->count();
        auto* picture = window.findChild<QScrollArea*>("PicZ")->widget();
        widths.push_back(picture->width());
        // With the starting width this makes six entries: four steps down, the last without
        // effect, then one step up, which must land on the width of the second step down.
        for (const char* button : { "Label1_3", "Label1_3", "Label1_3", "Label1_3", "Label1_2" }) {
            window.control(button)->raiseEvent("Click");
            widths.push_back(picture->width());
        }
        window.control("Label1_0")->raiseEvent("Click");
    });
    preview.Show();
    EXPECT_GT(pages, 3);
    ASSERT_EQ(widths.size(), 6u);
    EXPECT_NEAR(widths[1], widths[0] * 0.75, 1);
    EXPECT_NEAR(widths[3], widths[0] * 0.25, 1);
    EXPECT_EQ(widths[4], widths[3]); // level 5 is the smallest
    EXPECT_EQ(widths[5], widths[2]);

    preview.oui = 3; // no such source: one empty page
    whenModal("Frmimp", [&](forms::Form& window) {
        pages = window.findChild<QComboBox*>("CboPageNo")->count();
        window.control("Label1_0")->raiseEvent("Click");
    });
    preview.Show();
    EXPECT_EQ(pages, 1);
}

TEST(PrintPreview, RichTextSourcesAreCopiedOnWhiteWithoutTheirDocumentMarks)
{
    auto& preview = common::Frmimp::instance();
    // The bold switch sits inside inner braces, so it covers "texte" alone.
    const std::string rtf = "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0 Un [doc]{\\b texte} [DOC] fin[doc]\\par}";
    struct Case {
        bool dropMarks;
        // Only the lower-case mark is dropped, at both of its places; "[DOC]" stays in either
        // case.
        QString text;
    } cases[] = { { true, "Un texte [DOC] fin" }, { false, "Un [doc]texte [DOC] fin[doc]" } };
    for (const auto& c : cases) {
        preview.setSource(6, common::Frmimp::rtfSource([&] { return rtf; }, c.dropMarks));
        preview.oui = 6;
        QString copied;
        bool bold = false;
        whenModal("Frmimp", [&](forms::Form& window) {
            auto* text1 = window.findChild<QTextDocument*>("Text1");
            copied = text1->toPlainText();
            const QTextCursor at = text1->find("texte");
            bold = at.charFormat().fontWeight() == QFont::Bold;
            window.control("Label1_0")->raiseEvent("Click");
        });
        preview.Show();
        EXPECT_EQ(copied, c.text);
        EXPECT_TRUE(bold);
    }
    // The stored source refers to the local rtf string, so it is replaced before that string goes
    // away.
    preview.setSource(6, {});
}

TEST(PrintPreview, PrintsAPageRange)
{
    QTextDocument document;
    document.setPlainText(longText(300));
    const auto folder = qaros::test::scratchFolder("print-range");
    struct Case {
        // A start of 0 counts from the first page, while a start of 99 lies past the end and
        // prints nothing.
        int from, to, printed;
    } cases[] = { { 2, 3, 2 }, { 1, 1, 1 }, { 0, 1, 1 }, { 99, 0, 0 } };
    for (const auto& c : cases) {
        const auto file = folder / ("pages-" + std::to_string(c.from) + "-" + std::to_string(c.to) + ".pdf");
        QPrinter printer;
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(QString::fromStdString(file.string()));
        EXPECT_EQ(common::Frmimp::printPages(document, printer, c.from, c.to), c.printed) << c.from << "-" << c.to;
        if (c.printed > 0) {
            EXPECT_EQ(pdfPages(file), c.printed);
        }
    }
    QTextDocument empty;
    QPrinter printer;
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(QString::fromStdString((folder / "empty.pdf").string()));
    // An empty document prints no page at all, although the preview shows one empty page for a
    // missing source.
    EXPECT_EQ(common::Frmimp::printPages(empty, printer, 0, 0), 0);
}

}
