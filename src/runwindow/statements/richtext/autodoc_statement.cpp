#include "runwindow/statements/richtext/autodoc_statement.h"

#include "runwindow/statements/statement_host.h"
#include "forms/control.h"
#include "runwindow/statements/sheet_protocol.h"

#include "base/number_text.h"
#include "base/text.h"
#include "kiv/engine/script_path.h"
#include "richtext/rich_text_box.h"

#include <QTextEdit>

#include <filesystem>

namespace runwindow {

namespace {

// The section names of the last list built; kept from one run to the next.
std::vector<base::Text>& docSectionNames()
{
    // There is one list for the whole process, not one for each window.
    static std::vector<base::Text> names;
    return names;
}

// The viewer "Textdoc" on the window, or its hidden work box "Textdoc1"; made on first use.
richtext::RichTextBox* docBox(StatementHost& host, const char* name)
{
    // The object name set below is the key for this search: without it a new box would be made on
    // each call. The client area is the Qt parent and so owns the box.
    if (auto* box = host.clientArea()->findChild<richtext::RichTextBox*>(name, Qt::FindDirectChildrenOnly))
        return box;
    auto* box = new richtext::RichTextBox(host.clientArea());
    box->setObjectName(name);
    box->setVisible(false);
    if (std::string_view(name) == "Textdoc1")
        box->move(-30000, -30000);
    return box;
}

// "Doc.rtf" of the program's package folder, opened beneath the install folder held open.
struct DocFile {
    base::FileDescriptor file;
    std::filesystem::path name;
};

// Nothing when the folder or the file is missing.
std::optional<DocFile> docFile(const StatementIo& io)
{
    const base::Text program = kiv::trimSpaces(io.runningProgramPath());
    // The last four characters are dropped as the extension: "tools/demo.abc" leads to
    // "tools/demo-rla/Doc.rtf". A shorter path has nothing to drop, and the subtraction would wrap
    // round.
    if (program.size() < 4)
        return std::nullopt;
    // A restore of the resources writes the names in lower case: the path rule finds any case.
    DocFile doc;
    doc.name = io.filePath(program.substr(0, program.size() - 4) + "-rla/Doc.rtf");
    doc.file = doc.name.empty() ? base::FileDescriptor() : io.openFoundFile(doc.name);
    if (!kiv::scriptFileExists(doc.file, "Doc.rtf"))
        return std::nullopt;
    return doc;
}

// 1-based position of needle in the lower-cased text from position `from` on; 0 when none.
std::size_t findFrom(const base::Text& lowered, base::TextView needle, std::size_t from)
{
    // A start of 0 or 1 both mean the first character. In "x[doc]a:" the marker is at offset 1, so
    // the result is 2, which leaves 0 free to mean not found.
    const std::size_t at = lowered.find(needle, from > 0 ? from - 1 : 0);
    return at == base::Text::npos ? 0 : at + 1;
}

struct AutodocStatement {
    StatementIo& io;
    StatementHost& host;

    richtext::RichTextBox* viewer() { return docBox(host, "Textdoc"); }

    void resetViewer()
    {
        richtext::RichTextBox* box = viewer();
        if (box->isShownFlag())
            box->editor()->setFocus(Qt::OtherFocusReason);
        // The text is emptied before the format is set, so the plain Arial 9 format applies to
        // what is inserted next into an empty document.
        box->setText({});
        QTextCharFormat format;
        format.setFontFamilies({ QStringLiteral("Arial") });
        format.setFontPointSize(9);
        format.setFontWeight(QFont::Normal);
        format.setFontItalic(false);
        format.setFontUnderline(false);
        format.setForeground(Qt::black);
        box->editor()->setCurrentCharFormat(format);
    }

    void buildList()
    {
        std::vector<base::Text>& names = docSectionNames();
        names.clear();
        const auto file = docFile(io);
        if (!file) {
            io.storeNumber(0);
            return;
        }
        richtext::RichTextBox* work = docBox(host, "Textdoc1");
        work->loadFile(file->file, file->name);
        const base::Text text = base::lowerCase(work->text());
        // Moves from marker to marker; p = j + 1 steps past the one just handled, so the loop
        // ends. For "[doc]intro: x" j is 1 and c is 11, and the cut starts at offset 5 with length
        // 5, giving "intro". The marker holds no colon, so c is at least j + 5 and the length
        // cannot go below zero. Names are in lower case because the searched text is.
        for (std::size_t p = 1, j; (j = findFrom(text, "[doc]", p)) != 0; p = j + 1) {
            const std::size_t c = findFrom(text, ":", j);
            if (c != 0)
                names.push_back(kiv::trimSpaces(text.substr(j + 4, c - 1 - (j + 4))));
        }
        io.storeNumber(static_cast<double>(names.size()));
    }

