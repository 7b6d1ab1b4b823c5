/*
 * Sets up the task thread that Run posts every device job to.
 */
#include "app/DeviceThread.h"

namespace orvex {

DeviceThread::DeviceThread(QObject* parent)
    : QObject(parent)
    , m_tasks("device")
{
}

}  // namespace orvex
