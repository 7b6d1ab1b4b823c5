#include "platform/InputListener.h"
#include "platform/QtInputListener.h"

#ifdef ORVEX71_HAVE_XINPUT2
#include "platform/X11RawInputListener.h"
#endif

namespace orvex {

std::unique_ptr<InputListener> CreateInputListener(QObject* parent)
{
#ifdef ORVEX71_HAVE_XINPUT2
    if (std::unique_ptr<X11RawInputListener> raw = X11RawInputListener::Create(parent))
        return raw;
#endif
    return std::make_unique<QtInputListener>(true, parent);
}

}  // namespace orvex
