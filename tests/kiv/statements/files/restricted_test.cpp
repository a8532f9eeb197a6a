// In restricted mode the options that only read go on (the refused options are
// in the one table of every family, tests/runwindow/restricted).

#include "program_run.h"

namespace {

using filetests::ProgramRun;
using Restricted = ProgramRun;

// Two runs share one install folder: the first, unrestricted, writes the files that the second,
// restricted, reads back. Each run builds a new engine, so only what is on disk carries over.
TEST_F(Restricted, OptionsThatOnlyReadRun)
{
    run("OUVRE(A,1,0,old.txt,r)\nSTOCKE(A,1,ancien)\nFERME(A,1)\nMICROBASE(C,1)\nMICROBASE(G,1,0,2)\nMICROBASE(M,0,0,base,m)\n"
        "MEMOIRE(B,0,16,b)\nMEMOIRE(J,0,1,banque.bin)\nRLC(C,images)\n");
    // A refused option would end the run before its last statement, so apres=1 in the report shows
    // that the run got past all the options listed here.
    const std::string report = run("t$(X,)\ns$(X,)\ne$(X,)\nx$(X,)\nu$(X,)\n"
                                   "MICROBASE(M,1,0,base,m)\nMICROBASE(F,1,0,f)\nMICROBASE(U,1,,u$)\nMEMOIRE(J,3,0,banque.bin)\nMEMOIRE(C,3,c)\n"
                                   "RFICHIER(A,old.txt,a)\nGFICHIER(A,jeu-rla,g)\nGFICHIER(F,old.txt,h)\nSYSTEME(B,mem)\nSYSTEME(E,s$)\n"
                                   "RLC(B,images,rb)\nRLC(G,images,rg)\nRLA(C,t$)\nRLA(E,0,re)\nRLA(F,rf)\n"
                                   "DSCRIPT(B,0,x$)\n#\nbrut\n#\nESCRIPT(F,txt)\nESCRIPT(G,e$)\nINFOSKIV(F,restreint)\napres=1\n",
        1);
    EXPECT_EQ(host.notices, 0) << report;
    // c=16 repeats the 16 given to MEMOIRE(B) in the first run.
    for (const char* line : { "m=1", "f=2", "c=16", "a=8", "h=1", "rb=1", "rg=1", "re=0", "rf=0", "x$=brut\r", "e$=.txt", "restreint=1", "apres=1" })
        EXPECT_TRUE(holds(report, line)) << line << "\n" << report;
}

}
