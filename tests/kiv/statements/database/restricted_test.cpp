// In restricted mode a program reaches only its own package root (the options
// refused there are in the one table of every family, tests/runwindow/restricted).

#include "database_program.h"

namespace {

using RestrictedDatabase = database_program::DatabaseProgram;

const char* const SetupProgram = R"(BASEKIV(A,1,n)
BASEKIV(B,0,base,b)
BASEKIV(G,0,base,table,40,g)
BASEKIV(Q,0,base,table,son,q)
ENRBASE(A,1,base,table,cle,a)
GESBASE(A,base,r)
)";

TEST_F(RestrictedDatabase, TheProgramsOwnRootStaysOpen)
{
    run(SetupProgram, 0);
    const std::string report = run("BASEKIV(A,1,n)\nBASEKIV(G,0,base,autre,30,g)\nBASEKIV(M,base,autre,nom,m)\n"
                                   "ENRBASE(A,1,base,autre,k,a)\nENRBASE(G,base,autre,nom,k,valeur,v)\nGESBASE(A,base,r)\n",
        1);
    EXPECT_EQ(m_notices, 0);
    for (const char* line : { "n=1\n", "g=1\n", "m=1\n", "a=1\n", "v=1\n", "r=1\n" })
        EXPECT_NE(report.find(line), std::string::npos) << line << report;
}

}
