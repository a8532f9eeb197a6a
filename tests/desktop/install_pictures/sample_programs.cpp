/*
 * Holds the sample programs as source text and pairs them with the paths they ship under. A
 * program is a list of blocks, and sampleBlock joins the lines of a block into one string. The
 * generator and the tests read the same list through samplePrograms, so after a change here the
 * program files must be generated again or the comparison with the shipped ones fails.
 */
#include "sample_programs.h"

namespace pictures {

// The last line gets its line ending too: "a" and "b" become "a\r\nb\r\n", and an empty list gives
// an empty string.
std::string sampleBlock(const std::vector<std::string>& lines)
{
    std::string text;
    for (const auto& line : lines)
        text += line + "\r\n";
    return text;
}

namespace {

// The variable n and label 3 tie the two blocks together, so a renumbered label must change in
// both.
const std::vector<std::string> Bonjour = {
    sampleBlock({
        "!\t---",
        "!\tBonjour",
        "!\t---",
        "BLOC(1)",
        "\tPAGE(A,480,260)",
        "\tPAGE(D,Bonjour)",
        "\tn=0",
        "\tLABEL(A,1,20,20,440,40,Arial,18,Bonjour de Kiv,2,0,0,16744448,16777215,0,0)",
        "\tLABEL(A,2,20,76,440,24,Arial,10,Un programme de la banque du bureau,2,0,0,15592941,0,0,0)",
        "\tCOMMANDE(A,1,170,120,140,32,0,12632256,16777215,Arial,0,255,10,Compter,20,1)",
        "\tLABEL(A,3,20,180,440,30,Arial,14,0,2,0,0,15592941,8404992,0,0)",
        "TERMINE(B)",
    }),
    sampleBlock({
        "!\t---",
        "!\tCompter",
        "!\t---",
        "n=n+1",
        "LABEL(F,3,n)",
        "TERMINE(B)",
    }),
};

const std::vector<std::string> Compteur = {
    sampleBlock({
        "!\t---",
        "!\tCompteur",
        "!\t---",
        "BLOC(1)",
        "\tPAGE(A,380,200)",
        "\tPAGE(D,Compteur)",
        "\tc=0",
        "\tLABEL(A,1,20,20,340,44,Arial,22,0,2,0,1,16777215,8404992,0,0)",
        "\tCOMMANDE(A,1,20,100,160,32,0,12632256,16777215,Arial,0,255,10,Un de plus,20,1)",
        "\tCOMMANDE(A,2,200,100,160,32,0,12632256,16777215,Arial,0,255,10,Remettre a zero,30,1)",
        "TERMINE(B)",
    }),
    sampleBlock({
        "!\t---",
        "!\tPlus",
        "!\t---",
        "c=c+1",
        "LABEL(F,1,c)",
        "TERMINE(B)",
    }),
    sampleBlock({
        "!\t---",
        "!\tZero",
        "!\t---",
        "c=0",
        "LABEL(F,1,c)",
        "TERMINE(B)",
    }),
};

// For k = 0 the loop body gives label 1, offset 14 and the value 7; for k = 1 it gives label 2,
// offset 42 and 14.
const std::vector<std::string> Table = {
    sampleBlock({
        "!\t---",
        "!\tTable de sept",
        "!\t---",
        "BLOC(1)",
        "\tPAGE(A,300,340)",
        "\tPAGE(D,Table de 7)",
        "\tREPETE(I,10)",
        "\t\tREPETE(A,k)",
        "\t\tn=k+1",
        "\t\tLABEL(A,n,20,k*28+14,260,24,Arial,11,0,2,0,0,16777215,0,0,0)",
        "\t\tLABEL(F,n,n*7)",
        "\tREPETE(B)",
        "TERMINE(B)",
    }),
};

}

const std::vector<SampleProgram>& samplePrograms()
{
    // Built on the first call and kept until the program ends, so returned references stay valid.
    // The screens test compiles the first two blocks of the front entry, which must therefore have
    // at least two.
    static const std::vector<SampleProgram> programs = {
        { "projets/Bank-A/bonjour.bin", Bonjour },
        { "projets/Bank-F/bonjour.bin", Bonjour },
        { "projets/Bank-G/compteur.bin", Compteur },
        { "projets/Bank-E/table de sept.bin", Table },
        { "projets/compteur.bin", Compteur },
    };
    return programs;
}

}
