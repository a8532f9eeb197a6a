#pragma once
// A program run beside a folder outside the install folder that holds sentinel files,
// and the checks that nothing outside was read into the install folder, changed or removed.

#include "program_run.h"
#include "support/file_bytes.h"
#include "support/folder_swapper.h"

#include <fstream>
#include <set>
#include <string>

namespace filetests {

class OutsideFolder : public ProgramRun {
protected:
    OutsideFolder()
    {
        std::filesystem::create_directories(m_outside);
        placeOutside("sentinelle.txt");
    }
    ~OutsideFolder() override
    {
        std::error_code ignored;
        std::filesystem::remove_all(m_outside, ignored);
    }

    // No file inside holds the sentinel's bytes.
    void expectNothingReadInside(const std::string& what) const
    {
        std::error_code ignored;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(m_folder, ignored)) {
            if (entry.is_regular_file() && !entry.is_symlink()) {
                EXPECT_EQ(fileBytes(entry.path()).find("SENTINELLE"), std::string::npos) << what << ": " << entry.path();
            }
        }
    }

    // A sentinel file of that name outside.
    void placeOutside(const std::string& name)
    {
        std::ofstream(m_outside / name) << "SENTINELLE\r\n";
        m_sentinels.insert(name);
    }

    // The outside folder made again with only its sentinels, after a case that changed it.
    void remakeOutside()
    {
        std::error_code ignored;
        std::filesystem::remove_all(m_outside, ignored);
        std::filesystem::create_directories(m_outside);
        for (const auto& name : m_sentinels)
            std::ofstream(m_outside / name) << "SENTINELLE\r\n";
    }

    // The outside folder as it was made: only the sentinels, unchanged.
    void expectOutsideUntouched(const std::string& what) const
    {
        std::set<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(m_outside))
            names.insert(entry.path().filename().string());
        EXPECT_EQ(names, m_sentinels) << what;
        for (const auto& name : m_sentinels)
            EXPECT_EQ(fileBytes(m_outside / name), "SENTINELLE\r\n") << what << ": " << name;
    }

    std::filesystem::path m_outside = m_folder.parent_path() / (m_folder.filename().string() + "-dehors");

private:
    std::set<std::string> m_sentinels;
};

}
