#pragma once

// What the tests of the whole desktop do as its user: programs written where the desktop lists
// them, the run window shown, the X server's pointer and keys driven through xdotool.

#include "base/keyword_table.h"
#include "kiv/compiler/keyword_tokens.h"
#include "kiv/compiler/program_file.h"
#include "runwindow/run_window.h"
#include "support/x_input.h"

#include <QApplication>
#include <QWidget>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace qaros::test {

// A program file of the blocks given, their statement names turned into numbers.
inline void writeProgram(const std::filesystem::path& file, std::vector<std::string> blocks)
{
    const base::KeywordTable keywords;
    for (std::string& block : blocks)
        kiv::keywordNamesToNumbers(block, keywords);
    std::filesystem::create_directories(file.parent_path());
    ASSERT_TRUE(kiv::writeProgramFile(file, blocks));
}

// The run window on the screen; null when none shows.
inline runwindow::RunWindow* shownRunWindow()
{
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* run = qobject_cast<runwindow::RunWindow*>(widget); run && run->isVisible())
            return run;
    return nullptr;
}

}
