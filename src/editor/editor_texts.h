#pragma once

// Numbers of the interface texts that several parts of the editor show.

namespace editor {

enum SharedText {
    Divers = 17,
    Cancel = 18,
    NewGroup = 20,
    Delete = 25,
    Store = 40,
    BlockFull = 109,
    EndedOnError = 110,
    ProgramError = 113,
    ChooseProgram = 116,
    ChooseTheme = 128,
    NoDocumentation = 129,
    VersionMismatch = 134,
    MemoryFull = 366,
    StoreProgram = 378,
    IntranetSite = 588,
};

}
