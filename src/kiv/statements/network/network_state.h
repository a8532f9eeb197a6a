#pragma once
// What the network statements keep: the FTP connection and its last listing
// (emptied at start-up and after every run), and the FTP port, which keeps
// its value from one run to the next.

#include "base/text_encoding.h"
#include "kiv/statements/network/ftp_client.h"

#include <cstdint>
#include <string>
#include <vector>

namespace kiv {

struct FtpFile {
    base::Text name;
    std::int32_t size = 0; // the low 32 bits of the size, signed
};

struct FtpState {
    FtpClient connection;
    std::vector<FtpFile> files;
    std::vector<base::Text> folders;
    void emptyListing()
    {
        files.clear();
        folders.clear();
    }
};

struct NetworkState {
    FtpState ftp;
    std::int16_t ftpPort = 21;
};

} // namespace kiv
