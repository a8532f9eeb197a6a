// EXECUTE: a command that cannot be given a pipe answers text 80, one that
// cannot be started answers an empty text.

#include "program_run.h"

#include "support/descriptors_used_up.h"

#include <optional>

namespace {

using filetests::ProgramRun;

class Execute : public ProgramRun { };

TEST_F(Execute, NoPipeGivesText80AndNoStartAnEmptyText)
{
    std::optional<qaros::test::DescriptorsUsedUp> usedUp;
    beforeRun = [&usedUp](kiv::Engine&) { usedUp.emplace(); };
    const std::string noPipe = run("o$(X,)\nEXECUTE(A,0,0,printf abc,o$)\n");
    usedUp.reset();
    EXPECT_TRUE(holds(noPipe, "o$=texte 80")) << noPipe;

    beforeRun = nullptr;
    const std::string noStart = run("o$(X,)\nEXECUTE(A,0,0,commande-qui-nexiste-pas,o$)\nEXECUTE(A,0,0,printf abc,p$)\n");
    EXPECT_TRUE(holds(noStart, "o$=")) << noStart;
    EXPECT_TRUE(holds(noStart, "p$=abc")) << noStart;
}

}
