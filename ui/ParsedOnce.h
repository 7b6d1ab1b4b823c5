#pragma once

#include <mutex>
#include <optional>

namespace orvex {

// A value parsed from a built-in resource the first time it is asked for and
// shared by every later call, from any thread. A parse that throws leaves it
// unparsed, so the next call tries again and meets the same error.
template <typename T>
class ParsedOnce {
public:
    template <typename Parse>
    T Get(Parse parse)
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        if (!m_value)
            m_value = parse();
        return *m_value;
    }

private:
    std::mutex m_mutex;
    std::optional<T> m_value;
};

}  // namespace orvex