    void showSection(const base::Text& name)
    {
        const auto file = docFile(io);
        if (!file)
            return;
        // Done only once the file is open, so a missing file leaves the viewer showing what it
        // had.
        resetViewer();
        richtext::RichTextBox* work = docBox(host, "Textdoc1");
        work->loadFile(file->file, file->name);
        // Offsets found in this lowered copy are used to select in the box's own text, so lowering
        // must not change the positions.
        const base::Text text = base::lowerCase(work->text());
        // Matches the beginning of a title and takes the first hit: "in" would find "[doc]intro".
        // An empty name finds the first marker.
        const std::size_t d = findFrom(text, "[doc]" + base::lowerCase(name), 1);
        if (d == 0) {
            viewer()->setRtf(std::string());
        } else {
            // d counts from 1, so d + 4 is the zero-based offset just after the five-character
            // marker. In "[doc]a:xy[doc]b:" d is 1, start is 5 and e is 10, so the length is 4 and
            // covers "a:xy". The last section runs to the end of the text.
            const std::size_t start = d + 4;
            const std::size_t e = findFrom(text, "[doc]", start);
            const std::size_t length = e != 0 ? e - start - 1 : text.size() - start;
            work->select(static_cast<int>(start), static_cast<int>(length));
            viewer()->setRtf(work->selectedRtf());
        }
        refresh(viewer());
        // The work box is only a loading place, so the document is not kept in it after the copy.
        work->setText({});
    }

    void run(char option)
    {
        switch (option) {
        case 'A':
            if (const auto a = io.numbers(4, true)) {
                richtext::RichTextBox* box = viewer();
                for (int i = 0; i < 4; ++i)
                    setProperty(box, std::array { "Left", "Top", "Width", "Height" }[i], (*a)[i]);
            }
            return;
        case 'B': storePlace(io, host, Layer::Fixed, viewer()); return;
        case 'C':
            if (const auto v = io.number())
                setProperty(viewer(), "Visible", kiv::ClampValue(truncated(*v), 0, 1) == 1);
            return;
        case 'D': io.storeNumber(viewer()->isShownFlag() ? 1 : 0); return;
        case 'E':
            if (const auto v = io.number())
                zOrder(viewer(), kiv::wholeInRange(truncated(*v), 0, 1));
            return;
        case 'F':
            // With the list emptied, H answers 0 and J shows nothing until G runs again.
            docSectionNames().clear();
            resetViewer();
            return;
        case 'G': buildList(); return;
        case 'H': io.storeNumber(static_cast<double>(docSectionNames().size())); return;
        case 'I':
            if (const auto k = io.number()) {
                // Numbers count from 1 and stop at 255, and one past the end of the list gives an
                // empty text. A section beyond the 255th can be shown only by name, through K.
                const auto index = static_cast<std::size_t>(kiv::wholeInRange(truncated(*k), 1, 255));
                const std::vector<base::Text>& names = docSectionNames();
                io.storeText(index <= names.size() ? names[index - 1] : base::Text());
            }
            return;
        case 'J':
            if (const auto k = io.number()) {
                const auto index = static_cast<std::size_t>(kiv::wholeInRange(truncated(*k), 1, 255));
                // A number past the end of the list leaves the viewer as it is.
                if (index <= docSectionNames().size())
                    showSection(docSectionNames()[index - 1]);
            }
            return;
        case 'K':
            if (const auto name = io.text())
                showSection(kiv::trimSpaces(*name));
            return;
        case 'L':
            if (const auto colour = io.number())
                setProperty(viewer(), "BackColor", toInt32(truncated(*colour)));
            return;
        case 'M': io.storeText(viewer()->text()); return;
        default: return;
        }
    }
};

}

void execAutodoc(StatementIo& io, StatementHost& host)
{
    AutodocStatement statement { io, host };
    statement.run(io.option());
}

}
