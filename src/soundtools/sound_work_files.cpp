#include "soundtools/sound_work_files.h"

namespace soundtools {

namespace fs = std::filesystem;

SoundWorkFiles::SoundWorkFiles(const fs::path& installFolder)
    : undo(installFolder / "temp" / "undo.wav")
    , clip(installFolder / "temp" / "-son.wav")
    , sound(installFolder / "temp" / "son.wav")
{
}

void SoundWorkFiles::removeAll() const
{
    std::error_code error;
    for (const fs::path* file : { &undo, &clip, &sound })
        fs::remove(*file, error);
}

}
