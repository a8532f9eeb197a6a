// In restricted mode every option that writes a file, runs a program, reaches
// the network or changes the system stops the run before it reads an operand,
// and leaves the install folder as it was; the options that only read go on.

#include "program_run.h"

#include <fstream>

namespace {

using filetests::ProgramRun;

class Restricted : public ProgramRun {
protected:
    // Every file and folder below the install folder with the size of each file.
    std::string tree() const
    {
        std::string listing;
        std::vector<std::string> lines;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(m_folder)) {
            std::error_code ignored;
            lines.push_back(entry.path().lexically_relative(m_folder).string() + " "
                + (entry.is_regular_file() ? std::to_string(entry.file_size(ignored)) : "folder"));
        }
        std::sort(lines.begin(), lines.end());
        for (const auto& line : lines)
            listing += line + "\n";
        return listing;
    }
};

TEST_F(Restricted, RefusedOptionsStopTheRunAndChangeNothing)
{
    run("OUVRE(A,1,0,old.txt,r)\nSTOCKE(A,1,ancien)\nFERME(A,1)\nGFICHIER(D,dossier)\nRLA(A)\nESCRIPT(D,0,1,page)\n"
        "RLC(C,images)\nMEMOIRE(B,0,16,b)\n");
    const std::string before = tree();
    ASSERT_NE(before.find("jeu-rla/www/code1.php"), std::string::npos) << before;
    const char* const refused[] = {
        "MICROBASE(M,0,0,base,x)", "MICROBASE(N,0,1,0,base,x)", "MICROBASE(U,0,texte,x$)",
        "MEMOIRE(J,0,1,banque.bin)",
        "RFICHIER(E,old.txt,0)", "RFICHIER(O,old.txt)",
        "GFICHIER(B,old.txt,neuf.txt,x)", "GFICHIER(C,old.txt,copie.txt,x)", "GFICHIER(D,autre)",
        "GFICHIER(E,dossier,x)", "GFICHIER(G,old.txt,neuf.txt,x)", "GFICHIER(H,old.txt,copie.txt,x)",
        "GFICHIER(I,old.txt,neuf.txt,x)", "GFICHIER(J,old.txt,x)", "GFICHIER(K,.,dossier,txt,x)",
        "GFICHIER(L,.,txt,x)", "GFICHIER(M,.,n,txt,x)", "GFICHIER(N,.,dossier,txt,x)",
        "GFICHIER(O,old.txt,old.txt,x)", "GFICHIER(P,old.txt,old.txt,x)",
        "SYSTEME(A,x$,y$,z$)", "SYSTEME(D,x$)", "SYSTEME(F)", "SYSTEME(H,1,x$)", "SYSTEME(I,0)", "SYSTEME(J,x$)",
        "INFOSKIV(C,x)", "INFOSKIV(E)", "INFOSKIV(J,1)", "INFOSKIV(J,0)",
        "RLC(A,x$)", "RLC(C,autre)", "RLC(D,images)", "RLC(E,images)", "RLC(F,0,images,x)",
        "RLA(A)", "RLA(B)", "RLA(D,0,x)", "RLA(D,1,x)", "RLA(G,x)", "RLA(H,http://localhost/x.bin,x)",
        "DSCRIPT(A,0,2,0,x)\n#\ntexte\n#",
        "ESCRIPT(A,0,1,x)", "ESCRIPT(B,0,1)", "ESCRIPT(C,0,1,x$)", "ESCRIPT(D,0,1,autre)", "ESCRIPT(E,0,1,x$)",
        "EXECUTE(A,0,0,touch cree.txt,x$)", "COMPRESSER(C,dossier,paquet.zim,x)", "CRYPTER(A,old.txt,chiffre.txt,cle,x)",
    };
    for (const char* statement : refused) {
        host.notices = 0;
        const std::string report = run(std::string("x$(X,)\ny$(X,)\nz$(X,)\n") + statement + "\napres=1\n", 1);
        EXPECT_TRUE(holds(report, "apres=0")) << statement << "\n" << report;
        EXPECT_EQ(host.notices, 1) << statement;
        EXPECT_EQ(m_engine->StopFlag, 1) << statement;
        EXPECT_TRUE(host.sessionEnds.empty()) << statement;
        EXPECT_EQ(tree(), before) << statement;
    }
}

TEST_F(Restricted, OptionsThatOnlyReadRun)
{
    run("OUVRE(A,1,0,old.txt,r)\nSTOCKE(A,1,ancien)\nFERME(A,1)\nMICROBASE(C,1)\nMICROBASE(G,1,0,2)\nMICROBASE(M,0,0,base,m)\n"
        "MEMOIRE(B,0,16,b)\nMEMOIRE(J,0,1,banque.bin)\nRLC(C,images)\n");
    const std::string report = run("t$(X,)\ns$(X,)\ne$(X,)\nx$(X,)\nu$(X,)\n"
                                   "MICROBASE(M,1,0,base,m)\nMICROBASE(F,1,0,f)\nMICROBASE(U,1,,u$)\nMEMOIRE(J,3,0,banque.bin)\nMEMOIRE(C,3,c)\n"
                                   "RFICHIER(A,old.txt,a)\nGFICHIER(A,jeu-rla,g)\nGFICHIER(F,old.txt,h)\nSYSTEME(B,mem)\nSYSTEME(E,s$)\n"
                                   "RLC(B,images,rb)\nRLC(G,images,rg)\nRLA(C,t$)\nRLA(E,0,re)\nRLA(F,rf)\n"
                                   "DSCRIPT(B,0,x$)\n#\nbrut\n#\nESCRIPT(F,txt)\nESCRIPT(G,e$)\nINFOSKIV(F,restreint)\napres=1\n",
        1);
    EXPECT_EQ(host.notices, 0) << report;
    for (const char* line : { "m=1", "f=2", "c=16", "a=8", "h=1", "rb=1", "rg=1", "re=0", "rf=0", "x$=brut\r", "e$=.txt", "restreint=1", "apres=1" })
        EXPECT_TRUE(holds(report, line)) << line << "\n" << report;
}

}
