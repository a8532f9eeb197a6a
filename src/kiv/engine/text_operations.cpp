// The 26 operations of a text assignment, letters A to Z.

#include "base/number_text.h"
#include "base/leading_number.h"
#include "base/text.h"
#include "kiv/engine/engine.h"
#include "kiv/engine/engine_host.h"
#include "kiv/engine/force_inline.h"
#include "kiv/engine/long_path.h"
#include "kiv/engine/script_path.h"
#include "kiv/engine/text_instructions.h"
#include "kiv/engine/text_parts.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace kiv {

namespace {

// Runs one lettered operation on a target text: it reads the operands that follow in the program,
// then rewrites the target or stores a number in a variable. TextOperation captures the target
// first and hands out operands in program order, from their decoded form when one matches the
// program counter and through the interpreter otherwise. Both routes share the engine's registers,
// such as ProgramCounter, OperandKind and StrAccumulator, so an operand must be read, and a view
// of it used or kept, before the next one is read. runTextOperation handles the frequent letters
// and passes the rest to runOtherTextOperation with the same TextOperation.
const std::string LineBreak = "\r\n";

// Folder part of a path: cut at the last ":" (kept) or separator (dropped).
std::optional<std::string> folderPart(const std::string& path)
{
    // Scans from the end, so the last mark decides: "C:\a\b.txt" gives "C:\a", while "C:b.txt"
    // gives "C:" because the colon stays. A path without any mark gives nothing, and operation A
    // then leaves its target alone.
    for (std::size_t i = path.size(); i-- > 0;) {
        if (path[i] == ':')
            return trimSpaces(base::TextView(path).substr(0, i + 1)).bytes();
        if (path[i] == '\\' || path[i] == '/')
            return trimSpaces(base::TextView(path).substr(0, i)).bytes();
    }
    return std::nullopt;
}

// Nothing when the result would be longer than limit.
std::optional<std::string> applyQ(const std::string& s, int mode, std::size_t limit)
{
    const auto swap = [&](std::string_view from, std::string_view to) { return replaceAllWithin(s, from, to, limit); };
    // The limit binds the first pass as well as the second, so an oversized intermediate text
    // refuses the whole change and the caller never sees a half-converted one.
    const auto swapTwice = [&](std::string_view from1, std::string_view to1, std::string_view from2, std::string_view to2) {
        const auto once = swap(from1, to1);
        return once ? replaceAllWithin(*once, from2, to2, limit) : std::nullopt;
    };
    switch (mode) {
    case 0: return swap("\t", " ");
    case 1: return swap(" ", "\t");
    case 2: return swap(" ", "_");
    case 3: return swap("_", " ");
    case 4: return swap(LineBreak, " ");
    case 5: return swap(" ", LineBreak);
    case 6: return swap("\"", "'");
    case 7: return swap("'", "\"");
    case 8: return swap("\"", " ");
    case 9: return swap("'", " ");
    // Packs a text into one line without tabs: a break becomes "%#1" and a tab "%#2", so "a\tb"
    // turns into "a%#2b". Mode 11 turns the marks back, including any that stood in the text
    // before packing.
    case 10: return swapTwice(LineBreak, "%#1", "\t", "%#2");
    case 11: return swapTwice("%#1", LineBreak, "%#2", "\t");
    case 12: return swapTwice("(", "{", ")", "}");
    // Mode 13, as operation Q clamps the mode to 0 to 13 before calling.
    default: return swapTwice("{", "(", "}", ")");
    }
}

int highestIndex(const std::vector<std::string>& table)
{
    // An empty table and a table of one entry both give 0, so 0 does not tell them apart. The test
    // also keeps size() - 1 from wrapping round on an empty table.
    return table.empty() ? 0 : static_cast<int>(table.size()) - 1;
}

} // namespace

// Operand reads of a decoded text assignment, here so that the operations
// read them inline.

