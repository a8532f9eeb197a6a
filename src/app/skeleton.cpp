#include "app/skeleton.h"

#include "base/install_folder.h"
#include "base/replacing_file.h"
#include "forms/control.h"

#include <QDirIterator>
#include <QFile>

#include <algorithm>
#include <atomic>
#include <system_error>
#include <thread>
#include <vector>

namespace app {

namespace {

struct MissingFile {
    std::filesystem::path target;
    QByteArray bytes;
};

// Each file is written whole and flushed to the disc; several at once, so the flushes share
// the file system's commits.
void writeFiles(const std::vector<MissingFile>& files)
{
    std::atomic<std::size_t> next = 0;
    const auto writeNext = [&files, &next] {
        for (std::size_t i = next++; i < files.size(); i = next++)
            base::writeWholeFile(files[i].target, std::string_view(files[i].bytes.constData(), static_cast<size_t>(files[i].bytes.size())));
    };
    const std::size_t workers = std::min<std::size_t>(files.size(), 8);
    std::vector<std::jthread> threads;
    try {
        for (std::size_t i = 1; i < workers; ++i)
            threads.emplace_back(writeNext);
    } catch (const std::system_error&) {
        // Without more threads, this one writes the rest.
    }
    writeNext();
}

}

void copySkeleton(const base::InstallFolder& folder)
{
    const QString prefix = QStringLiteral(":/skeleton/");
    std::vector<MissingFile> missing;
    QDirIterator files(prefix, QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const auto source = files.next();
        const auto relative = forms::fromQString(source.mid(prefix.size()));
        const auto target = folder.path(relative);
        std::error_code error;
        // The exact name is looked at first; another letter case only when it is missing.
        if (!target || std::filesystem::exists(*target, error) || std::filesystem::exists(*folder.find(relative), error))
            continue;
        QFile file(source);
        if (!file.open(QIODevice::ReadOnly))
            continue;
        std::filesystem::create_directories(target->parent_path(), error);
        missing.push_back({ *target, file.readAll() });
    }
    writeFiles(missing);
}

}
