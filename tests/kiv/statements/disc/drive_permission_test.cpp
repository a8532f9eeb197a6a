// An optical drive the user may not open, as /dev/sr0 is for a user outside the "cdrom" group:
// the statements answer as for a drive that does not respond. The stand-in drive is a block
// node of root's, mode 0600, that the as_user test makes in the folder QAROS_TEST_DRIVE_NODES
// ("block/sr0" as the kernel lists drives, "dev/sr0" the node), so these run as that user only.

#include "program_run.h"

#include "disc/sg_io_bus.h"
#include "disc/transport.h"

#include <cstdlib>

#include <unistd.h>

namespace {

namespace fs = std::filesystem;

class DrivePermission : public filetests::ProgramRun {
protected:
    void SetUp() override
    {
        if (geteuid() == 0)
            GTEST_SKIP() << "root opens every drive";
        const char* nodes = std::getenv("QAROS_TEST_DRIVE_NODES");
        if (!nodes || !*nodes)
            GTEST_SKIP() << "the as_user test makes the stand-in drive";
        m_nodes = nodes;
        disc::DriveTransport().setBus(std::make_unique<disc::SgIoBus>(m_nodes / "block", m_nodes / "dev"));
    }
    void TearDown() override { disc::DriveTransport().setBus(std::make_unique<disc::SgIoBus>()); }

    fs::path m_nodes;
};

TEST_F(DrivePermission, ADriveTheUserCannotOpenIsListedButAnswersNothing)
{
    const std::string drive = (m_nodes / "dev" / "sr0").string();
    ASSERT_NE(access(drive.c_str(), R_OK), 0) << "the user may not open the stand-in drive";
    const std::string report = run("l$(X,)\nv$(X,)\nm$(X,)\nCDARCHIVE(A,n)\nCDARCHIVE(B,0,l$,v$,p$,r$)\nCDARCHIVE(C," + drive
        + ",c)\nCDARCHIVE(D," + drive + ",0,d)\nCDARCHIVE(G," + drive + ",m$,m)\nCDARCHIVE(H," + drive + ",h)\napres=1\n");
    for (const std::string& line : std::initializer_list<std::string> { "n=1", "l$=" + drive, "v$=", "c=0", "d=1", "m$=", "m=0", "h=0", "apres=1" })
        EXPECT_TRUE(holds(report, line)) << line << "\n" << report;
    EXPECT_EQ(m_engine->ScriptError, 0);
}

}