KIV_FORCE_INLINE inline bool Engine::readDecodedTextNumber(const regs::Program& program, const DecodedTextOperand& operand, double& value)
{
    using Kind = DecodedTextOperand::Kind;
    // Each kind leaves the registers as well as the value, since later code reads them. On false
    // the caller has the interpreter read the operand instead.
    if (operand.kind == Kind::Number) {
        value = operand.literal;
        setPlainRegisters(operand::Number, value, 0, 0);
    } else if (operand.kind == Kind::Local) {
        const Address local = frameAddr() + 8 * operand.number;
        // The local is read through the frame's direct pointer when there is one, else through its
        // block address. A number outside the local range gives no bytes and so fails the decoded
        // read.
        const std::uint8_t* bytes = operand.number < operand::LocalCount ? m_frame.locals ? m_frame.locals + 8 * operand.number : blocks().codeRange(local, sizeof(double)) : nullptr;
        if (!bytes)
            return false;
        std::memcpy(&value, bytes, sizeof value);
        setPlainRegisters(operand::Local, value, local, 0);
        OperandAddr = local;
    } else if (operand.kind == Kind::Global) {
        const std::uint8_t* record = operand.record;
        // The record is tested at every read, not only when decoded: the decoded form holds a
        // pointer to the record, and what the record says now decides whether its bytes may be
        // taken as a double.
        if (record[variable::KindOffset] != variable::KindNumber || record[variable::SlotOffset] != operand::Number)
            return false;
        std::memcpy(&value, record + variable::ValueOffset, sizeof value);
        OperandAddr = variableRecordAddr(operand.number) + variable::ValueOffset;
        setPlainRegisters(operand::Number, value, 0, OperandAddr);
    } else if (operand.kind == Kind::Expression) {
        if (!runDecodedTextOperandProgram(program, operand))
            return false;
        value = NumAccumulator;
    } else {
        return false;
    }
    // Moved only on success. For a local or global that fails its test the counter still stands on
    // the operand, which lets the interpreter start it afresh.
    ProgramCounter = operand.end;
    return true;
}

KIV_FORCE_INLINE inline bool Engine::storeDecodedTextNumber(const regs::Program& program, const DecodedTextOperand& operand, double value)
{
    using Kind = DecodedTextOperand::Kind;
    double old;
    // The old value is not needed; the read is made for its effects. It checks that the operand
    // still holds a number, sets the registers and moves the program counter past it.
    if ((operand.kind != Kind::Global && operand.kind != Kind::Local) || !readDecodedTextNumber(program, operand, old))
        return false;
    // Taken after the read, which sets the registers, and zeroed before the write so that the
    // address serves this one store. A non-zero address wins over the variable's record.
    const Address direct = StoreTargetAddr;
    StoreTargetAddr = 0;
    if (direct != 0)
        blocks().pokeDouble(direct, value);
    else
        std::memcpy(operand.record + variable::ValueOffset, &value, sizeof value); // marked a number already
    return true;
}

KIV_FORCE_INLINE inline bool Engine::readDecodedText(const regs::Program& program, const DecodedTextOperand& operand, bool inPlace, std::string_view& value)
{
    using Kind = DecodedTextOperand::Kind;
    int slot = 0;
    int alias = 0;
    if (operand.kind == Kind::Text) {
        // 254 marks a literal and 255 a text held in a slot. asItWas and operation G choose by
        // this mark.
        OperandKind = 254;
        OperandAddr = operand.start + 1;
        value = std::string_view(operand.text, operand.length);
    } else if (operand.kind == Kind::Global) {
        if (operand.record[variable::KindOffset] != variable::KindText)
            return false;
        slot = operand.record[variable::SlotOffset];
        alias = operand.record[variable::NumberOffset];
        OperandKind = 255;
        OperandAddr = variableRecordAddr(operand.number) + variable::ValueOffset;
        if (inPlace)
            StrAccumulator.clear();
        // In-place reading accepts slots 1 to MaxNumber and gives the accumulator, just cleared,
        // for others. It must be cleared first, or the text of an earlier operand would be
        // returned.
        if (inPlace && (slot < 1 || slot > variable::MaxNumber)) {
            value = StrAccumulator;
        } else if (const base::Text* plain = plainStrVar(slot, alias)) {
            value = plain->bytes();
        } else {
            // A text that is not plain has no slot text to point at, so it is copied into the
            // accumulator, and the view lasts only until that is next overwritten.
            StrAccumulator = GetStrVar(slot, alias).bytes();
            value = StrAccumulator;
        }
    } else if (operand.kind == Kind::Element) {
        // Read in its slot: no copy is made.
        if (!runDecodedTextOperandProgram(program, operand))
            return false;
        value = StringSlots[StrSlotIndex].bytes();
        return true;
    } else if (operand.kind == Kind::Local && operand.number >= operand::TextLocalBase) {
        // The slot depends on the running procedure, so it is worked out at each read. The range
        // test comes before any register is changed, leaving the fallback a clean start.
        slot = string_slots::textLocal(CurrentProcKey, operand.number - operand::TextLocalBase);
        if (slot < 0 || slot >= string_slots::Count)
            return false;
        OperandKind = 255;
        value = StringSlots[slot].bytes();
    } else {
        return false;
    }
    setTextRegisters(slot, alias);
    ProgramCounter = operand.end;
    return true;
}

std::string Engine::numberText(double value) const
{
    return numberTextWithDecimals(value, NumberTextDecimals);
}

