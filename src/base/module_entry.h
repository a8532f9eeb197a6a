#pragma once

// Modules: shared libraries of ours that hold the calls into a large library
// few programs use (libcurl, libsoxr, FluidSynth, espeak-ng, Qt Charts, QScintilla, Qt Multimedia, Qt Network, libmpg123, libmp3lame), loaded on their
// first use so that a program that never uses them loads none of it. A module is found as the
// program's own libraries are, through the program's run path: the build
// tree's modules folder, or the installed private library folder.

namespace base {

// The address of entry in module (a file name such as "libkiv_ftp.so"), the
// module staying loaded for the process's life; null when the module or its
// entry is missing, which is said on the error output.
void* moduleEntry(const char* module, const char* entry);

// moduleEntry as a function of type Function.
template<typename Function>
Function* moduleFunction(const char* module, const char* entry)
{
    return reinterpret_cast<Function*>(moduleEntry(module, entry));
}

}
