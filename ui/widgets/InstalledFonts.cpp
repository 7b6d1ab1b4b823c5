/*
 * Answers whether a font family is installed by asking fontconfig directly, and caches each answer
 * under the lower-cased name. Every question first waits on the configuration reading registered
 * through AwaitFontConfiguration, if there is one, and then reads or fills the cache under its own
 * mutex.
 */
#include "ui/widgets/InstalledFonts.h"

#include <QHash>

#include <fontconfig/fontconfig.h>

#include <mutex>

namespace orvex {
namespace {

bool ListedByFontConfiguration(const QString& family)
{
    const QByteArray name = family.toUtf8();
    FcPattern* pattern = FcPatternCreate();
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(name.constData()));
    FcObjectSet* properties = FcObjectSetBuild(FC_FAMILY, nullptr);
    FcFontSet* fonts = FcFontList(nullptr, pattern, properties);
    const bool listed = fonts && fonts->nfont > 0;
    if (fonts)
        FcFontSetDestroy(fonts);
    FcObjectSetDestroy(properties);
    FcPatternDestroy(pattern);
    return listed;
}

std::mutex readingMutex;
std::shared_future<void> readingConfiguration;

void WaitForTheReading()
{
    // The future is copied under the lock and waited on outside it, so registering a reading never
    // blocks behind a wait. When no reading is registered, the default future is invalid and
    // nothing waits.
    std::shared_future<void> reading;
    {
        const std::lock_guard lock(readingMutex);
        reading = readingConfiguration;
    }
    if (reading.valid())
        reading.wait();
}

}  // namespace

void AwaitFontConfiguration(std::shared_future<void> reading)
{
    const std::lock_guard lock(readingMutex);
    readingConfiguration = std::move(reading);
}

bool IsFontFamilyInstalled(const QString& family)
{
    static std::mutex mutex;
    static QHash<QString, bool> known;
    const QString key = family.toLower();
    WaitForTheReading();
    const std::lock_guard lock(mutex);
    const auto found = known.constFind(key);
    if (found != known.cend())
        return *found;
    const bool installed = ListedByFontConfiguration(family);
    known.insert(key, installed);
    return installed;
}

}  // namespace orvex