// The state of one text operation and its reads and writes: the target, the
// operands in their order (from their decoded form while they have one) and
// the result that J and I grow. Members, not closures, so that an operation
// sets up nothing it does not use.
class TextOperation {
public:
    // The slot and alias registers must still name the target here, because operand reads
    // overwrite them; the constructor therefore copies both before any operand is read. m_own
    // stays null for a target without plain slot text, and the other methods choose their path by
    // that.
    TextOperation(Engine& engine, Address end, const DecodedExpression* decoded)
        : m_engine(engine)
        , m_slot(engine.StrSlotIndex)
        , m_alias(engine.StrVarAlias)
        , m_end(end)
        , m_own(engine.plainStrVar(m_slot, m_alias))
        , m_decoded(decoded ? decoded->start : 0)
        , m_entry(decoded)
        , m_next(decoded ? decoded->textOperands.data() : nullptr)
        , m_last(decoded ? m_next + decoded->textOperandCount : nullptr)
        , m_drops(engine.m_decoded.drops())
    {
    }

    // Operations may read several operands and test once afterwards, provided they test before
    // they use the values or touch the target.
    bool ok() const { return m_engine.ScriptError == 0; }

    // The target's own text when its slot holds it (not bound to a control):
    // the operations that keep part of it change it there.
    base::Text* own() const { return m_own; }
    // The target's text, read in place unless the target is bound to a control.
    KIV_FORCE_INLINE const base::Text& target()
    {
        if (m_own)
            return *m_own;
        // Each call fetches the text again into one shared buffer, so a reference from an earlier
        // call then shows the newly fetched text.
        m_engine.m_boundTarget = m_engine.GetStrVar(m_slot, m_alias);
        return m_engine.m_boundTarget;
    }
    KIV_FORCE_INLINE void write(base::TextView text)
    {
        // The direct store serves a target with its own slot text; one bound to a control goes
        // through SetStrVar with its alias, as the control has to receive the text.
        if (m_own)
            m_engine.storeText(m_slot, text);
        else
            m_engine.SetStrVar(m_slot, m_alias, text);
    }
    void write(const std::string& bytes) { write(base::TextView(bytes)); }
    // A result that would be longer than a text may be is refused before it is built.
    void writeWithin(const std::optional<std::string>& text)
    {
        if (text)
            write(*text);
        else
            m_engine.fail(error::Capacity);
    }
    bool fits(std::size_t length, std::size_t more)
    {
        // Compares by subtraction because length + more could wrap round. With a limit of 10 and a
        // length of 7, a further 3 fit, while 4 set the capacity error.
        if (length <= m_engine.TextLimit && more <= m_engine.TextLimit - length)
            return true;
        m_engine.fail(error::Capacity);
        return false;
    }

    KIV_FORCE_INLINE double number()
    {
        double value;
        // The decoded read comes first; when there is no matching operand or it refuses,
        // EvalOperand reads at the program counter and leaves the result in NumAccumulator.
        if (const DecodedTextOperand* operand = decodedOperand(); operand && m_engine.readDecodedTextNumber(m_entry->program, *operand, value))
            return value;
        m_engine.EvalOperand(2);
        return m_engine.NumAccumulator;
    }
    KIV_FORCE_INLINE std::int64_t whole(std::int64_t low, std::int64_t high) { return clampedWhole(number(), low, high); }
    // Valid until the next operand is read.
    KIV_FORCE_INLINE std::string_view text()
    {
        std::string_view value;
        if (const DecodedTextOperand* operand = decodedOperand(); operand && m_engine.readDecodedText(m_entry->program, *operand, false, value))
            return value;
        m_engine.EvalOperand(3);
        return m_engine.StrAccumulator;
    }
    // A text operand that stays valid while the further operands are read
    // (until the next kept one): a text read into the accumulator is moved out of it.
    KIV_FORCE_INLINE std::string_view keptText()
    {
        const std::string_view value = text();
        // Equal data pointers mean the view lies in the accumulator, which the next read may
        // overwrite. Views of literals and slots point elsewhere and pass through without a copy.
        if (value.data() != m_engine.StrAccumulator.data())
            return value;
        // The swap moves the text without copying it. The view must then be taken from
        // m_keptOperand, since a short string's characters may lie inside the string object
        // itself.
        m_engine.m_keptOperand.swap(m_engine.StrAccumulator);
        return m_engine.m_keptOperand;
    }
    // A text operand whose plain global variable is read in place, not copied;
    // valid until the next operand is read.
    KIV_FORCE_INLINE std::string_view textInPlace()
    {
        Engine& e = m_engine;
        std::string_view value;
        if (const DecodedTextOperand* operand = decodedOperand(); operand && e.readDecodedText(m_entry->program, *operand, true, value))
            return value;
        // Decodes the operand without fetching its text, so a plain variable can be viewed in its
        // slot. An operand that is no variable in the valid range leaves its text in the
        // accumulator, which is returned at the end.
        e.decodeOperand(3, false);
        if (e.ScriptError == 0 && e.OperandKind == 255 && e.StrSlotIndex >= 1 && e.StrSlotIndex <= variable::MaxNumber) {
            if (const base::Text* plain = e.plainStrVar(e.StrSlotIndex, e.StrVarAlias))
                return plain->bytes();
            e.StrAccumulator = e.GetStrVar(e.StrSlotIndex, e.StrVarAlias).bytes();
        }
        return e.StrAccumulator;
    }
    // Stores into the numeric variable or local the next operand names.
    KIV_FORCE_INLINE void storeNumber(double value)
    {
        if (const DecodedTextOperand* operand = decodedOperand(); operand && m_engine.storeDecodedTextNumber(m_entry->program, *operand, value))
            return;
        m_engine.StoreNumResult(value);
    }
    bool listGoesOn() const
    {
        // The list ends at the statement's end or where a new record starts, whichever comes
        // first. It peeks without moving the program counter, so it can be asked more than once
        // between reads.
        return m_engine.ProgramCounter < m_end && !statement::startsRecord(m_engine.blocks().peekByte(m_engine.ProgramCounter));
    }

