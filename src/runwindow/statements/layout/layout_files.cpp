#include "runwindow/statements/layout/layout_files.h"

#include "runwindow/statements/statement_io.h"

#include "kiv/engine/script_path.h"

namespace runwindow {

namespace {

base::FileDescriptor openFrameFile(const StatementIo& io, const std::filesystem::path& path)
{
    base::FileDescriptor file = path.empty() ? base::FileDescriptor() : io.openFoundFile(path);
    return kiv::scriptFileExists(file, base::TextView(kiv::pathText(path))) ? std::move(file) : base::FileDescriptor();
}

}

std::optional<layout::FrameFileLines> loadFrameFileLines(const StatementIo& io, const std::filesystem::path& path)
{
    return layout::readFrameFileLines(openFrameFile(io, path));
}

std::optional<layout::FrameList> loadFrameFile(const StatementIo& io, const std::filesystem::path& path)
{
    return layout::readFrameFile(openFrameFile(io, path));
}

bool saveFrameFile(const StatementIo& io, const std::filesystem::path& path, const layout::FrameList& frames)
{
    return !path.empty() && layout::fitsFrameFile(frames) && io.writeFoundFile(path, layout::frameFileBytes(frames));
}

}
