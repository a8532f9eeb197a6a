#include "app/skeleton.h"

#include "base/install_folder.h"
#include "base/replacing_file.h"
#include "forms/control.h"

#include <QDirIterator>
#include <QFile>

#include <system_error>

namespace app {

void copySkeleton(const base::InstallFolder& folder)
{
    const QString prefix = QStringLiteral(":/skeleton/");
    QDirIterator files(prefix, QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const auto source = files.next();
        const auto relative = forms::fromQString(source.mid(prefix.size()));
        const auto target = folder.path(relative);
        std::error_code error;
        if (!target || std::filesystem::exists(*folder.find(relative), error))
            continue;
        QFile file(source);
        if (!file.open(QIODevice::ReadOnly))
            continue;
        const auto bytes = file.readAll();
        std::filesystem::create_directories(target->parent_path(), error);
        base::writeWholeFile(*target, std::string_view(bytes.constData(), static_cast<size_t>(bytes.size())));
    }
}

}
