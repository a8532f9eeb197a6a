#pragma once

// An install folder with a theme folder holding the program "jeu.bin", and
// the workshop over a bare editor panel whose chosen program is named here.

#include "workshop/workshop.h"

#include <QPlainTextEdit>
#include <QWidget>

#include <filesystem>
#include <memory>
#include <string>

namespace workshop::test {

std::string readFile(const std::filesystem::path& file);
void writeFile(const std::filesystem::path& file, const std::string& bytes);

struct WorkshopFixture {
    explicit WorkshopFixture(std::string_view name);

    std::filesystem::path install;
    std::filesystem::path programs;   // CurrentProgramFolder
    std::string programName = "Jeu";
    bool web = false;
    QWidget panel;
    QPlainTextEdit* text1 = nullptr;  // the editor's block text
    std::unique_ptr<Workshop> workshop;

    std::filesystem::path package() const { return programs / "jeu-rla"; }
};

}
