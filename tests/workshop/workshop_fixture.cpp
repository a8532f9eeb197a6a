/*
 * Builds a scratch install folder with one program and puts a workshop over a bare panel. The
 * workshop reaches the fixture through callbacks that read its members at the time of the call, so
 * a test may change the program name midway. They hold its address, so a fixture must not be
 * copied or moved.
 */
#include "workshop_fixture.h"

#include "base/file_operations.h"
#include "base/replacing_file.h"
#include "forms/control.h"
#include "support/test_output.h"

namespace workshop::test {

namespace fs = std::filesystem;

std::string readFile(const fs::path& file)
{
    std::string bytes;
    base::readWholeFile(file, bytes);
    return bytes;
}

void writeFile(const fs::path& file, const std::string& bytes)
{
    // Lets a test write straight into a group folder that does not exist yet.
    fs::create_directories(file.parent_path());
    base::writeWholeFile(file, bytes);
}

WorkshopFixture::WorkshopFixture(std::string_view name)
    : install(qaros::test::scratchFolder(name))
    , programs(install / "projets" / "jeux")
{
    base::setDeletableRoots({ install });
    writeFile(programs / "jeu.bin", "program");
    // At 15 twips to a pixel this is 19200 by 11520, the window that the layout below is given.
    panel.resize(1280, 768);
    text1 = new QPlainTextEdit(&panel);
    WorkshopHost host;
    host.installFolder = install;
    host.programName = [this] { return base::Text(programName); };
    host.themeProgramName = [this] { return base::Text(programName); };
    host.webMode = [this] { return web; };
    host.programFolder = [this] { return programs; };
    host.block.get = [this] {
        // The text box separates lines with a bare line feed, the workshop gets CRLF: "a\nb" goes
        // out as "a\r\nb".
        std::string text = qttext::fromQString(text1->toPlainText()).bytes(), crlf;
        for (const char c : text) {
            if (c == '\n')
                crlf += '\r';
            crlf += c;
        }
        return crlf;
    };
    host.block.set = [this](const std::string& text) {
        std::string plain;
        // The way back: carriage returns are dropped.
        for (const char c : text)
            if (c != '\r')
                plain += c;
        text1->setPlainText(qttext::toQString(base::TextView(plain)));
    };
    workshop = std::make_unique<Workshop>(std::move(host), &panel);
    workshop->layOut({ 12960, 620, 1380, 330 }, { 12960, 940, 4850, 1815 }, 13150, 11520);
}

}
