/*
 * Makes the folder tree that the ISO tests put into images, with the expected ISO path of its
 * entries, and offers helpers to read a file whole and to run an outside program. File contents
 * come from fixed texts or a seeded generator, so two trees built with the same arguments hold the
 * same bytes. In makeIsoTree a folder must be made before the files in it, since writing a file
 * creates no folder.
 */
#include "disc/iso_tree.h"

#include <array>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <vector>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace disc::testing {

namespace {

void writeFile(const std::filesystem::path& path, const std::string& bytes)
{
    std::ofstream out(path, std::ios::binary);
    out.write(bytes.data(), std::streamsize(bytes.size()));
}

// A linear congruential generator: the same size and seed give the same bytes. Unsigned arithmetic
// wraps by definition, and the byte comes from bits 16 to 23 because the lowest bits of such a
// generator repeat quickly.
std::string pseudoRandom(std::size_t size, unsigned seed)
{
    std::string bytes(size, '\0');
    unsigned state = seed * 2654435761u + 1;
    for (char& c : bytes) {
        state = state * 1103515245u + 12345u;
        c = char(state >> 16);
    }
    return bytes;
}

}

IsoTree makeIsoTree(const std::filesystem::path& root, bool withCollisions)
{
    namespace fs = std::filesystem;
    // Whatever stood at root is deleted first, so the caller must pass a folder that belongs to
    // the test.
    fs::remove_all(root);
    IsoTree tree { root, {}, {} };
    auto folder = [&](const std::string& local, const std::string& iso) {
        fs::create_directories(root / local);
        tree.folders[iso] = root / local;
    };
    auto file = [&](const std::string& local, const std::string& iso, const std::string& bytes) {
        writeFile(root / local, bytes);
        // An empty ISO path makes the file on disk but records no expectation for it.
        if (!iso.empty())
            tree.files[iso] = root / local;
    };
    folder("mes documents", "/MES_DOCU");
    folder("mes documents/2010", "/MES_DOCU/2010");
    folder("deep/one/two/three", "/DEEP/ONE/TWO/THREE");
    // create_directories made these parents along with "three", but the helper records just the
    // path it was given.
    tree.folders["/DEEP"] = root / "deep";
    tree.folders["/DEEP/ONE"] = root / "deep/one";
    tree.folders["/DEEP/ONE/TWO"] = root / "deep/one/two";
    folder("many", "/MANY");
    file("readme", "/README", "lisez-moi\r\n");
    file("Mon fichier.txt", "/MON_FICH.TXT", "bonjour");
    file("empty.dat", "/EMPTY.DAT", "");
    // 4198401 bytes are 2050 full sectors of 2048 and one byte more. With the files of exactly
    // 2048 and of 2049 bytes below, this covers both sides of a sector boundary.
    file("big.bin", "/BIG.BIN", pseudoRandom(4 * 1024 * 1024 + 4097, 7));
    file("sector.bin", "/SECTOR.BIN", pseudoRandom(2048, 3));
    file("mes documents/lettre.rtf", "/MES_DOCU/LETTRE.RTF", "{\\rtf1 lettre}");
    file("mes documents/2010/bilan annuel.doc", "/MES_DOCU/2010/BILAN_AN.DOC", pseudoRandom(2049, 5));
    file("deep/one/two/three/leaf.txt", "/DEEP/ONE/TWO/THREE/LEAF.TXT", "feuille");
    for (int group = 0; group < 10; ++group) {
        const std::string name = "group" + std::to_string(group);
        folder("many/" + name, "/MANY/GROUP" + std::to_string(group));
        for (int i = 0; i < 100; ++i) {
            char local[32];
            std::snprintf(local, sizeof local, "f%03d.txt", i);
            char iso[32];
            std::snprintf(iso, sizeof iso, "F%03d.TXT", i);
            // Sizes run from 0 to 699 bytes; number 700, the first file of group 7, comes out
            // empty. The file number is also the seed.
            file("many/" + name + "/" + local, "/MANY/GROUP" + std::to_string(group) + "/" + iso,
                pseudoRandom(std::size_t(group * 100 + i) % 700, unsigned(group * 100 + i)));
        }
    }
    if (withCollisions) {
        file("longfilename1.text", "", "un");
        file("longfilename2.text", "", "deux");
    }
    return tree;
}

// A file that cannot be opened gives an empty string, the same as an empty file.
std::string readFile(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// Needs at least the program's name in arguments. The exit code is -1 when a signal ended the
// program, and is left untouched when no pipe could be made.
std::string runProgram(const std::vector<std::string>& arguments, int* exitCode)
{
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0)
        return {};
    const pid_t child = fork();
    if (child == 0) {
        dup2(pipeEnds[1], STDOUT_FILENO);
        const int null = ::open("/dev/null", 1);
        dup2(null, STDERR_FILENO);
        close(pipeEnds[0]);
        std::vector<char*> argv;
        for (const std::string& a : arguments)
            argv.push_back(const_cast<char*>(a.c_str()));
        // execvp finds the end of the arguments by this null pointer.
        argv.push_back(nullptr);
        execvp(argv[0], argv.data());
        // Reached when execvp failed; 127 is the shell's code for a command not found.
        _exit(127);
    }
    // The parent must drop its writing end, or read would wait for ever for the end of the output.
    close(pipeEnds[1]);
    std::string output;
    std::array<char, 4096> chunk;
    ssize_t got;
    // The output is drained before waitpid: a child that fills the pipe would block, and waiting
    // for it first would hang both.
    while ((got = read(pipeEnds[0], chunk.data(), chunk.size())) > 0)
        output.append(chunk.data(), std::size_t(got));
    close(pipeEnds[0]);
    int status = 0;
    waitpid(child, &status, 0);
    if (exitCode)
        *exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return output;
}

}