    // The result of J and I: the target's text with pieces appended, in the
    // target's own slot when it has one. A piece that is the target itself
    // reads the target as it was; once a piece does not fit, undoGrowth
    // leaves the target as it was.
    KIV_FORCE_INLINE void startGrowing()
    {
        // A target without its own slot text is grown in a separate buffer and written once by
        // endGrowing; a slot target grows where it lies. m_grownFrom holds the starting length for
        // both.
        if (!m_own)
            m_engine.m_textResult = target();
        m_grownFrom = grown().size();
    }
    // piece: the operand just read, which the registers name.
    std::string_view asItWas(std::string_view piece) const
    {
        // Needed because the slot already holds the pieces appended so far. With target "ab" and
        // pieces "x" and the target itself, the second read sees "abx"; cutting it to the first 2
        // characters gives "abxab". Call it right after the read, before another operand changes
        // the registers.
        const bool target = m_own && m_engine.OperandKind == 255 && m_engine.StrSlotIndex == m_slot;
        return target ? piece.substr(0, m_grownFrom) : piece;
    }
    KIV_FORCE_INLINE bool grow(std::string_view piece)
    {
        if (!m_own) {
            if (!fits(m_engine.m_textResult.size(), piece.size()))
                return false;
            m_engine.m_textResult += piece;
            return true;
        }
        if (regs::growText(m_engine, *m_own, piece))
            return true;
        m_engine.fail(error::Capacity);
        return false;
    }
    void undoGrowth()
    {
        // Pieces are only ever appended, so cutting back to the starting length restores the
        // target. The separate buffer needs no undoing, as it has not been written to the target.
        if (m_own)
            m_own->resize(m_grownFrom);
    }
    void endGrowing()
    {
        if (!m_own)
            write(m_engine.m_textResult);
    }

private:
    // The decoded form of the statement at m_decoded, when it has one.
    // The operands read so far are counted on in the entry found.
    void findEntry()
    {
        // Keeps the position as an index, since a pointer into the old entry means nothing in a
        // new one. While no entry is found the index stays, ready for a later search.
        if (m_entry)
            m_nextIndex = static_cast<int>(m_next - m_entry->textOperands.data());
        const DecodedExpression* entry = m_decoded != 0 ? m_engine.m_decoded.find(m_decoded) : nullptr;
        // An entry found at the same address counts only if it is decoded and belongs to a text
        // operation. Otherwise the operand pointers stay null and reads go to the interpreter.
        m_entry = entry && entry->state == DecodedExpression::State::Decoded && entry->textLetter != 0 ? entry : nullptr;
        m_next = m_last = nullptr;
        if (m_entry) {
            m_last = m_entry->textOperands.data() + m_entry->textOperandCount;
            // The new entry may have fewer operands than were already read; the minimum keeps the
            // pointer within its list. decodedOperand still checks the address before using what
            // it points to.
            m_next = m_entry->textOperands.data() + std::min<int>(m_nextIndex, m_entry->textOperandCount);
        }
        // Recorded even when nothing was found, so the search runs once for each change of the
        // drop count instead of at every read.
        m_drops = m_engine.m_decoded.drops();
    }
    // The operand the program counter is on, when it has a decoded form.
    KIV_FORCE_INLINE const DecodedTextOperand* decodedOperand()
    {
        // A read after an error goes as the interpreter's goes.
        if (!ok())
            return nullptr;
        // A write into the statement's bytes drops the entry; another may take its place.
        if (m_engine.m_decoded.drops() != m_drops)
            findEntry();
        // Mostly the one after the last read; when the interpreter has read some,
        // the first one not behind the program counter.
        const Address at = m_engine.ProgramCounter;
        // With operands at 100, 110 and 120, the next being 100 and the counter at 110, the loop
        // skips 100 and returns 110. Without an exact match the interpreter reads, and the pointer
        // stays for a later operand.
        if (m_next == m_last || m_next->start != at) {
            while (m_next != m_last && m_next->start < at)
                ++m_next;
            if (m_next == m_last || m_next->start != at)
                return nullptr;
        }
        // Counts the operand as used when handed out, even if its decoded read then fails, because
        // the interpreter reads that same operand in its place.
        return m_next++;
    }
    base::Text& grown() const { return m_own ? *m_own : m_engine.m_textResult; }

