#include "app/FirstFrameWarmUp.h"

#include <QFontDatabase>

#include <pthread.h>
#include <sched.h>

#include <fontconfig/fontconfig.h>

#include "ui/LanguageTable.h"
#include "ui/widgets/InstalledFonts.h"
#include "ui/widgets/LanguageApplier.h"

namespace orvex {

FirstFrameWarmUp::FirstFrameWarmUp()
{
    // A new thread starts on its parent's core when no other is idle at that
    // very moment (the program that started this one may still be running
    // there), and the scheduler moves one of them to an idle core only at
    // its next balancing, milliseconds later: the warm-up would hold back
    // the main thread just as it starts the application. It starts on
    // another core, then may run on any this process may.
    pthread_attr_t attributes;
    pthread_attr_init(&attributes);
    CPU_ZERO(&m_cores);
    const int current = sched_getcpu();
    if (current >= 0 && sched_getaffinity(0, sizeof m_cores, &m_cores) == 0) {
        cpu_set_t others = m_cores;
        CPU_CLR(current, &others);
        if (CPU_COUNT(&others) > 0)
            pthread_attr_setaffinity_np(&attributes, sizeof others, &others);
    }
    AwaitFontConfiguration(m_fontConfigurationRead.get_future().share());
    m_started = pthread_create(&m_thread, &attributes, &FirstFrameWarmUp::ThreadMain, this) == 0 ||
                pthread_create(&m_thread, nullptr, &FirstFrameWarmUp::ThreadMain, this) == 0;
    pthread_attr_destroy(&attributes);
    // Without the thread the main thread does it all on its way.
    if (!m_started)
        m_fontConfigurationRead.set_value();
}

FirstFrameWarmUp::~FirstFrameWarmUp()
{
    Finish();
}

void* FirstFrameWarmUp::ThreadMain(void* warmUp)
{
    auto* self = static_cast<FirstFrameWarmUp*>(warmUp);
    if (CPU_COUNT(&self->m_cores) > 0)
        sched_setaffinity(0, sizeof self->m_cores, &self->m_cores);
    self->Run();
    return nullptr;
}

void FirstFrameWarmUp::Finish()
{
    {
        const std::lock_guard lock(m_mutex);
        if (m_go == Go::Undecided)
            m_go = Go::Stop;
    }
    m_changed.notify_all();
    m_captions.Close();
    if (m_started) {
        UseCaptionsDrawnAhead(nullptr);
        pthread_join(m_thread, nullptr);
        m_started = false;
    }
}

void FirstFrameWarmUp::Proceed()
{
    {
        const std::lock_guard lock(m_mutex);
        if (m_go != Go::Undecided)
            return;
        m_go = Go::Proceed;
    }
    m_changed.notify_all();
    // The thread goes on to draw the captions the window offers.
    if (m_started)
        UseCaptionsDrawnAhead(&m_captions);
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
    m_fontConfigurationRead.set_value();
    try {
        // The family the captions of the first language ask for.
        FontFamiliesFor(LoadLanguageTable(1).fontName());
    } catch (const std::exception&) {
    }

    // The rest needs the application.
    if (WaitForDecision() != Go::Proceed)
        return;
    try {
        // Qt's font database, filled from the configuration, before the
        // first caption looks a font up in it.
        QFontDatabase::families();
    } catch (const std::exception&) {
    }
    // Then the first frame's captions, until the first frame is painted.
    m_captions.DrawOffered();
}

}  // namespace orvex
