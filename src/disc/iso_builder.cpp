// CreateISO and ISOSize: the image of an ISO 9660 project. Sector 16 holds
// the primary volume descriptor, 17 the set terminator, then the type M and
// type L path tables, the directories (in path table order) and the files'
// data, back to back in the project's file order, each taking whole sectors
// (an empty file one sector), so that a header written alone can be followed
// by the files as they stand.

#include "disc/iso_project.h"

#include "base/replacing_file.h"
#include "base/text.h"
#include "disc/bytes.h"
#include "disc/iso_names.h"
#include "disc/waiting.h"

#include <algorithm>
#include <cerrno>
#include <ctime>
#include <limits>
#include <optional>
#include <unordered_map>

#include <fcntl.h>
#include <unistd.h>

namespace disc {

namespace {

constexpr std::int64_t SectorSize = 2048;
constexpr std::int64_t FirstPathTable = 18;

// Rounds up to whole sectors, and to one sector at the least: 0 and 2048 both give 2048, 2049
// gives 4096. The minimum is what gives an empty file its sector, so planning and copying must
// both size files through here.
std::int64_t roundUp(std::int64_t bytes)
{
    return std::max<std::int64_t>(SectorSize, (bytes + SectorSize - 1) / SectorSize * SectorSize);
}

std::int64_t sizeOf(const IsoFileEntry& file)
{
    return std::int64_t(std::stoull(file.Size));
}

// Eight fixed bytes and the identifier, padded to an even length: the root's one-byte identifier
// gives 10, eight characters give 16.
std::uint32_t pathTableRecordSize(std::size_t identifierLength)
{
    return std::uint32_t(8 + identifierLength + (identifierLength % 2));
}

// The fixed part is an odd 33 bytes, so here the pad byte goes to identifiers of even length: 1
// gives 34, 12 gives 46.
std::uint32_t directoryRecordSize(std::size_t identifierLength)
{
    return std::uint32_t(33 + identifierLength + (identifierLength % 2 == 0 ? 1 : 0));
}

struct Record {
    std::string identifier;
    bool isDirectory;
    std::size_t index; // into the layout's directories or the project's files
};

struct Directory {
    std::size_t projectIndex;
    std::string identifier; // level 1; the byte 0 for the root
    std::size_t parent;     // layout index
    std::vector<Record> records;
    std::int64_t size = 0;
    std::uint32_t extent = 0;
};

struct Layout {
    std::vector<Directory> directories; // in path table order
    std::vector<std::uint32_t> fileExtents;
    std::uint32_t pathTableSize = 0;
    std::uint32_t pathTableSectors = 0;
    std::uint32_t volumeSectors = 0;
};

// Sorts records as ISO 9660 orders them, each record's key made once.
void sortRecords(std::vector<Record>& records)
{
    std::vector<std::pair<IsoSortKey, Record>> keyed;
    keyed.reserve(records.size());
    // std::move is only a cast, so the key is made from the identifier before emplace_back moves
    // the record away.
    for (Record& record : records)
        keyed.emplace_back(IsoIdentifierSortKey(record.identifier), std::move(record));
    std::sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (std::size_t i = 0; i < records.size(); ++i)
        records[i] = std::move(keyed[i].second);
}

// The directories in path table order (by level, then parent, then name),
// every directory's records sorted, and every extent.
std::optional<Layout> planImage(const std::vector<IsoDirEntry>& dirs, const std::vector<IsoFileEntry>& files)
{
    // The entries of each directory, by its lower-cased path, in project order.
    std::unordered_map<std::string, std::vector<std::size_t>> subdirectoriesOf;
    std::unordered_map<std::string, std::vector<std::size_t>> filesOf;
    for (std::size_t d = 1; d < dirs.size(); ++d)
        subdirectoriesOf[base::lowerCase(dirs[d].ParentPath)].push_back(d);
    for (std::size_t f = 0; f < files.size(); ++f)
        filesOf[base::lowerCase(files[f].IsoDir)].push_back(f);
    const std::vector<std::size_t> none;
    auto entriesOf = [&](const auto& groups, const std::string& path) -> const std::vector<std::size_t>& {
        const auto found = groups.find(path);
        return found == groups.end() ? none : found->second;
    };

    Layout layout;
    std::vector<bool> placed(dirs.size(), false);
    std::vector<bool> filed(files.size(), false);
    layout.directories.push_back({ 0, std::string(1, '\0'), 0, {} });
    placed[0] = true;
    // The list grows while it is walked: each directory appends its subdirectories at the end,
    // which gives the breadth-first order of the path table. Appending may move the whole vector,
    // so the code goes by index and stores the records only after the last append.
    for (std::size_t at = 0; at < layout.directories.size(); ++at) {
        const std::string path = base::lowerCase(dirs[layout.directories[at].projectIndex].path());
        // One name space serves the subdirectories first and the files second, so a file cannot
        // receive an identifier that a subdirectory already has. Within each kind, project order
        // decides which of two clashing names keeps its plain form.
        Level1NameSpace names;
        std::vector<Record> records;
        std::vector<std::pair<std::string, std::size_t>> subdirectories;
        for (const std::size_t d : entriesOf(subdirectoriesOf, path)) {
            // Two directories whose paths differ only in case share one group, so the second one
            // visited finds the children already placed.
            if (placed[d])
                return std::nullopt; // the same directory twice
            placed[d] = true;
            subdirectories.emplace_back(names.directory(dirs[d].Name), d);
        }
        for (const std::size_t f : entriesOf(filesOf, path)) {
            records.push_back({ names.file(files[f].Name), false, f });
            filed[f] = true;
        }
        // Sorted before layout indexes are handed out, because the index is also the position in
        // the path table.
        std::sort(subdirectories.begin(), subdirectories.end(),
            [](const auto& a, const auto& b) { return IsoIdentifierLess(a.first, b.first); });
        for (const auto& [identifier, projectIndex] : subdirectories) {
            records.push_back({ identifier, true, layout.directories.size() });
            layout.directories.push_back({ projectIndex, identifier, at, {} });
        }
        sortRecords(records);
        layout.directories[at].records = std::move(records);
    }
    if (std::find(placed.begin(), placed.end(), false) != placed.end() || std::find(filed.begin(), filed.end(), false) != filed.end())
        return std::nullopt; // entries outside the tree

    std::int64_t tableSize = 0;
    for (Directory& directory : layout.directories) {
        tableSize += pathTableRecordSize(directory.identifier.size());
        // Starts with the records for the directory itself and its parent, 34 bytes each.
        std::int64_t size = 68;
        for (const Record& record : directory.records) {
            const std::int64_t length = directoryRecordSize(record.identifier.size());
            // A record must not cross a sector boundary. With 2030 bytes used and 46 to come, 2076
            // would pass 2048, so the record starts at 2048 and the size becomes 2094.
            // directoryContent pads by the same rule, and the two have to agree.
            if (size + length > roundUp(size))
                size = roundUp(size);
            size += length;
        }
        directory.size = roundUp(size);
    }
    layout.pathTableSize = std::uint32_t(tableSize);
    layout.pathTableSectors = std::uint32_t(roundUp(tableSize) / SectorSize);

    // With path tables of one sector each, the first directory lands in sector 20.
    std::int64_t sector = FirstPathTable + 2 * layout.pathTableSectors;
    for (Directory& directory : layout.directories) {
        directory.extent = std::uint32_t(sector);
        sector += directory.size / SectorSize;
    }
    // Extents follow the project's file order, in which buildImage also copies the data; changing
    // one without the other would make records point at the wrong file.
    for (const IsoFileEntry& file : files) {
        const std::int64_t size = sizeOf(file);
        if (size > std::numeric_limits<std::uint32_t>::max())
            return std::nullopt; // beyond what a directory record can hold
        layout.fileExtents.push_back(std::uint32_t(sector));
        sector += roundUp(size) / SectorSize;
    }
    if (sector > std::numeric_limits<std::uint32_t>::max())
        return std::nullopt;
    layout.volumeSectors = std::uint32_t(sector);
    return layout;
}

// ISO 9660 stores these numbers twice, little-endian and then big-endian: a 16-bit 2048 becomes 00
// 08 08 00.
void putBoth16(std::uint8_t* p, std::uint32_t v) { putLe16(p, v); putBe16(p + 2, v); }
void putBoth32(std::uint8_t* p, std::uint32_t v) { putLe32(p, v); putBe32(p + 4, v); }

void putText(std::uint8_t* p, std::string_view text, std::size_t width)
{
    std::fill(p, p + width, ' ');
    std::copy_n(text.begin(), std::min(width, text.size()), p);
}

std::tm utcNow()
{
    const std::time_t now = std::time(nullptr);
    std::tm parts {};
    gmtime_r(&now, &parts);
    return parts;
}

// Writes sixteen digits, the last two being hundredths, then a zero byte for the offset from UTC.
// A null date leaves all digits zero, which ISO 9660 takes as not specified.
void putVolumeDate(std::uint8_t* p, const std::tm* when)
{
    char digits[17] = "0000000000000000";
    if (when)
        std::strftime(digits, sizeof digits, "%Y%m%d%H%M%S00", when);
    std::copy_n(digits, 16, p);
    p[16] = 0;
}

// The year counts from 1900, as tm_year does, so 2024 is stored as 124; tm_mon counts from 0 and
// needs the added 1. The last byte is the offset from UTC.
void putRecordDate(std::uint8_t* p, const std::tm& when)
{
    p[0] = std::uint8_t(when.tm_year);
    p[1] = std::uint8_t(when.tm_mon + 1);
    p[2] = std::uint8_t(when.tm_mday);
    p[3] = std::uint8_t(when.tm_hour);
    p[4] = std::uint8_t(when.tm_min);
    p[5] = std::uint8_t(when.tm_sec);
    p[6] = 0;
}

// Flag 2 marks a directory and 0 a plain file. The zero fill supplies the pad byte and the fields
// not set here.
Bytes directoryRecord(std::string_view identifier, std::uint32_t extent, std::uint32_t length, std::uint8_t flags, const std::tm& when)
{
    Bytes record(directoryRecordSize(identifier.size()), 0);
    record[0] = std::uint8_t(record.size());
    putBoth32(&record[2], extent);
    putBoth32(&record[10], length);
    putRecordDate(&record[18], when);
    record[25] = flags;
    putBoth16(&record[28], 1);
    record[32] = std::uint8_t(identifier.size());
    std::copy(identifier.begin(), identifier.end(), record.begin() + 33);
    return record;
}

// Each offset is the field's fixed place in the ISO 9660 descriptor. Sizes and sectors come from
// the layout, so the plan has to be complete before this is called.
Bytes primaryDescriptor(const FL_ISO9660Writer& project, const Layout& layout, const std::tm& when)
{
    Bytes sector(SectorSize, 0);
    std::uint8_t* p = sector.data();
    p[0] = 1;
    std::copy_n("CD001", 5, p + 1);
    p[6] = 1;
    putText(p + 8, project.SystemID(), 32);
    putText(p + 40, project.VolumeID(), 32);
    putBoth32(p + 80, layout.volumeSectors);
    putBoth16(p + 120, 1);
    putBoth16(p + 124, 1);
    putBoth16(p + 128, SectorSize);
    putBoth32(p + 132, layout.pathTableSize);
    // The little-endian table follows the big-endian one, so it starts pathTableSectors after
    // sector 18; buildImage has to write them in that order.
    putLe32(p + 140, FirstPathTable + layout.pathTableSectors);
    putBe32(p + 148, FirstPathTable);
    const Directory& root = layout.directories.front();
    const Bytes rootRecord = directoryRecord(std::string(1, '\0'), root.extent, std::uint32_t(root.size), 2, when);
    std::copy(rootRecord.begin(), rootRecord.end(), p + 156);
    putText(p + 190, "", 128);
    putText(p + 318, project.PublisherID(), 128);
    putText(p + 446, "", 128);
    putText(p + 574, project.AppID(), 128);
    putText(p + 739, "", 37);
    putText(p + 776, "", 37);
    putVolumeDate(p + 813, &when);
    putVolumeDate(p + 830, &when);
    putVolumeDate(p + 847, nullptr); // never expires
    putVolumeDate(p + 864, &when);
    p[881] = 1;
    return sector;
}

Bytes terminatorDescriptor()
{
    Bytes sector(SectorSize, 0);
    sector[0] = 255;
    std::copy_n("CD001", 5, &sector[1]);
    sector[6] = 1;
    return sector;
}

// Directories are numbered from 1 here, so the parent's layout index gets 1 added; the root comes
// out as its own parent, number 1. The two forms differ only in the byte order of the extent and
// the parent number.
Bytes pathTable(const Layout& layout, bool bigEndian)
{
    Bytes table;
    for (const Directory& directory : layout.directories) {
        const std::size_t length = directory.identifier.size();
        Bytes record(pathTableRecordSize(length), 0);
        record[0] = std::uint8_t(length);
        if (bigEndian) {
            putBe32(&record[2], directory.extent);
            putBe16(&record[6], std::uint32_t(directory.parent + 1));
        } else {
            putLe32(&record[2], directory.extent);
            putLe16(&record[6], std::uint32_t(directory.parent + 1));
        }
        std::copy(directory.identifier.begin(), directory.identifier.end(), record.begin() + 8);
        table.insert(table.end(), record.begin(), record.end());
    }
    // Makes the table as long as the space planImage left for it.
    table.resize(std::size_t(roundUp(std::int64_t(table.size()))), 0);
    return table;
}

Bytes directoryContent(const Layout& layout, const Directory& directory, const std::vector<IsoFileEntry>& files, const std::tm& when)
{
    Bytes content;
    auto append = [&](const Bytes& record) {
        const std::size_t used = content.size() % SectorSize;
        if (used && used + record.size() > std::size_t(SectorSize))
            content.resize(content.size() + SectorSize - used, 0);
        content.insert(content.end(), record.begin(), record.end());
    };
    const Directory& parent = layout.directories[directory.parent];
    append(directoryRecord(std::string(1, '\0'), directory.extent, std::uint32_t(directory.size), 2, when));
    append(directoryRecord(std::string(1, '\1'), parent.extent, std::uint32_t(parent.size), 2, when));
    for (const Record& record : directory.records) {
        if (record.isDirectory) {
            const Directory& sub = layout.directories[record.index];
            append(directoryRecord(record.identifier, sub.extent, std::uint32_t(sub.size), 2, when));
        } else {
            append(directoryRecord(record.identifier, layout.fileExtents[record.index],
                std::uint32_t(sizeOf(files[record.index])), 0, when));
        }
    }
    // Only fills up the last sector, since planImage worked out the same record positions.
    content.resize(std::size_t(directory.size), 0);
    return content;
}

// Succeeds only if the file still has the length the layout was planned with; a difference either
// way fails, because the extents after it depend on that length.
bool copyFileData(base::ReplacingFile& image, const IsoFileEntry& file, const base::FileDescriptor& in)
{
    if (!in)
        return false;
    const std::int64_t expected = sizeOf(file);
    std::string chunk(std::size_t(std::min<std::int64_t>(1 << 20, expected)) + 1, '\0');
    std::int64_t copied = 0;
    for (;;) {
        // One byte more than is left shows a file that grew since it was added.
        const std::size_t want = std::size_t(std::min<std::int64_t>(std::int64_t(chunk.size()), expected - copied + 1));
        // For an expected length of 5 the first read asks for 6 bytes. If it returns 5, the next
        // asks for 1 and must return 0; a byte there takes the total past the expected length and
        // ends the copy.
        const ssize_t got = ::read(in.get(), chunk.data(), want);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0 || copied + got > expected)
            return false;
        if (got == 0)
            break;
        if (!image.write(std::string_view(chunk.data(), std::size_t(got))))
            return false;
        copied += got;
    }
    if (copied != expected)
        return false; // the file is shorter than when it was added
    // An empty file gets 2048 zero bytes here, matching the sector planned for it.
    const std::int64_t padding = roundUp(expected) - expected;
    return image.write(std::string(std::size_t(padding), '\0'));
}

std::string_view asText(const Bytes& bytes)
{
    return { reinterpret_cast<const char*>(bytes.data()), bytes.size() };
}

}