    Engine& m_engine;
    const int m_slot;
    const int m_alias;
    const Address m_end;
    base::Text* const m_own;
    const Address m_decoded; // the statement's start when its operands have a decoded form, else 0
    const DecodedExpression* m_entry;
    const DecodedTextOperand* m_next; // of m_entry's operands, the next to be read, and their end
    const DecodedTextOperand* m_last;
    int m_nextIndex = 0; // m_next's index while no entry is found
    std::uint32_t m_drops;
    std::size_t m_grownFrom = 0;
};

void Engine::runTextOperation(std::uint8_t letter, Address end, const DecodedExpression* decoded)
{
    TextOperation op(*this, end, decoded);
    switch (letter) {
    case 'C': {
        const double caseless = op.number();
        const std::string_view other = op.text();
        if (!op.ok())
            return;
        op.storeNumber(sameTexts(op.target().bytes(), other, caseless) ? 1 : 0);
        return;
    }
    case 'D': {
        const auto caseless = op.whole(0, 1);
        // Copied because reading the start operand may overwrite the view. Trimming means that a
        // sought text of spaces alone counts as empty and gives 0.
        const std::string sought = trimSpaces(base::TextView(op.text())).bytes();
        const double start = op.number();
        if (!op.ok())
            return;
        const base::Text& mine = op.target();
        const auto length = static_cast<std::int64_t>(mine.size());
        if (length == 0 || sought.empty()) {
            op.storeNumber(0);
            return;
        }
        const char code = caseless ? base::upperCase(sought[0]) : sought[0];
        // Searches backwards for the first character of the sought text only. In "a.b.c" with "."
        // and start 3 it tries 3, then finds 2; a start of 99 is brought down to 5 and finds 4. No
        // match stores 0.
        const std::int64_t from = clampedWhole(start, 1, length);
        std::int64_t found = 0;
        for (std::int64_t p = from; p >= 1; --p) {
            const char c = caseless ? base::upperCase(mine[p - 1]) : mine[p - 1];
            if (c == code) {
                found = p;
                break;
            }
        }
        op.storeNumber(static_cast<double>(found));
        return;
    }
    case 'F': {
        const auto side = op.whole(0, 1);
        const double count = op.number();
        if (!op.ok())
            return;
        const base::Text& mine = op.target();
        if (mine.empty())
            return;
        // A count of 0 or less empties the target, and one that reaches its length changes
        // nothing. With "abcdef" and count 2, side 0 keeps "ab" and side 1 keeps "ef".
        const auto n = static_cast<std::size_t>(clampedWhole(count, 0, 65535));
        if (n == 0) {
            op.write(base::TextView());
        } else if (n < mine.size()) {
            if (base::Text* own = op.own()) {
                // Cut in place: the kept characters are not copied out and back.
                if (side == 0)
                    own->resize(n);
                else
                    own->erase(0, own->size() - n);
            } else {
                m_textResult.assign(base::TextView(mine).substr(side == 0 ? 0 : mine.size() - n, n));
                op.write(m_textResult);
            }
        }
        return;
    }
    case 'I': {
        op.startGrowing();
        do {
            const std::string_view piece = op.asItWas(op.keptText());
            // After an error the remaining reads are skipped, and the zeros are never used because
            // the test below leaves first.
            const double start = op.ok() ? op.number() : 0;
            const double count = op.ok() ? op.number() : 0;
            if (!op.ok()) {
                op.undoGrowth();
                return;
            }
            // Start and count are clamped to what piece holds: from "hello", start 2 and count 3
            // give "ell", start 4 and count 9 give "lo", and start 6 gives nothing. A count of 0
            // is raised to 1.
            const std::string_view part = piecePart(piece, start, count);
            if (!part.empty() && !op.grow(part)) {
                op.undoGrowth();
                return;
            }
        } while (op.listGoesOn());
        op.endGrowing();
        return;
    }
    case 'J': {
        op.startGrowing();
        do {
            const std::string_view piece = op.asItWas(op.textInPlace());
            if (!op.ok() || !op.grow(piece)) {
                op.undoGrowth();
                return;
            }
        } while (op.listGoesOn());
        op.endGrowing();
        return;
    }
    case 'X': {
        // Built apart from the target, so pieces that name the target read its old text, and an
        // error or a piece that does not fit leaves it unchanged.
        base::Text& result = m_textResult;
        result.clear();
        do {
            const std::string_view piece = op.textInPlace();
            if (!op.ok())
                return;
            if (result.empty() && !op.listGoesOn()) {
                op.write(piece); // one piece: copied once
                return;
            }
            if (!op.fits(result.size(), piece.size()))
                return;
            result += piece;
        } while (op.listGoesOn());
        op.write(result);
        return;
    }
    case 'L':
        op.storeNumber(static_cast<double>(op.target().size()));
        return;
    case 'O': {
        const double count = op.number();
        if (!op.ok())
            return;
        // The text "AB" with count 2 gives 65 * 256 + 66 = 16706, and with count 3 the B is
        // repeated, giving 4276802. Two bytes of 255 give -1, because counts 2 and 4 are read as
        // signed.
        op.storeNumber(textCode(op.target().bytes(), count));
        return;
    }
    case 'P': {
        const double value = op.number();
        if (!op.ok())
            return;
        // The bytes of the whole number, the highest first, from the highest that is not 0 (one for 0).
        const auto bits = static_cast<std::uint32_t>(truncateToInt32(value).value_or(0));
        int count = 1;
        // For 16706 the shift by 8 leaves 65 and the shift by 16 leaves 0, so two bytes are
        // written: "AB". -1 has all 32 bits set and gives four bytes of 255. The bound of 4 also
        // prevents a shift by 32, which the language leaves undefined.
        while (count < 4 && (bits >> (8 * count)) != 0)
            ++count;
        char bytes[4];
        for (int i = 0; i < count; ++i)
            bytes[i] = static_cast<char>(bits >> (8 * (count - 1 - i)));
        op.write(std::string_view(bytes, static_cast<std::size_t>(count)));
        return;
    }
    case 'R': {
        const auto caseless = op.whole(0, 1);
        std::string_view sought = op.text();
        // The next operand may be read into the accumulator: the sought text leaves it first.
        std::string kept;
        if (sought.data() == StrAccumulator.data()) {
            kept.swap(StrAccumulator);
            // The view is pointed at the new owner, as the swap may have moved the characters to
            // another address.
            sought = kept;
        }
        const double startValue = op.ok() ? op.number() : 0;
        if (!op.ok())
            return;
        const std::string& mine = op.target().bytes();
        const std::int64_t start = clampedWhole(startValue, 0, 65535);
        double found = 0;
        // Unlike D, a start outside the text is not moved into it but gives 0. In "banana", "an"
        // from 3 is found at 4; an empty sought text is found at the start itself.
        if (!mine.empty() && start >= 1 && start <= static_cast<std::int64_t>(mine.size())) {
            const auto from = static_cast<std::size_t>(start - 1);
            const auto at = caseless ? base::lowerCase(mine).find(base::lowerCase(sought), from) : mine.find(sought, from);
            if (at != std::string::npos)
                found = static_cast<double>(at + 1);
        }
        op.storeNumber(found);
        return;
    }
    case 'T': {
        const double value = op.number();
        if (!op.ok())
            return;
        op.write(numberText(value));
        return;
    }
    case 'U':
        op.storeNumber(op.target().empty() ? 0 : 1);
        return;
    default:
        runOtherTextOperation(letter, op);
        return;
    }
}

