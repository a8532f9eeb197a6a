#pragma once

#include <cstdio>
#include <memory>

namespace base {

// A C stream closed when it goes out of scope.
struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using CFile = std::unique_ptr<std::FILE, FileCloser>;

}
