/*
 * Gives the compiler tests an engine memory, a keyword table and a compiler, plus helpers to spell
 * out expected bytes. compile() runs a source as a numbered block, body() cuts the header off the
 * result, and ByteList builds the list to compare it with. The memory lives as long as the
 * fixture, so variables and installed procedures carry over from one compile to the next.
 */
#pragma once

#include "base/keyword_table.h"
#include "kiv/compiler/compiler.h"
#include "kiv/engine/bytecode.h"
#include "kiv/engine/memory_blocks.h"

#include <cstring>
#include <string>
#include <vector>

namespace kiv::test {

using Bytes = std::vector<std::uint8_t>;

// Bytes is only an alias of std::vector, so argument-dependent lookup does not search kiv::test;
// callers need the using directive.
inline Bytes operator+(Bytes a, const Bytes& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

inline Bytes doubleBytes(double value)
{
    Bytes bytes(8);
    std::memcpy(bytes.data(), &value, 8);
    return bytes;
}

// Builds byte lists from numbers and embedded doubles and texts.
struct ByteList {
    Bytes bytes;
    ByteList& operator<<(int byte)
    {
        bytes.push_back(static_cast<std::uint8_t>(byte));
        return *this;
    }
    ByteList& number(double value)
    {
        bytes.push_back(operand::Number);
        const Bytes b = doubleBytes(value);
        bytes.insert(bytes.end(), b.begin(), b.end());
        return *this;
    }
    // Adds bare characters; the caller supplies the F6 in front and the closing 0.
    ByteList& text(std::string_view text)
    {
        bytes.insert(bytes.end(), text.begin(), text.end());
        return *this;
    }
};

struct CompilerFixture {
    EngineMemory memory;
    base::KeywordTable keywords;
    // Has to stay below memory and keywords: members are built in declaration order.
    Compiler compiler { memory, keywords };

    CompilerFixture()
    {
        memory.CodeAreaUsedEnd = CodeAreaBase;
        memory.CodeAreaLimit = CodeAreaBase + CodeAreaSize;
    }

    CompileResult compile(std::string source, int block = 1)
    {
        return compiler.compileProcedure(base::TextView(source), block * 10, 0);
    }

    // The compiled procedure in the compile buffer after its header, end byte
    // included; empty when the compile failed.
    Bytes body(std::string source)
    {
        const CompileResult result = compile(std::move(source));
        if (!result.ok())
            return {};
        const std::uint8_t* start = memory.blocks.data(CompileBufferAddr, result.size);
        return Bytes(start + header::Size, start + result.size);
    }

    int variable(const std::string& name)
    {
        for (int n = 1; n <= 254; ++n) {
            if (memory.VariableNames[n] == name)
                return n;
        }
        // 0 means not found, since numbers start at 1.
        return 0;
    }
};

}
