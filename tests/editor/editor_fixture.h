/*
 * Sets up a program editor panel on a scratch install folder, with dialogs and a runner that need
 * no person. A test queues its answers before the action; each question takes the front answer,
 * and what was shown or asked is kept for checking afterwards. The panel works on the fixture's
 * own engine, keywords and desktop folder, so tests can read its effects there.
 */
#pragma once

#include "kiv/engine/engine.h"

#include "editor/editor_dialogs.h"
#include "editor/program_editor_panel.h"
#include "editor/program_engine.h"
#include "editor/program_runner.h"

#include "base/file_operations.h"
#include "base/keyword_table.h"
#include "support/test_output.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QTest>
#include <gtest/gtest.h>

#include <deque>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace editor::test {

// Answers the editor's questions from a script and keeps its messages.
struct ScriptedDialogs : EditorDialogs {
    std::vector<std::string> messages;
    std::vector<std::string> questions; // the first button of each choice
    // True takes the first button. A question with nothing queued gets false.
    std::deque<bool> choices;
    // An entry without a value acts as a cancelled prompt, as does an empty queue.
    std::deque<std::optional<std::string>> names;
    std::deque<std::int16_t> codes;
    std::vector<std::vector<std::string>> offered; // the captions of each chooseAmong

    void showMessage(base::TextView text) override { messages.push_back(std::string(text.bytes())); }
    bool choose(base::TextView firstButton, base::TextView) override
    {
        // Recorded before the queue is looked at, so even an unanswered question shows up; an
        // empty list proves that nothing was asked through choose.
        questions.push_back(std::string(firstButton.bytes()));
        if (choices.empty())
            return false;
        const bool first = choices.front();
        choices.pop_front();
        return first;
    }
    std::int16_t chooseAmong(std::int16_t, const std::vector<base::Text>& captions) override
    {
        std::vector<std::string> shown;
        for (const base::Text& caption : captions)
            shown.push_back(caption.bytes());
        offered.push_back(shown);
        if (codes.empty())
            return 0;
        const auto code = codes.front();
        codes.pop_front();
        return code;
    }
    std::optional<base::Text> askName(base::TextView, base::TextView) override
    {
        if (names.empty())
            return std::nullopt;
        auto name = names.front();
        names.pop_front();
        if (!name)
            return std::nullopt;
        return base::Text(*name);
    }
};

// Keeps each run request and returns error, which a test may set beforehand.
struct RecordingRunner : ProgramRunner {
    std::vector<RunRequest> runs;
    int error = 0;
    int runModal(const RunRequest& request) override
    {
        runs.push_back(request);
        return error;
    }
};

// Picks an entry of a chooser as the mouse does: its list, then the entry.
inline void choose(QComboBox* chooser, const QString& name)
{
    const int index = chooser->findText(name);
    // A failed assertion leaves only this helper; the calling test goes on unless it checks for
    // fatal failures.
    ASSERT_GE(index, 0) << name.toStdString();
    chooser->showPopup();
    QAbstractItemView* list = chooser->view();
    // visualRect is in viewport coordinates, so the click goes to the viewport and not to the list
    // itself.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(list->model()->index(index, 0)).center());
    QApplication::processEvents();
}

// Member order matters: engine is built from kivEngine and keywords, so it follows them. The panel
// comes last and is destroyed first, while the objects it was given pointers to still exist.
struct EditorFixture {
    std::filesystem::path install;
    std::string desktopFolder = "projets";
    base::KeywordTable keywords;
    kiv::Engine kivEngine;
    CompilerEngine engine { kivEngine, keywords };
    ScriptedDialogs dialogs;
    RecordingRunner runner;
    std::unique_ptr<ProgramEditorPanel> panel;

    explicit EditorFixture(std::string_view name)
        : install(qaros::test::scratchFolder(name))
    {
        std::filesystem::create_directories(install / "projets");
        base::setDeletableRoots({ install });
        panel = std::make_unique<ProgramEditorPanel>(EditorContext { install, &desktopFolder, &keywords, {} }, engine, dialogs);
        panel->setRunner(&runner);
        panel->resize(1280, 760);
    }

    // Stays on projets even after the panel has switched desktopFolder to another desktop.
    std::filesystem::path programs() const { return install / "projets"; }
};

}
