// Makes every file write past a few bytes fail for as long as the object lives, as a full disk
// would. It works for root as well, whom folder permissions do not stop.
#pragma once

#include <csignal>
#include <sys/resource.h>

namespace testing_support {

class WriteFailure final
{
public:
    explicit WriteFailure(rlim_t bytes = 4)
    {
        m_oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &m_old);
        rlimit limited = m_old;
        limited.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limited);
    }
    ~WriteFailure()
    {
        setrlimit(RLIMIT_FSIZE, &m_old);
        std::signal(SIGXFSZ, m_oldHandler);
    }
    WriteFailure(const WriteFailure&) = delete;
    WriteFailure& operator=(const WriteFailure&) = delete;

private:
    rlimit m_old{};
    void (*m_oldHandler)(int) = nullptr;
};

} // namespace testing_support