// Adds 16 blank sectors, both path tables and the files' bytes. The descriptors, the directories
// and the padding after files are not counted, so the result is an estimate that buildImage's
// written count can pass.
std::int64_t FL_ISO9660Writer::ISOSize() const
{
    std::int64_t tableSize = 0;
    for (std::size_t d = 0; d < m_dirs.size(); ++d)
        tableSize += pathTableRecordSize(d == 0 ? 1 : Level1DirectoryName(m_dirs[d].Name).size());
    std::int64_t size = 32768 + 2 * roundUp(tableSize);
    for (const IsoFileEntry& file : m_files)
        size += sizeOf(file);
    return size;
}

bool FL_ISO9660Writer::CreateISO(const std::string& path, bool onlyHeader)
{
    base::ReplacingFile image(path);
    return CreateISO(image, onlyHeader);
}

// Callbacks and pumpEvents run inside the build and may lead back here; a second build on the same
// object is refused meanwhile.
bool FL_ISO9660Writer::CreateISO(base::ReplacingFile& image, bool onlyHeader)
{
    if (m_building)
        return false;
    m_building = true;
    const bool built = buildImage(image, onlyHeader);
    m_building = false;
    return built;
}

bool FL_ISO9660Writer::buildImage(base::ReplacingFile& image, bool onlyHeader)
{
    pumpEvents();
    if (ISOStart)
        ISOStart();
    const std::optional<Layout> layout = planImage(m_dirs, m_files);
    if (!layout)
        return false;
    if (!image.isOpen())
        return false;

    const std::int64_t bound = ISOSize();
    std::int64_t written = 0;
    auto write = [&](std::string_view bytes) {
        written += std::int64_t(bytes.size());
        return image.write(bytes);
    };
    // The total is raised to the current count when the estimate is too low: with a bound of 40000
    // and 43008 bytes written, both values are 43009.
    auto progress = [&] {
        if (Progress)
            Progress(std::max(bound, written + 1), written + 1);
    };
    // The destructor empties the map on every way out, failures included, so the start sectors are
    // there only while a build runs.
    struct RunningSectors {
        std::map<std::string, std::uint32_t>& sectors;
        ~RunningSectors() { sectors.clear(); }
    } running { m_runningSectors };
    for (std::size_t f = 0; f < m_files.size(); ++f)
        m_runningSectors[m_files[f].isoPath()] = layout->fileExtents[f];

    // Taken once, so that the descriptor and all directory records carry the same time.
    const std::tm when = utcNow();
    // Sectors 0 to 15 are zero, which puts the descriptors at 16 and 17 and the first path table
    // at 18.
    if (!write(std::string(16 * SectorSize, '\0')) || !write(asText(primaryDescriptor(*this, *layout, when)))
        || !write(asText(terminatorDescriptor())))
        return false;
    progress();
    if (!write(asText(pathTable(*layout, true))) || !write(asText(pathTable(*layout, false))))
        return false;
    progress();
    for (const Directory& directory : layout->directories) {
        if (!write(asText(directoryContent(*layout, directory, m_files, when))))
            return false;
        progress();
        pumpEvents();
    }
    // A header written alone ends right where the first file's extent begins.
    if (!onlyHeader) {
        for (const IsoFileEntry& file : m_files) {
            if (!copyFileData(image, file, openLocalFile(file.localPath())))
                return false;
            // copyFileData writes to the image directly and not through the lambda, so its bytes
            // and padding are counted here.
            written += roundUp(sizeOf(file));
            progress();
            pumpEvents();
        }
    }
    // The failing returns above skip this and leave the replacing file uncommitted.
    if (!image.commit())
        return false;
    if (Progress)
        Progress(1, 1);
    return true;
}

}
