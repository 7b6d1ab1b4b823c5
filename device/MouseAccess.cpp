/*
 * Answers reachability questions from the enumerated interface list alone, comparing it with the
 * set device targets or with the open mouse's path.
 */
#include "device/MouseAccess.h"

#include <algorithm>

namespace orvex {
namespace {

bool HasTargetIds(DeviceLink& link, const HidInterfaceInfo& info)
{
    for (int index = 0; index < kDeviceTargetCount; ++index) {
        const DeviceTarget target = link.DeviceTargetAt(index);
        // Target ids are cut to 16 bits to compare with the USB ids, and unset targets never
        // match.
        if (target.IsSet() && info.vendorId == (target.vendorId & 0xFFFF)
            && info.productId == (target.productId & 0xFFFF))
            return true;
    }
    return false;
}

}  // namespace

MouseAccess ProbeMouseAccess(DeviceLink& link)
{
    bool listed = false;
    for (const HidInterfaceInfo& info : link.EnumerateHidInterfaces()) {
        if (!HasTargetIds(link, info))
            continue;
        listed = true;
        if (link.MayOpen(info.path))
            return MouseAccess::Usable;
    }
    // Usable is returned at the first matching interface this user may open; matches that none may
    // open give NoPermission.
    return listed ? MouseAccess::NoPermission : MouseAccess::NotFound;
}

bool OpenMouseGone(DeviceLink& link)
{
    const QString path = link.OpenPath();
    if (path.isEmpty())
        return false;
    const std::vector<HidInterfaceInfo> interfaces = link.EnumerateHidInterfaces();
    return std::none_of(interfaces.begin(), interfaces.end(),
                        [&](const HidInterfaceInfo& info) { return info.path == path; });
}

}  // namespace orvex
