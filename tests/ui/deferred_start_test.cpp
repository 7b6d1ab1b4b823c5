// The window's start in two steps: what the first frame shows, then the rest
// right after it. The first frame must look as the finished window does,
// input must never find the rest missing, and the rest takes the places in
// the Tab order it had when the window was built at once. What a thread of
// the start prepares beside it changes nothing the first frame shows (but
// for rounding where its captions are laid over the background).
#include <QMouseEvent>
#include <QResource>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

#include "ImageDifference.h"
#include "WindowFixture.h"
#include "app/Configurator.h"
#include "app/FirstFrameWarmUp.h"
#include "app/MainWindow.h"
#include "app/SkinnedPage.h"
#include "app/WindowController.h"
#include "ui/widgets/InstalledFonts.h"
#include "ui/widgets/PackedPicture.h"
#include "ui/widgets/SkinPicture.h"

namespace orvex::testing {
namespace {

// The window through the first part of its start only, not shown.
class DeferredStartTest : public WindowTest {
protected:
    void SetUp() override { BuildWindow(); }

    QWidget* Control(const char* name) const { return window->findChild<QWidget*>(QLatin1String(name)); }
};

TEST_F(DeferredStartTest, TheFirstFrameLooksAsTheFinishedWindow)
{
    EXPECT_FALSE(controller->Started());
    EXPECT_EQ(Control("Edt_Repeat1"), nullptr) << "page 2 is built after the first frame";
    const QImage first = window->grab().toImage();
    controller->FinishStart();
    EXPECT_TRUE(controller->Started());
    ASSERT_NE(Control("Edt_Repeat1"), nullptr);
    ASSERT_NE(Control("Pnl_Main"), nullptr);
    EXPECT_EQ(first, window->grab().toImage());
}

TEST_F(DeferredStartTest, TheFirstFrameUnpacksNoPicture)
{
    // Its pictures are built in uncompressed and drawn where they lie; a
    // picture missing here belongs in the build's list of first-frame pictures.
    window->grab();
    QStringList names{QStringLiteral("AppIcon")};
    for (const SkinPicture* picture : window->findChildren<SkinPicture*>()) {
        if (!picture->pictureName().isEmpty() && picture->isVisibleTo(window.get()))
            names << picture->pictureName();
    }
    ASSERT_GT(names.size(), 5);
    QStringList compressed;
    for (const QString& name : names) {
        const QResource resource(QStringLiteral(":/skin/%1.argb").arg(name));
        EXPECT_TRUE(resource.isValid()) << name.toStdString();
        if (resource.compressionAlgorithm() != QResource::NoCompression)
            compressed << name;
        // Drawn from where they lie: their pixels lie on whole pixels.
        else
            EXPECT_EQ(UnpackPicture(resource.uncompressedData()).constBits(), resource.data() + 16) << name.toStdString();
    }
    EXPECT_TRUE(compressed.isEmpty()) << compressed.join(QLatin1Char(' ')).toStdString();
}

TEST_F(DeferredStartTest, TheRestFollowsTheFirstPaintWithoutInput)
{
    QSignalSpy started(controller.get(), &WindowController::started);
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    ASSERT_TRUE(started.wait(5000));
    EXPECT_TRUE(controller->Started());
    EXPECT_NE(Control("LB_PCMacroName"), nullptr);
}

TEST_F(DeferredStartTest, InputBeforeTheRestIsBuiltBuildsItFirst)
{
    QWidget* exit = Control("Btn_Exit_1");
    ASSERT_NE(exit, nullptr);
    // Delivered before any paint: the rest is built before the event arrives.
    QMouseEvent move(QEvent::MouseMove, QPointF(2, 2), exit->mapToGlobal(QPointF(2, 2)), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QCoreApplication::sendEvent(exit, &move);
    EXPECT_TRUE(controller->Started());
    EXPECT_NE(Control("Edt_Repeat1"), nullptr);
}

TEST_F(DeferredStartTest, PagesBuiltLaterKeepTheirPlaceInTheTabOrder)
{
    controller->FinishStart();
    for (const auto& [control, button] : {std::pair{"Edt_Repeat1", "Btn_Main_2"}, std::pair{"Img_LEDOn", "Btn_Main_3"},
                                          std::pair{"LB_PCMacroName", "Btn_Main_4"}}) {
        QWidget* first = Control(control);
        QWidget* then = Control(button);
        ASSERT_NE(first, nullptr) << control;
        ASSERT_NE(then, nullptr) << button;
        // The page's own control comes first, then its copy of the page buttons.
        bool found = false;
        for (QWidget* w = first->nextInFocusChain(); w != first && !found; w = w->nextInFocusChain()) {
            if (w == then)
                found = true;
            ASSERT_NE(w, window.get()) << control << " comes after " << button;
        }
        EXPECT_TRUE(found);
    }
}

// The first frame of a window through the first part of its start.
QImage FirstFrame()
{
    MainWindow window(false);
    Configurator state;
    WindowController controller(window, state);
    controller.Start();
    return window.grab().toImage();
}

TEST(FirstFrameWarmUpTest, AWindowBuiltBesideTheWarmUpLooksTheSame)
{
    // As the program starts: the warm-up thread runs while the main thread
    // builds the window, and draws the captions the first frame shows. They
    // are laid over the background as pictures: to the rounding of that,
    // the frame is the one the window draws alone.
    QImage warmedUp;
    {
        FirstFrameWarmUp firstFrame;
        firstFrame.Proceed();
        warmedUp = FirstFrame();
    }
    const int difference = LargestChannelDifference(warmedUp, FirstFrame());
    EXPECT_GE(difference, 0) << "the frames differ in size";
    EXPECT_LE(difference, 1);
}

TEST(FirstFrameWarmUpTest, AWindowStartedBeforeItMayProceedDrawsItsOwnCaptions)
{
    // Not told to proceed, the warm-up draws nothing: the window's labels
    // must not wait for it.
    QImage unwarmed;
    {
        FirstFrameWarmUp firstFrame;
        unwarmed = FirstFrame();
    }
    EXPECT_EQ(unwarmed, FirstFrame());
}

TEST(FirstFrameWarmUpTest, AStartThatShowsNoWindowEndsItAtOnce)
{
    // A start that hands over to a running window: never told to proceed,
    // it ends after its current step; fonts are still found afterwards.
    FirstFrameWarmUp firstFrame;
    firstFrame.Finish();
    EXPECT_TRUE(IsFontFamilyInstalled(QStringLiteral("DejaVu Sans")));
    firstFrame.Finish();
}

}  // namespace
}  // namespace orvex::testing
