#include "app/FirstFrameWarmUp.h"

#include <QFontDatabase>

#include <fontconfig/fontconfig.h>

#include "app/MainWindow.h"
#include "ui/LanguageTable.h"
#include "ui/LayoutResource.h"
#include "ui/widgets/LanguageApplier.h"
#include "ui/widgets/SkinPictures.h"

namespace orvex {

FirstFrameWarmUp::FirstFrameWarmUp()
    : m_thread([this] { Run(); })
{
}

FirstFrameWarmUp::~FirstFrameWarmUp()
{
    Finish();
}

void FirstFrameWarmUp::Finish()
{
    {
        const std::lock_guard lock(m_mutex);
        if (m_go == Go::Undecided)
            m_go = Go::Stop;
    }
    m_changed.notify_all();
    if (m_thread.joinable())
        m_thread.join();
}

void FirstFrameWarmUp::Proceed()
{
    {
        const std::lock_guard lock(m_mutex);
        m_go = Go::Proceed;
    }
    m_changed.notify_all();
}

void FirstFrameWarmUp::WaitForFonts()
{
    std::unique_lock lock(m_mutex);
    m_changed.wait(lock, [this] { return m_fontsRead; });
}

bool FirstFrameWarmUp::Stopped()
{
    const std::lock_guard lock(m_mutex);
    return m_go == Go::Stop;
}

FirstFrameWarmUp::Go FirstFrameWarmUp::WaitForDecision()
{
    std::unique_lock lock(m_mutex);
    m_changed.wait(lock, [this] { return m_go != Go::Undecided; });
    return m_go;
}

void FirstFrameWarmUp::Run()
{
    // What fails here fails again where the window needs it, and is
    // reported there.

    // The font configuration first: it takes longest, and the captions
    // choose their font family from it. FcInit loads it and the font caches
    // once per process; later calls, Qt's too, find them loaded.
    FcInit();
    try {
        FontFamiliesFor(LoadLanguageTable(1).fontName());
    } catch (const std::exception&) {
    }
    {
        const std::lock_guard lock(m_mutex);
        m_fontsRead = true;
    }
    m_changed.notify_all();
    if (Stopped())
        return;

    try {
        // The layout of language 1, the one the window starts in, its
        // general part and the texts of all three languages (a caption is
        // matched against all of them).
        LoadLayoutSection(0);
        LoadLayoutSection(1);
        LoadAllLanguageTables();
    } catch (const std::exception&) {
    }

    // The rest needs the application.
    if (WaitForDecision() != Go::Proceed)
        return;
    try {
        // Qt's font database, filled from the configuration, before the
        // first caption looks a font up in it.
        QFontDatabase::families();
        SkinPictureOutline(WindowBackgroundPicture());
        PrefetchFirstFramePictures();
    } catch (const std::exception&) {
    }
}

}  // namespace orvex
