/*
 * Keeps a table of links to procedures, each a text of fields split by "|": key, argument, flag,
 * then pairs that name parameters. LIAISON's option letter chooses what happens to one link. While
 * its flag is 1, a link can pass parameters to its procedure and call it, and a later statement
 * can fetch them back. The links stay text in the table and are taken apart anew at each use, so
 * an edit counts from the next use on.
 */
#include "kiv/statements/links/liaison.h"

#include "base/number_text.h"
#include "base/opcodes.h"
#include "kiv/engine/engine.h"
#include "kiv/statements/flow/flow_statements.h"
#include "kiv/statements/shared/descriptor.h"
#include "kiv/statements/shared/operand_reader.h"

#include <array>
#include <memory>
#include <string>

namespace kiv {

namespace {

using LinkTable = std::array<base::Text, 65>;

// The text 20|5|1|0|3 has key 20, argument 5, flag 1 and one parameter pair: kind 0, a number, in
// local 3.
struct Link {
    std::vector<base::Text> fields; // with the empty part after the final "|"
    int key = 0;
    int argument = 0;
    int flag = 0;
};

std::optional<Link> readLink(base::Text text)
{
    text = trimSpaces(text);
    if (text.empty())
        return std::nullopt;
    Link link;
    link.fields = SplitDescriptor(text);
    // Fields that the text lacks count as 0, so a link without a third field has its flag off.
    const auto field = [&](std::size_t i) { return i < link.fields.size() ? descriptorInteger(link.fields[i]) : 0; };
    link.key = field(0);
    link.argument = field(1);
    link.flag = field(2);
    return link;
}

// Copies the parameters between the running procedure and the link's;
// false when either is not installed.
void copyParameters(Engine& engine, const Link& link, bool toLinked, bool numbers, bool texts)
{
    const Address own = engine.procedureAddress(engine.CurrentProcKey);
    const Address linked = engine.procedureAddress(link.key);
    if (own == 0 || linked == 0)
        return;
    // The texts of a procedure lie in ten slots found from its key rounded down to a ten: key 20
    // has slots 265 to 274.
    const int ownTexts = engine.CurrentProcKey / 10 * 10 + 245;
    const int linkedTexts = link.key / 10 * 10 + 245;
    MemoryBlocks& blocks = engine.blocks();
    // Pairs start at field 3, kind first, then number. The bound leaves out the empty last field,
    // so it is not taken for half a pair.
    for (std::size_t p = 3; p + 2 < link.fields.size(); p += 2) {
        const int n = descriptorInteger(link.fields[p + 1]);
        if (n < 0 || n > 9)
            continue;
        if (link.fields[p] == "0" && numbers) {
            // The same number n is used on both sides; toLinked only decides which procedure is
            // the source.
            const Address from = (toLinked ? own : linked) + header::LocalsOffset + 8 * n;
            const Address to = (toLinked ? linked : own) + header::LocalsOffset + 8 * n;
            blocks.pokeDouble(to, blocks.peekDouble(from));
        } else if (link.fields[p] == "1" && texts) {
            engine.storeText((toLinked ? linkedTexts : ownTexts) + n, base::TextView(engine.StringSlots[(toLinked ? ownTexts : linkedTexts) + n]));
        }
    }
}

// Key, argument, flag and the empty last field make 4, so more than 4 means that something follows
// the flag.
bool hasParameters(const Link& link) { return link.fields.size() > 4; }

void call(Engine& engine, const base::Text& text)
{
    const auto link = readLink(text);
    if (!link || link->flag != 1)
        return;
    if (hasParameters(*link)) {
        // With parameters, a procedure that is not installed makes the call do nothing; without
        // them, callProcedure looks the key up and sets the error.
        if (engine.procedureAddress(engine.CurrentProcKey) == 0 || engine.procedureAddress(link->key) == 0)
            return;
        copyParameters(engine, *link, true, true, true);
    }
    // This comes after the copy, so the argument replaces a number parameter 0, which lies in L0
    // too. The casts make it a signed 16-bit value: 65535 arrives as -1.
    callProcedure(engine, link->key, static_cast<std::int16_t>(static_cast<std::uint16_t>(link->argument)));
}

// The first three fields are exchanged as one piece: 20|5|1|0|3 with flag 0 becomes 20|5|0|0|3. An
// empty link stays empty.
void setFlag(base::Text& text, int flag)
{
    if (text.empty())
        return;
    base::Text split = text;
    const std::vector<base::Text> fields = SplitDescriptor(split);
    split.pop_back();
    const auto field = [&](std::size_t i) { return i < fields.size() ? trimSpaces(fields[i]) : base::Text(); };
    const base::Text oldHead = field(0) + "|" + field(1) + "|" + field(2);
    const base::Text newHead = field(0) + "|" + field(1) + "|" + base::TextView(std::to_string(flag));
    text = trimSpaces(replaceAll(split, oldHead, newHead));
}

void execLiaison(Engine& engine, LinkTable& links)
{
    StatementOperands in(engine);
    const std::uint8_t letter = engine.ReadOptionLetter();
    const int counts[] = { 1, 3, 3, 1, 1, 1, 1, 2, 2 };
    if (letter < 'A' || letter > 'I')
        return;
    if (!in.numbers(counts[letter - 'A'], true))
        return;
    // A reference into the table, so the cases below change the stored link itself.
    base::Text& link = links[wholeInRange(engine.ArgValues[0], 0, 64)];
    switch (letter) {
    case 'A':
        link.clear();
        return;
    case 'B':
        // The new link replaces the old one with its flag on and no parameters: 20 and 5 give
        // 20|5|1.
        link = base::Text(std::to_string(wholeInRange(engine.ArgValues[1], 10, 640)) + "|"
            + std::to_string(wholeInRange(engine.ArgValues[2], 1, 65535)) + "|1");
        return;
    case 'C':
        // Only a link that is already there takes a pair: kind 0 and number 3 turn 20|5|1 into
        // 20|5|1|0|3.
        if (!trimSpaces(link).empty())
            link += base::TextView("|" + std::to_string(wholeInRange(engine.ArgValues[1], 0, 1)) + "|"
                + std::to_string(wholeInRange(engine.ArgValues[2], 1, 9)));
        return;
    case 'D':
        call(engine, link);
        return;
    case 'E':
        in.storeTextResult(link);
        return;
    case 'F':
        if (const auto text = in.text())
            link = trimSpaces(*text);
        return;
    case 'G': {
        // The split works on a copy, so the stored link stays as it is.
        base::Text text = link;
        const std::vector<base::Text> fields = SplitDescriptor(text);
        // The result is 2 for an empty link, otherwise its flag, or 0 when it has no third field.
        engine.StoreNumResult(link.empty() ? 2 : fields.size() > 2 ? descriptorInteger(fields[2]) : 0);
        return;
    }
    case 'H':
        setFlag(link, wholeInRange(engine.ArgValues[1], 0, 1));
        return;
    default: { // I
        const auto parsed = readLink(link);
        if (!parsed || parsed->flag != 1 || !hasParameters(*parsed))
            return;
        // Mode 0 fetches the numbers back, 1 the texts, 2 both.
        const int mode = wholeInRange(engine.ArgValues[1], 0, 2);
        copyParameters(engine, *parsed, false, mode != 1, mode != 0);
        return;
    }
    }
}

}

void registerLinkStatements(Engine& engine)
{
    // Handler and run resource share this one table, which lives as long as either of them; each
    // registration makes its own, so engines do not see each other's links.
    auto links = std::make_shared<LinkTable>();
    engine.registerStatement(opcode::LIAISON, [links](Engine& e) { execLiaison(e, *links); });
    engine.registerRunResource({ [links] { links->fill(base::Text()); }, nullptr, nullptr });
}

}
