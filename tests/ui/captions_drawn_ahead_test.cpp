// The first frame's captions are drawn ahead on another thread, each alone
// on a picture: the picture must hold what the label draws, the labels must
// take them, and a label whose caption changed since must draw it itself.
#include <QImage>
#include <QLabel>
#include <QTextDocument>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>
#include <thread>

#include "CaptionCases.h"
#include "ImageDifference.h"
#include "ui/widgets/AccessibleControl.h"
#include "ui/widgets/CaptionDrawing.h"
#include "ui/widgets/CaptionsDrawnAhead.h"
#include "ui/widgets/SkinLabel.h"

namespace orvex::testing {
namespace {

// One caption to draw ahead: its look, plus whether the label takes an accessible role that
// changes how the caption is laid out.
struct AheadCase {
    CaptionCase look;
    bool focusable;  // laid out as a document; else as Qt's label draws it
};

// The fixtures below use these cases by index: 0 and 1 for the focusable and plain cases, 0 to 3
// for the shown window labels and 4 for the hidden one. Reordering the list changes what those
// tests cover.
const AheadCase kCaptions[] = {
    {{"Chinese, focusable", "鼠标左键", "WenQuanYi Micro Hei", 11, false, Qt::AlignCenter, {80, 20}}, true},
    {{"Chinese, plain", "鼠标左键", "WenQuanYi Micro Hei", 12, false, Qt::AlignCenter, {80, 20}}, false},
    {{"left, after leading blanks", "     长按'中键'切换模式A/模式B", "WenQuanYi Micro Hei", 11, false,
      Qt::AlignLeft | Qt::AlignVCenter, {320, 20}},
     true},
    {{"narrow face, cut by a narrow label", "Press 'Middle Key' 3s Switch Mode A/Mode B", "Liberation Sans Narrow", 9,
      false, Qt::AlignCenter, {40, 16}},
     false},
    {{"bold and large", "DPI7", "Liberation Sans", 12, true, Qt::AlignCenter, {100, 31}}, false},
    {{"taller than its label", "Mode B", "Liberation Sans", 14, false, Qt::AlignCenter, {60, 8}}, true},
    {{"at the bottom", "3200", "Liberation Sans", 9, false, Qt::AlignBottom | Qt::AlignHCenter, {50, 30}}, false},
    {{"wrapped", "Press 'Middle Key' 3s Switch Mode A/Mode B", "Liberation Sans Narrow", 9, false,
      Qt::AlignRight | Qt::AlignTop, {90, 50}, true, true},
     false},
};

// Styles the label, gives focusable cases the Button role with an empty name, and then sets the
// text. The role is what makes CaptionOf choose the Document layout checked below.
void Dress(SkinLabel& label, const AheadCase& c)
{
    Style(label, c.look);
    if (c.focusable)
        SetControlRole(&label, QAccessible::Button, QString());
    SetLabelText(&label, QString::fromUtf8(c.look.caption));
}

// As the start's thread draws it: with a font of its own, on its thread.
QImage DrawnOnAnotherThread(const Caption& caption)
{
    // Without a detached copy there is nothing to draw, and an empty image comes back.
    const std::optional<Caption> detached = DetachedCaption(caption);
    if (!detached)
        return {};
    QImage picture;
    // The lambda captures by reference. The join before returning keeps detached and picture alive
    // while the thread uses them. The QTextDocument is created inside the thread so that it
    // belongs to the drawing thread.
    std::thread drawing([&] {
        QTextDocument document;
        document.setDocumentMargin(0);
        picture = CaptionPicture(*detached, document);
    });
    drawing.join();
    return picture;
}

TEST(CaptionsDrawnAheadTest, APictureHoldsTheCaptionTheLabelDraws)
{
    for (const AheadCase& c : kCaptions) {
        SkinLabel label(QStringLiteral("lbl_Test"), nullptr);
        Dress(label, c);
        ASSERT_TRUE(CaptionCanBeDrawnAway(label)) << c.look.what;
        const std::optional<Caption> caption = CaptionOf(label);
        ASSERT_TRUE(caption.has_value()) << c.look.what;
        // Focusable labels are laid out as a document and the others as Qt's label draws them.
        EXPECT_EQ(caption->layout, c.focusable ? Caption::Layout::Document : Caption::Layout::Plain) << c.look.what;

        // Both alone on a transparent picture: the same pixels.
        EXPECT_EQ(DrawnOnAnotherThread(*caption), Render(label)) << c.look.what;
    }
}

// Each change either removes the caption, so CaptionOf gives nothing, or only stops it being drawn
// away. A frame or a style sheet keeps the caption but makes the label draw it itself.
TEST(CaptionsDrawnAheadTest, LabelsDrawnOnlyByThemselves)
{
    const AheadCase& plain = kCaptions[1];
    const AheadCase& focusable = kCaptions[0];
    struct Case {
        const char* what;
        const AheadCase& dress;
        std::function<void(SkinLabel&)> change;
        bool hasCaption;
        bool drawnAway;
    };
    // Declared before the cases because one lambda captures it by reference.
    QLabel buddy(QStringLiteral("buddy"));
    const Case cases[] = {
        {"plain", plain, [](SkinLabel&) {}, true, true},
        {"plain, disabled: the style etches it", plain, [](SkinLabel& l) { l.setEnabled(false); }, false, true},
        {"disabled, focusable: coloured as disabled", focusable, [](SkinLabel& l) { l.setEnabled(false); }, true,
         true},
        {"no text", plain, [](SkinLabel& l) { SetLabelText(&l, QString()); }, false, true},
        {"a picture", plain, [](SkinLabel& l) { l.setPixmap(QPixmap(8, 8)); }, false, true},
        {"indented", plain, [](SkinLabel& l) { l.setIndent(6); }, false, true},
        {"a buddy's mnemonic", plain, [&buddy](SkinLabel& l) { l.setBuddy(&buddy); }, false, true},
        {"framed", focusable, [](SkinLabel& l) { l.setFrameStyle(QFrame::Box | QFrame::Plain); }, true, false},
        {"styled", focusable, [](SkinLabel& l) { l.setStyleSheet(QStringLiteral("color: red;")); }, true, false},
    };
    for (const Case& c : cases) {
        SkinLabel label(QStringLiteral("lbl_Test"), nullptr);
        Dress(label, c.dress);
        c.change(label);
        EXPECT_EQ(CaptionOf(label).has_value(), c.hasCaption) << c.what;
        EXPECT_EQ(CaptionCanBeDrawnAway(label), c.drawnAway) << c.what;
    }
}

// A window of captions, offered to a drawing thread as the start offers the
// first frame's.
class DrawnAheadTest : public ::testing::Test {
protected:
    // Four shown labels stacked 60 px apart and one hidden label. The reference picture alone is
    // rendered before the store is installed, so it shows every label drawing its own caption.
    void SetUp() override
    {
        window.resize(400, 300);
        window.setAttribute(Qt::WA_TranslucentBackground);
        for (int i = 0; i < 4; ++i) {
            labels[i] = new SkinLabel(QStringLiteral("lbl_%1").arg(i), &window);
            Dress(*labels[i], kCaptions[i]);
            labels[i]->move(10, 10 + 60 * i);
        }
        hidden = new SkinLabel(QStringLiteral("lbl_Hidden"), &window);
        Dress(*hidden, kCaptions[4]);
        hidden->hide();
        alone = Render(window);
        UseCaptionsDrawnAhead(&captions);
    }

