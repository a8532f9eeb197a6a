/*
 * Keeps three WAV work files in the temp folder beneath the install folder, naming them once at
 * construction and doing each disk operation through one confined folder object. Writing runs from
 * storeWav, which turns values into WAV bytes, through store, which makes the folder first.
 */
#include "soundtools/sound_work_files.h"

#include "audio/wav_file.h"
#include "base/replacing_file.h"

namespace soundtools {

namespace fs = std::filesystem;

SoundWorkFiles::SoundWorkFiles(const fs::path& installFolder)
    : undo(installFolder / "temp" / "undo.wav")
    , clip(installFolder / "temp" / "-son.wav")
    , sound(installFolder / "temp" / "son.wav")
    , m_installFolder(installFolder)
{
}

void SoundWorkFiles::makeFolder() const
{
    // The constructor puts the three files in one folder, so the parent of undo serves for them
    // all.
    m_installFolder.makeFolderOnDisk(undo.parent_path());
}

bool SoundWorkFiles::storeWav(const fs::path& file, const std::int16_t* values, std::size_t count) const
{
    return store(file, audio::editorWavBytes(values, count));
}

bool SoundWorkFiles::store(const fs::path& file, std::string_view bytes) const
{
    makeFolder();
    return base::writeWholeFile(m_installFolder.entryOnDisk(file), bytes);
}

base::FileDescriptor SoundWorkFiles::open(const fs::path& file) const
{
    return m_installFolder.openOnDisk(file, base::OpenFor::Reading, base::IfMissing::Fail);
}

fs::path SoundWorkFiles::heldName(const fs::path& file, base::FileDescriptor& folder) const
{
    makeFolder();
    base::ConfinedEntry entry = m_installFolder.entryOnDisk(file);
    // Only the descriptor is moved out, so entry.name can still be read below.
    folder = std::move(entry.folder);
    return folder ? base::heldFilePath(folder) / entry.name : fs::path();
}

void SoundWorkFiles::remove(const fs::path& file) const
{
    m_installFolder.removeFileOnDisk(file);
}

void SoundWorkFiles::removeAll() const
{
    for (const fs::path* file : { &undo, &clip, &sound })
        remove(*file);
}

}
