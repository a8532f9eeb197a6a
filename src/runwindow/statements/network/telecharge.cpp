// TELECHARGE: downloads into a text variable, a file, text boxes, rich-text
// boxes and pictures, through the system's one download service.

#include "runwindow/statements/network/network_statements.h"

#include "kiv/engine/engine.h"
#include "kiv/engine/restricted.h"
#include "kiv/engine/script_path.h"
#include "kiv/statements/shared/operand_reader.h"
#include "runwindow/control_kind.h"
#include "runwindow/statements/statement_host.h"

#include "base/text.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

namespace runwindow {

namespace {

namespace fs = std::filesystem;

constexpr int SheetTarget = 25;

// Every download opens the program's session first.
bool download(kiv::Engine& engine, base::TextView address, std::string& bytes)
{
    engine.InternetSessionOpen = 1;
    bytes.clear();
    return engine.Downloads && engine.Downloads->downloadBytes(address.bytes(), bytes);
}

// The run's "temp" folder made beneath the install folder held open, and the path there of a
// working file; empty without an install folder.
fs::path workFile(const kiv::Engine& engine, const std::string& name)
{
    if (engine.InstallFolder.empty())
        return {};
    const fs::path folder = engine.InstallFolder / "temp";
    kiv::scriptRoot(engine).makeFolderOnDisk(folder);
    return folder / name;
}

// A download stored as a working file beneath the install folder held open and that file opened
// for reading there, so that a folder link swapped in meanwhile is never followed; no descriptor
// when the download or either step fails.
base::FileDescriptor downloadToWorkFile(kiv::Engine& engine, base::TextView address, const fs::path& file)
{
    std::string bytes;
    if (file.empty() || !download(engine, address, bytes) || !kiv::writeFoundFile(engine, file, bytes))
        return {};
    return kiv::openFoundFile(engine, file);
}

// "image." and the address's last three characters in lower case, kept to
// letters and digits so that the address cannot lead the name elsewhere.
std::string pictureFileName(const base::Text& address)
{
    std::string extension;
    for (const char c : base::lowerCase(address.substr(address.size() - std::min<std::size_t>(3, address.size()))))
        if (std::isalnum(static_cast<unsigned char>(c)))
            extension += c;
    return "image." + (extension.empty() ? std::string("img") : extension);
}

// The element of a text-box array, clamped to the elements loaded; its array name.
std::string_view arrayName(int kind)
{
    return controlKindInfo(kind)->arrayName;
}

int loadedElement(StatementHost& host, int kind, std::int64_t element)
{
    return static_cast<int>(std::clamp<std::int64_t>(element, 0, host.controlUpperBound(arrayName(kind))));
}

void putText(kiv::Engine& engine, StatementHost* host, int kind, std::int64_t element, std::int64_t mode, base::TextView address)
{
    std::string bytes;
    if (!download(engine, address, bytes) || !host)
        return;
    const int at = loadedElement(*host, kind, element);
    const std::string before = mode == 1 ? std::string {} : host->controlText(arrayName(kind), at, "Text").value_or("");
    host->setControlText(arrayName(kind), at, "Text", before + bytes);
}

// Downloads a picture to its working file, shows it in the target, removes the file.
void putPicture(kiv::Engine& engine, StatementHost* host, std::string_view array, int element, const base::Text& address)
{
    const fs::path file = workFile(engine, pictureFileName(address));
    const base::FileDescriptor picture = downloadToWorkFile(engine, address, file);
    if (!picture)
        return;
    if (host)
        host->setControlPicture(array, element, picture, file);
    kiv::scriptRoot(engine).removeFileOnDisk(file);
}

} // namespace

void execTelecharge(kiv::Engine& engine, StatementHost* host)
{
    kiv::StatementOperands in(engine);
    const char option = in.option();
    // Every option that reaches the network or writes a file: a restricted run may not.
    if (option != 'B' && option != 'J' && option >= 'A' && option <= 'I' && kiv::refusedInRestrictedMode(engine))
        return;
    switch (option) {
    case 'A': {
        const auto mode = in.whole(0, 1);
        if (mode)
            engine.InternetSessionOpen = static_cast<std::int16_t>(*mode);
        break;
    }
    case 'B':
        in.storeNumber(engine.InternetSessionOpen ? 1 : 0);
        break;
    case 'C': {
        const auto address = in.trimmedText();
        const auto target = address ? in.textVariable() : std::nullopt;
        if (!target)
            return;
        std::string bytes;
        download(engine, *address, bytes);
        in.storeText(*target, base::TextView(bytes));
        break;
    }
    case 'D':
    case 'I': {
        const auto layer = in.whole(0, 1);
        const auto element = layer ? in.whole(-2147483648LL, 2147483647LL) : std::nullopt;
        const auto mode = element ? in.whole(0, 1) : std::nullopt;
        const auto address = mode ? in.trimmedText() : std::nullopt;
        if (!address)
            return;
        const int kind = option == 'D' ? (*layer == 1 ? kind::FTextBox : kind::TextBox) : (*layer == 1 ? kind::FText : kind::Text);
        putText(engine, host, kind, *element, *mode, *address);
        break;
    }
    case 'E': {
        const auto address = in.trimmedText();
        const auto path = address ? in.trimmedText() : std::nullopt;
        if (!path)
            return;
        // The answer is written beside the file opened inside the install folder and renamed over it.
        std::string bytes;
        if (!kiv::scriptPath(engine, *path).empty() && download(engine, *address, bytes))
            kiv::writeScriptFile(engine, *path, bytes);
        break;
    }
    case 'F': {
        const auto layer = in.whole(0, 1);
        const auto element = layer ? in.whole(-2147483648LL, 2147483647LL) : std::nullopt;
        const auto address = element ? in.trimmedText() : std::nullopt;
        if (!address)
            return;
        const fs::path file = workFile(engine, "texte.rtf");
        const base::FileDescriptor text = downloadToWorkFile(engine, *address, file);
        if (!text)
            return;
        if (host) {
            const int kind = *layer == 1 ? kind::FTextBox : kind::TextBox;
            host->loadRichText(arrayName(kind), loadedElement(*host, kind, *element), text, file);
        }
        kiv::scriptRoot(engine).removeFileOnDisk(file);
        break;
    }
    case 'G': {
        const auto target = in.whole(0, SheetTarget);
        const auto address = target ? in.trimmedText() : std::nullopt;
        if (!address || address->empty())
            return;
        if (*target == SheetTarget)
            putPicture(engine, host, "Feuille", host && host->sheet() ? host->sheet()->index() : -1, *address);
        else
            putPicture(engine, host, "OPicture", static_cast<int>(*target), *address);
        break;
    }
    case 'H': {
        const auto element = in.whole(-2147483648LL, 2147483647LL);
        const auto address = element ? in.trimmedText() : std::nullopt;
        if (!address)
            return;
        const int at = host ? host->ensureElement(kind::Vignette, static_cast<int>(std::clamp<std::int64_t>(*element, 0, maxElementIndex))) : 0;
        if (!address->empty())
            putPicture(engine, host, arrayName(kind::Vignette), at, *address);
        break;
    }
    case 'J':
        // No download keeps a cached copy: there is nothing to forget.
        in.text();
        break;
    default:
        break;
    }
}

}
