#include "app/FontWarmUp.h"

#include <fontconfig/fontconfig.h>

namespace orvex {

// FcInit loads the configuration and the font caches once per process; a
// later call (Qt's, when it first resolves a font) finds them loaded.
FontWarmUp::FontWarmUp()
    : m_loaded(std::async(std::launch::async, [] { FcInit(); }).share())
{
}

void FontWarmUp::Wait() const
{
    m_loaded.wait();
}

}  // namespace orvex
