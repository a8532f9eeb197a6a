#pragma once

// Leaves this process no free file descriptor while it lives, so that the
// next pipe or open fails; everything is given back when it goes.

#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

#include <vector>

namespace qaros::test {

class DescriptorsUsedUp {
public:
    DescriptorsUsedUp()
    {
        getrlimit(RLIMIT_NOFILE, &m_limit);
        rlimit lowered = m_limit;
        lowered.rlim_cur = 256;
        if (m_limit.rlim_cur > lowered.rlim_cur)
            setrlimit(RLIMIT_NOFILE, &lowered);
        for (int descriptor; (descriptor = open("/dev/null", O_RDONLY | O_CLOEXEC)) >= 0;)
            m_taken.push_back(descriptor);
    }
    ~DescriptorsUsedUp()
    {
        for (const int descriptor : m_taken)
            close(descriptor);
        setrlimit(RLIMIT_NOFILE, &m_limit);
    }
    DescriptorsUsedUp(const DescriptorsUsedUp&) = delete;
    DescriptorsUsedUp& operator=(const DescriptorsUsedUp&) = delete;

private:
    rlimit m_limit {};
    std::vector<int> m_taken;
};

}
