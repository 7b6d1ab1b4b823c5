#include "app/FirstFrameWarmUp.h"

#include <QFontDatabase>

#include "app/FontWarmUp.h"
#include "app/MainWindow.h"
#include "ui/LanguageTable.h"
#include "ui/LayoutResource.h"
#include "ui/widgets/SkinPictures.h"

namespace orvex {

FirstFrameWarmUp::FirstFrameWarmUp(const FontWarmUp& fonts)
    : m_thread([&fonts] {
        // What fails here fails again where the window needs it, and is
        // reported there.
        try {
            LoadAllLanguageTables();
            for (int variant = 0; variant <= 3; ++variant)
                LoadLayoutSection(variant);
            SkinPictureOutline(WindowBackgroundPicture());
            PrefetchFirstFramePictures();
            fonts.Wait();
            // Qt's font database, read from the font configuration once per
            // process, before the first caption looks a font up in it.
            QFontDatabase::families();
        } catch (const std::exception&) {
        }
    })
{
}

FirstFrameWarmUp::~FirstFrameWarmUp()
{
    m_thread.join();
}

}  // namespace orvex
