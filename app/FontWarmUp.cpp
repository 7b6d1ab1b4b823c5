#include "app/FontWarmUp.h"

#include <fontconfig/fontconfig.h>

namespace orvex {

// FcInit loads the configuration and the font caches once per process; a
// later call (Qt's, when it first resolves a font) finds them loaded.
FontWarmUp::FontWarmUp()
    : m_thread([] { FcInit(); })
{
}

FontWarmUp::~FontWarmUp()
{
    Wait();
}

void FontWarmUp::Wait()
{
    if (m_thread.joinable())
        m_thread.join();
}

}  // namespace orvex
