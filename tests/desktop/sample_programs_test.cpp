/*
 * Keeps the shipped program files in step with the sample texts. Each file is read, its blocks are
 * turned back into keyword names and compared with the source text, and then the blocks as stored
 * are compiled.
 */
#include "kiv/compiler/program.h"
#include "kiv/engine/engine.h"
#include "desktop/source_install.h"

#include "sample_programs.h"

#include "base/keyword_table.h"
#include "kiv/compiler/keyword_tokens.h"

#include <gtest/gtest.h>

namespace {

TEST(SamplePrograms, ShippedFilesHoldTheSamplesAndCompile)
{
    const base::KeywordTable keywords;
    for (const auto& sample : pictures::samplePrograms()) {
        const auto file = kiv::readProgramFile(Install / sample.file);
        ASSERT_TRUE(file) << sample.file << ": " << file.message;
        ASSERT_EQ(file.program.blocks.size(), sample.blocks.size()) << sample.file;
        for (std::size_t i = 0; i < sample.blocks.size(); ++i) {
            // Converted in a copy, because the compiler below is given the blocks with their
            // keyword numbers still in place.
            std::string text = file.program.blocks[i];
            kiv::keywordNumbersToNames(text, keywords);
            EXPECT_EQ(text, sample.blocks[i]) << sample.file << " block " << i + 1;
        }
        // A new engine for each sample keeps variables and labels of one program from affecting
        // how the next one compiles.
        kiv::Engine engine;
        engine.ResetScriptMemory();
        kiv::Compiler compiler(engine.memory(), keywords);
        const auto compiled = kiv::compileProgram(compiler, engine.memory(), keywords, file.program.blocks);
        EXPECT_TRUE(compiled.ok()) << sample.file << ": block " << compiled.failedBlock << " error " << compiled.compile.error
                                   << " line " << compiled.compile.errorLine;
    }
}

}