// The operations the frequent ones above leave: their set-up is theirs alone.
void Engine::runOtherTextOperation(std::uint8_t letter, TextOperation& op)
{
    switch (letter) {
    case 'A': {
        const int mode = static_cast<int>(op.whole(0, 3));
        if (!op.ok())
            return;
        const std::string path = op.target().bytes();
        if (path.empty())
            return;
        if (mode == 0) {
            if (const auto folder = folderPart(path))
                op.write(*folder);
        } else if (mode == 1) {
            // Tests whether the file can be opened for its facts: the path is kept as it was if
            // so, and the target is emptied if not.
            op.write(openScriptFile(*this, base::TextView(path), base::OpenFor::Facts, base::IfMissing::Fail) ? path : std::string());
        } else if (mode == 2) {
            op.write(ExpandLongPath(*this, path));
        } else {
            const std::string trimmed = trimSpaces(base::TextView(path)).bytes();
            if (!trimmed.empty()) {
                // The shared cipher object gets the key before each use here, so the result does
                // not depend on a key set earlier. A path of spaces alone is left unencrypted and
                // unchanged.
                ScriptCipherObject.setKey(CipherKey);
                op.write(ScriptCipherObject.encrypt(trimmed));
            }
        }
        return;
    }
    case 'B': {
        EvalNumArgs(2, 1);
        if (!op.ok())
            return;
        // The clamp to 0 to 6 matches the seven entries of both tables below, which are read in
        // pairs: kind 3 with count 2 puts two tabs on each side, while kind 0 only appends line
        // breaks.
        const int kind = static_cast<int>(clampedWhole(ArgValues[0], 0, 6));
        const auto count = static_cast<std::size_t>(clampedWhole(ArgValues[1], 1, 65535));
        static const char* const before[] = { "", "", "\t", "\t", " ", "", " " };
        static const char* const after[] = { "\r\n", "\t", "", "\t", "", " ", " " };
        std::string result;
        for (std::size_t i = 0; i < count; ++i)
            result += before[kind];
        result += op.target().bytes();
        for (std::size_t i = 0; i < count; ++i)
            result += after[kind];
        op.write(result);
        return;
    }
    case 'E': {
        // Spaces around the text are dropped as well: "  ab " becomes "Ab". A text of spaces alone
        // is left as it is.
        std::string trimmed = trimSpaces(op.target()).bytes();
        if (trimmed.empty())
            return;
        trimmed[0] = base::upperCase(trimmed[0]);
        op.write(trimmed);
        return;
    }
    case 'G': {
        // A literal target's text is in the accumulator, a variable's in its slot.
        std::string formula = trimSpaces(OperandKind == 254 ? base::TextView(StrAccumulator) : base::TextView(op.target())).bytes();
        if (formula.empty()) {
            op.storeNumber(0);
            return;
        }
        // The formula is evaluated with square brackets, so "2*(3+4)" is passed as "2*[3+4]". If
        // the counts of opening and closing brackets differ, as in "(1+2", the result is 0 without
        // evaluation.
        formula = replaceAll(replaceAll(base::TextView(formula), "(", "["), ")", "]").bytes();
        const auto opens = std::count(formula.begin(), formula.end(), '[');
        const auto closes = std::count(formula.begin(), formula.end(), ']');
        const double value = opens == closes ? EvalFormula(formula, 1) : 0;
        op.storeNumber(value);
        return;
    }
    case 'H': {
        // Kept because reading the replacement may overwrite the accumulator, and both texts are
        // needed at once in the call below.
        const std::string_view find = op.keptText();
        const std::string_view replacement = op.text();
        if (!op.ok())
            return;
        op.writeWithin(replaceAllWithin(op.target().bytes(), find, replacement, TextLimit));
        return;
    }
    case 'K': {
        const auto mode = op.whole(0, 3);
        if (!op.ok())
            return;
        std::string mine = op.target().bytes();
        if (!mine.empty()) {
            if (mode == 0)
                mine.clear();
            else if (mode == 1)
                mine = trimSpaces(base::TextView(mine)).bytes();
            else if (mode == 2)
                mine = trimLeftSpaces(base::TextView(mine)).bytes();
            else
                mine = trimRightSpaces(base::TextView(mine)).bytes();
        }
        op.write(mine);
        return;
    }
    case 'M':
    case 'N': {
        const auto changeCase = [upper = letter == 'M'](char c) { return upper ? base::upperCase(c) : base::lowerCase(c); };
        if (base::Text* own = op.own()) {
            // The change is one character for one, so the length stays the same and the slot's
            // text can be altered in place without a capacity test.
            std::transform(own->begin(), own->end(), own->begin(), changeCase);
        } else if (const base::Text& mine = op.target(); !mine.empty()) {
            base::Text changed(mine);
            std::transform(changed.begin(), changed.end(), changed.begin(), changeCase);
            op.write(changed);
        }
        return;
    }
    case 'Q': {
        const auto mode = static_cast<int>(op.whole(0, 13));
        if (!op.ok())
            return;
        op.writeWithin(applyQ(op.target().bytes(), mode, TextLimit));
        return;
    }
    case 'S': {
        const auto mode = op.whole(0, 3);
        const std::string s = trimSpaces(base::TextView(op.text())).bytes();
        // An empty sought text leaves the target alone. As s is trimmed, spaces around it take no
        // part in the match or in the replacement.
        if (!op.ok() || s.empty())
            return;
        const std::string mine = op.target().bytes();
        const auto swap = [&](std::string_view from, std::string_view to) {
            op.writeWithin(replaceAllWithin(mine, from, to, TextLimit));
        };
        // Even modes turn s into a tab or line break, odd modes turn it back: mode 1 with ";"
        // makes "a;b" of "a", a tab and "b".
        if (mode == 0)
            swap(s, "\t");
        else if (mode == 1)
            swap("\t", s);
        else if (mode == 2)
            swap(s, LineBreak);
        else
            swap(LineBreak, s);
        return;
    }
    case 'V':
        op.storeNumber(base::leadingNumber(base::TextView(op.target()), TextNumber));
        return;
    case 'W': {
        // When hexText gives nothing, the target keeps its text.
        if (const auto hex = hexText(base::leadingNumber(trimSpaces(op.target()), TextNumber)))
            op.write(*hex);
        return;
    }
    case 'Y': {
        // Reads the table number and the mode through the interpreter. storeNumber afterwards
        // still finds its decoded operand, because decodedOperand skips those behind the program
        // counter.
        EvalNumArgs(2, 1);
        if (!op.ok())
            return;
        const auto mode = clampedWhole(ArgValues[1], 0, 2);
        if (mode == 0) {
            const auto table = clampedWhole(ArgValues[0], 0, 10);
            // Table number 10 stands for all tables, which is why this mode clamps to 10 and the
            // others to 9.
            if (table == 10)
                for (auto& t : VarTables)
                    t.clear();
            else
                VarTables[table].clear();
            settleVarTableTexts();
            op.storeNumber(0);
        } else if (mode == 1) {
            std::string mine = trimSpaces(op.target()).bytes();
            if (mine.empty()) {
                op.storeNumber(0);
                return;
            }
            // The closing bar leaves one empty entry at the end: "a|b" and "a|b|" both give "a",
            // "b" and "". The highest index, 2, is then the number of real entries, and Z relies
            // on that last entry being there.
            if (mine.back() != '|')
                mine += '|';
            auto& table = VarTables[clampedWhole(ArgValues[0], 0, 9)];
            // The entries between the bars, weighed before any is made.
            const auto eachEntry = [&mine](const auto& use) {
                for (std::size_t from = 0;;) {
                    const auto bar = mine.find('|', from);
                    // Without a further bar the length is npos, which substr takes as the rest of
                    // the text. This last piece is handed on too, even when empty.
                    use(std::string_view(mine).substr(from, bar == std::string::npos ? bar : bar - from));
                    if (bar == std::string::npos)
                        return;
                    from = bar + 1;
                }
            };
            std::size_t count = 0, heap = 0;
            eachEntry([&](std::string_view entry) {
                ++count;
                heap += base::textHeapCost(entry.size());
            });
            // The cost is reported before anything is built, with the old table's cost as what it
            // replaces. The split therefore runs twice over the same unchanged text, first to
            // weigh and then to fill.
            VarTableTexts.replace(*this, base::allocationCost(count * sizeof(std::string)) + heap, heldCost(table));
            table = {};
            table.reserve(count);
            eachEntry([&](std::string_view entry) { table.emplace_back(entry); });
            settleVarTableTexts();
            op.storeNumber(highestIndex(table));
        } else {
            op.storeNumber(highestIndex(VarTables[clampedWhole(ArgValues[0], 0, 9)]));
        }
        return;
    }
    case 'Z': {
        EvalNumArgs(3, 1);
        if (!op.ok())
            return;
        auto& table = VarTables[clampedWhole(ArgValues[0], 0, 9)];
        const auto index = clampedWhole(ArgValues[1], 0, 65535);
        const auto mode = clampedWhole(ArgValues[2], 0, 1);
        const int u = highestIndex(table);
        // Leaves out the closing empty entry that Y adds. With three entries u is 2, so indexes 0
        // and 1 can be used. Reading any other index empties the target, and storing to one does
        // nothing.
        const bool usable = u >= 1 && index <= u - 1;
        if (mode == 0)
            op.write(usable ? table[index] : std::string());
        else if (usable) {
            const std::string text = trimSpaces(op.target()).bytes();
            // The cost of the new text is exchanged for that of the old entry before the entry is
            // overwritten, while the old text can still be measured.
            VarTableTexts.replace(*this, base::textHeapCost(text.size()), base::textHeapCost(table[index]));
            base::keepText(table[index], base::TextView(text));
        }
        return;
    }
    default:
        return;
    }
}

void Engine::settleVarTableTexts()
{
    // Recounts what all tables hold now and hands over the total, so it must run after a table has
    // been cleared or refilled, not before.
    std::size_t bytes = 0;
    for (const auto& table : VarTables)
        bytes += heldCost(table);
    VarTableTexts.settle(bytes);
}

} // namespace kiv
