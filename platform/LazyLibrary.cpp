#include "platform/LazyLibrary.h"

namespace orvex {

LazyLibrary::LazyLibrary(const char* name, int majorVersion)
    : m_library(QString::fromLatin1(name), majorVersion)
{
}

bool LazyLibrary::Load()
{
    return m_library.isLoaded() || m_library.load();
}

}  // namespace orvex