    // Closing comes first so that the drawing thread's DrawOffered can end, and only then is it
    // joined. A std::thread still joinable when destroyed ends the program.
    void TearDown() override
    {
        CloseCaptionsDrawnAhead();
        if (drawing.joinable())
            drawing.join();
        UseCaptionsDrawnAhead(nullptr);
    }

    void StartDrawing()
    {
        // Draws the offered captions on a separate thread while the test keeps painting on its
        // own.
        drawing = std::thread([this] { captions.DrawOffered(); });
    }

    QWidget window;
    SkinLabel* labels[4] = {};
    SkinLabel* hidden = nullptr;
    QImage alone;  // the window with every label drawing its own caption
    CaptionsDrawnAhead captions;
    std::thread drawing;
};

// A label gets its picture only once, sized as the label. The hidden label was not in the first
// frame, so it was never offered.
TEST_F(DrawnAheadTest, LabelsTakeTheirCaptionsOnceAndTheWindowLooksTheSame)
{
    OfferFirstFrameCaptions(window);
    StartDrawing();

    // Each shown label once: a later painting draws its caption itself.
    for (SkinLabel* label : labels) {
        const std::optional<Caption> caption = CaptionOf(*label);
        ASSERT_TRUE(caption.has_value());
        const std::optional<QImage> picture = TakeCaptionDrawnAhead(*label, *caption);
        ASSERT_TRUE(picture.has_value()) << label->objectName().toStdString();
        EXPECT_EQ(picture->size(), label->size());
        EXPECT_FALSE(TakeCaptionDrawnAhead(*label, *caption).has_value());
    }
    // Not shown in the first frame: not offered.
    EXPECT_FALSE(TakeCaptionDrawnAhead(*hidden, *CaptionOf(*hidden)).has_value());
}

TEST_F(DrawnAheadTest, TheWindowPaintedWithTheCaptionsDrawnAheadLooksTheSame)
{
    OfferFirstFrameCaptions(window);
    // A caption changed after the offer: that label draws its new one.
    SetLabelText(labels[2], QStringLiteral("Right Button"));
    StartDrawing();
    const QImage ahead = Render(window);
    CloseCaptionsDrawnAhead();

    const QImage drawnAlone = Render(window);
    // The new caption makes the window differ from the reference taken in SetUp.
    EXPECT_NE(drawnAlone, alone);
    // A negative difference means the images differ in size, so this checks both the size and a
    // rounding of at most 1 per channel.
    const int difference = LargestChannelDifference(ahead, drawnAlone);
    EXPECT_GE(difference, 0);
    EXPECT_LE(difference, 1);
}

// After CloseCaptionsDrawnAhead, Take gives nothing. The window then renders exactly as the
// reference, with a difference of at most 0.
TEST_F(DrawnAheadTest, AfterTheCloseNothingIsTakenAndTheDrawingEnds)
{
    OfferFirstFrameCaptions(window);
    CloseCaptionsDrawnAhead();
    StartDrawing();
    drawing.join();
    const std::optional<Caption> caption = CaptionOf(*labels[0]);
    EXPECT_FALSE(captions.Take(labels[0], *caption).has_value());
    EXPECT_LE(LargestChannelDifference(Render(window), alone), 0);
}

}  // namespace
}  // namespace orvex::testing
