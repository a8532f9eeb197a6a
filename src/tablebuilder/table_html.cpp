/*
 * Turns a TableSettings into HTML by appending to one string: table() opens the table tag, adds an
 * optional title row, then the body rows, and closes the table. Choices such as the alignment or a
 * picture background are recognised by comparing their text with language table entries, so the
 * settings must hold the texts of the same table. page() wraps the finished text for viewing and
 * write() stores a text as a file. The one state kept between calls is the last row count that
 * fitted in 16 bits.
 */
#include "tablebuilder/table_html.h"

#include "base/colour.h"
#include "base/data_file.h"
#include "base/html_text.h"
#include "base/language_table.h"
#include "base/leading_number.h"
#include "base/text.h"
#include "tablebuilder/column_layout.h"

#include <cmath>
#include <limits>

namespace tablebuilder {

namespace {

constexpr const char* LineBreak = "\r\n";

constexpr int RightText = 166;   // "Droite", which writes left
constexpr int CentreText = 167;
constexpr int PictureText = 531;
constexpr int NoText = 534;

// A text as an attribute value of the table's HTML.
std::string attribute(const base::Text& text)
{
    return base::htmlValue(text.bytes());
}

// Trims before converting, and makes no check that the text is a number: a width typed as " 50% "
// reaches the attribute conversion as "50%".
std::string value(const base::Text& typed)
{
    return attribute(base::trimBlanks(typed));
}

std::string hex(std::int32_t colour)
{
    return base::colorToHex(colour);
}

// The row tag, the cell opening and the picture attribute of a title row.
struct TitleForm {
    const char* rowTag;
    const char* cellOpening;
    const char* pictureAttribute;
};

// Needs columns from 1 to 4, as the count less one is the index. Each pictureAttribute ends inside
// an open quote, which the caller closes after the picture name. The two sets differ only in the
// two-column row tag and in the blanks around one equals sign.
TitleForm titleForm(int columns, bool top)
{
    static constexpr TitleForm topForms[4] = {
        { "<tr>", "<td valign=top height=", " background='" },
        { "<tr valign=top>", "<td valign=top colspan=2 height=", " background='" },
        { "<tr valign=top>", "<td valign=top colspan=3 height=", " background = '" },
        { "<tr valign=top>", "<td valign=top colspan=4 height=", " background='" },
    };
    static constexpr TitleForm repeatedForms[4] = {
        { "<tr>", "<td valign=top height=", " background='" },
        { "<tr>", "<td valign=top colspan=2 height=", " background='" },
        { "<tr valign=top>", "<td valign=top colspan=3 height=", " background='" },
        { "<tr valign=top>", "<td valign=top colspan=4 height=", " background='" },
    };
    return (top ? topForms : repeatedForms)[columns - 1];
}

}

int TableHtmlGenerator::rowCount(const base::Text& text)
{
    // nearbyint follows the current rounding mode, by default halves to even: 2.5 gives 2 and 3.5
    // gives 4.
    const double read = std::nearbyint(base::leadingNumber(text));
    // The range test stands before the cast, so a number that does not fit leaves the member
    // alone: "12" and then "40000" gives 12 both times. The member keeps the value as read and
    // only the result is raised to 1, so "-3" and then "40000" gives 1 twice.
    if (read >= std::numeric_limits<std::int16_t>::min() && read <= std::numeric_limits<std::int16_t>::max())
        m_lastRowCount = static_cast<std::int16_t>(read);
    return m_lastRowCount < 1 ? 1 : m_lastRowCount;
}

bool TableHtmlGenerator::meansPicture(const base::Text& kind) const
{
    return kind == base::TextView(m_texts.text(PictureText));
}

std::string TableHtmlGenerator::table(const TableSettings& s)
{
    const int rows = rowCount(s.rows);
    // A text that matches neither entry ends up as "right".
    const char* alignment = s.alignment == base::TextView(m_texts.text(CentreText)) ? "center"
        : s.alignment == base::TextView(m_texts.text(RightText))                    ? "left"
                                                                                    : "right";
    std::array<std::string, 4> widths;
    for (std::size_t k = 0; k < 4; ++k) {
        // A width is a percentage unless it is a lone star: "25" becomes "25%", while " * " is
        // trimmed and gets no percent sign.
        const base::Text typed = base::trimBlanks(s.columnWidths[k]);
        widths[k] = attribute(typed) + (typed == "*" ? "" : "%");
    }
    // This count must be 1 to 4, since it also picks the title switch and the title row form
    // below.
    const int columns = columnPreset(s.layout).columns;
    // Only the switch belonging to the current column count matters; whatever differs from the
    // no-title text turns the top title on.
    const bool topTitle = base::trimBlanks(s.titleSwitches[static_cast<std::size_t>(columns - 1)]) != base::TextView(m_texts.text(NoTitleText));
    const bool repeatedTitle = s.repeatTitle != base::TextView(m_texts.text(NoText));

    std::string html = std::string("<table align=") + alignment + " border=" + value(s.border)
        + " bordercolor=#" + hex(s.borderColour) + " cellspacing=" + value(s.spacing)
        + " cellpadding=" + value(s.padding) + " width=" + value(s.width) + " height=" + value(s.height);
    // The tag is still open here, so each branch must supply the closing bracket. A picture kind
    // without a picture name writes neither colour nor background.
    if (!meansPicture(s.tableKind))
        html += " bgcolor=#" + hex(s.tableColour) + ">";
    else if (!s.pictures[0].empty())
        html += " background='" + attribute(s.pictures[0]) + "'>";
    else
        html += ">";
    html += LineBreak;

    // Appends to html directly, so the place of the call decides where the row lands. The flag
    // changes only the markup form; colour, picture and height are the same for both kinds of
    // title.
    auto titleRow = [&](bool top) {
        const TitleForm form = titleForm(columns, top);
        std::string ending;
        if (!meansPicture(s.titleKind))
            ending = " bgcolor=#" + hex(s.titleColour) + " valign=top>";
        else if (!s.pictures[5].empty())
            ending = form.pictureAttribute + attribute(s.pictures[5]) + "' valign=top>";
        else
            ending = " valign=top>";
        html += std::string(form.rowTag) + LineBreak;
        html += form.cellOpening + value(s.titleHeight) + ending + LineBreak;
        html += std::string("</td>") + LineBreak + "</tr>" + LineBreak;
    };

    // The two title options are independent: with both on, two body rows come out as title, title,
    // row, title, row.
    if (topTitle)
        titleRow(true);
    for (int row = 0; row < rows; ++row) {
        if (repeatedTitle)
            titleRow(false);
        html += std::string("<tr>") + LineBreak;
        for (int k = 0; k < columns; ++k) {
            const auto column = static_cast<std::size_t>(k);
            // A single column carries no width of its own, so the first column width has no effect
            // in that layout.
            std::string cell = columns == 1 ? "<td height=" + value(s.rowHeight)
                                            : "<td width=" + widths[column] + " height=" + value(s.rowHeight);
            // Entry 0 is the table's own picture, so column k, counted from 0, takes entry k + 1.
            const base::Text& picture = s.pictures[column + 1];
            if (!meansPicture(s.columnKinds[column]))
                cell += std::string(columns == 2 && k == 0 ? " bgcolor =#" : " bgcolor=#") + hex(s.cellColours[column]) + " valign=top>";
            else if (!picture.empty())
                cell += " background='" + attribute(picture) + "' valign=top>";
            else
                cell += " valign=top>";
            html += cell + LineBreak + "</td>" + LineBreak;
        }
        html += std::string("</tr>") + LineBreak;
    }
    html += std::string("</table>") + LineBreak;
    return html;
}

// A text from table() already ends with a line break, so the one added here leaves an empty line
// before the closing body tag.
std::string TableHtmlGenerator::page(const std::string& table)
{
    return std::string("<html><head><title>Test tableau</title></head><body leftMargin=0 topMargin=0 rightmargin=0 bottommargin=0>")
        + LineBreak + table + LineBreak + "</body></html>";
}

bool TableHtmlGenerator::write(const std::filesystem::path& file, const std::string& text)
{
    base::DataFileWriter writer;
    writer.writeLine(text);
    return writer.commit(file);
}

}
