#pragma once

// The optical drives of a Linux machine, reached by SG_IO on /dev/sr*.

#include "disc/drive_bus.h"

#include <filesystem>
#include <map>

namespace disc {

class SgIoBus final : public DriveBus {
public:
    // The drives that blockFolder lists as "srN", opened as deviceFolder/srN.
    explicit SgIoBus(std::filesystem::path blockFolder = "/sys/block", std::filesystem::path deviceFolder = "/dev");
    ~SgIoBus() override;

    std::vector<std::string> drives() override;
    std::string driveOf(std::string_view text) override;
    bool execute(const std::string& drive, const ScsiRequest& request, ScsiReply& reply) override;
    std::optional<ScsiAddress> address(const std::string& drive) override;
    void closeAll() override;

private:
    int handleOf(const std::string& drive);

    const std::filesystem::path m_blockFolder;
    const std::filesystem::path m_deviceFolder;
    bool m_handlesOpen = false;
    std::map<std::string, int> m_handles;
};

}
