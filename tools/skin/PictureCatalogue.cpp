/*
 * Builds the list of picture jobs, each pairing an output path relative to the project root with a
 * size, a drawing function, a see-through flag and an optional clear-core rectangle. Jobs are
 * added in a fixed order: the language pages for L1 (Chinese) and L3 (English), the L2
 * placeholders, the three-state button sets, the two-state marks, then the dialogs, logo and
 * icons. Paths and sizes here must agree with the unit test's catalogue, and the two see-through
 * jobs match its shaped list.
 */
#include "tools/skin/PictureCatalogue.h"

#include "tools/skin/BackgroundPictures.h"
#include "tools/skin/ButtonPictures.h"
#include "tools/skin/LogoPictures.h"
#include "tools/skin/MarkPictures.h"
#include "tools/skin/MousePicture.h"
#include "tools/skin/PanelPictures.h"
#include "tools/skin/StepIconPictures.h"

namespace orvex::skin {
namespace {

// Maps a bare name to its skin path; for example, "BtnS_01" becomes "resources/skin/BtnS_01.png".
QString Skin(const QString& name)
{
    return QStringLiteral("resources/skin/%1.png").arg(name);
}

// Unless given, a job is opaque-edged (seeThrough false) and has a default-constructed clearCore.
PictureJob Job(const QString& path, QSize size, std::function<QImage(QSize)> draw,
                 bool seeThrough = false, QRect clearCore = {})
{
    PictureJob job;
    job.path = path;
    job.size = size;
    job.draw = std::move(draw);
    job.seeThrough = seeThrough;
    job.clearCore = clearCore;
    return job;
}

// Adds the three pictures _01, _02, _03 of a state set.
void AddStateSet(std::vector<PictureJob>& list, const QString& name, QSize size,
                 const std::function<QImage(QSize, ButtonState)>& draw)
{
    // Index i gives suffix _0(i+1), so _01 is Normal, _02 Hover and _03 Pressed.
    const ButtonState states[3] = {ButtonState::Normal, ButtonState::Hover, ButtonState::Pressed};
    for (int i = 0; i < 3; ++i) {
        const ButtonState state = states[i];
        // The lambda copies draw and state; draw is a reference parameter, so capturing it by
        // reference would dangle once AddStateSet returns.
        list.push_back(Job(Skin(QStringLiteral("%1_0%2").arg(name).arg(i + 1)), size,
                        [draw, state](QSize s) { return draw(s, state); }));
    }
}

// Adds the off (_D) and on (_E) pictures of a two-state mark.
void AddMarkPair(std::vector<PictureJob>& list, const QString& name, QSize size,
                 const std::function<QImage(QSize, bool)>& draw)
{
    // _D is drawn with false and _E with true.
    list.push_back(Job(Skin(name + QStringLiteral("_D")), size, [draw](QSize s) { return draw(s, false); }));
    list.push_back(Job(Skin(name + QStringLiteral("_E")), size, [draw](QSize s) { return draw(s, true); }));
}

void AddLanguagePictures(std::vector<PictureJob>& list, int number, Language language)
{
    // For example, number 1 gives the prefix "L1_".
    const QString prefix = QStringLiteral("L%1_").arg(number);
    // Only the page background is see-through; the panels are opaque.
    list.push_back(Job(Skin(prefix + QStringLiteral("BackGround")), {1030, 660},
                    [language](QSize s) { return DrawPageBackground(s, language); }, true));
    list.push_back(Job(Skin(prefix + QStringLiteral("Back1")), {600, 400},
                    [language](QSize s) { return DrawButtonMap(s, language); }));
    list.push_back(Job(Skin(prefix + QStringLiteral("Back2")), {800, 374},
                    [language](QSize s) { return DrawAdvancedPanel(s, language); }));
    list.push_back(Job(Skin(prefix + QStringLiteral("Back3")), {800, 374},
                    [language](QSize s) { return DrawLightingPanel(s, language); }));
    list.push_back(Job(Skin(prefix + QStringLiteral("Back4")), {800, 374},
                    [language](QSize s) { return DrawMacroPanel(s, language); }));
}

}  // namespace

std::vector<PictureJob> PictureCatalogue()
{
    std::vector<PictureJob> list;
    AddLanguagePictures(list, 1, Language::Chinese);
    AddLanguagePictures(list, 3, Language::English);
    // L2 gets only 23 x 4 placeholders, unlike L1 and L3, which get full language pages.
    for (const char* name : {"L2_BackGround", "L2_Back1", "L2_Back2", "L2_Back3", "L2_Back4"})
        list.push_back(Job(Skin(QString::fromLatin1(name)), {23, 4}, DrawPlaceholder));

    AddStateSet(list, QStringLiteral("BtnS"), {110, 27}, DrawPlateButton);
    AddStateSet(list, QStringLiteral("SetS"), {110, 30}, DrawTabButton);
    AddStateSet(list, QStringLiteral("KeyS"), {170, 27}, DrawKeyPlate);
    AddStateSet(list, QStringLiteral("ExitS"), {20, 20}, [](QSize s, ButtonState state) {
        return DrawWindowButton(s, state, WindowGlyph::Close);
    });
    AddStateSet(list, QStringLiteral("MiniS"), {20, 20}, [](QSize s, ButtonState state) {
        return DrawWindowButton(s, state, WindowGlyph::Minimise);
    });
    // The web button shows _03 while the mouse is over it and _02 when it is
    // clicked, the other way round from every other state set.
    AddStateSet(list, QStringLiteral("WebS"), {200, 66}, [](QSize s, ButtonState state) {
        // Trace: i = 2 is Pressed, which is drawn as Hover, so WebS_03 holds the hover look that
        // the window shows while the mouse is over the button.
        const ButtonState drawn = state == ButtonState::Hover     ? ButtonState::Pressed
                                  : state == ButtonState::Pressed ? ButtonState::Hover
                                                                  : state;
        return DrawWebBanner(s, drawn);
    });
    // The same plate drawing serves three state sets at different sizes.
    AddStateSet(list, QStringLiteral("MacroS"), {110, 27}, DrawPlateButton);
    AddStateSet(list, QStringLiteral("MacroBtnS"), {44, 27}, DrawPlateButton);

    AddMarkPair(list, QStringLiteral("CbS"), {16, 16}, DrawCheckMark);
    AddMarkPair(list, QStringLiteral("RdS"), {15, 15}, DrawOptionMark);
    AddMarkPair(list, QStringLiteral("Bar1"), {26, 18}, DrawScaleSegment);
    // Bar1 and Bar2 share one drawing and differ only in width, 26 against 20.
    AddMarkPair(list, QStringLiteral("Bar2"), {20, 18}, DrawScaleSegment);
    // The clear core covers x 6..25 and y 6..33 of the 32 x 40 frame.
    list.push_back(Job(Skin(QStringLiteral("Col_F")), {32, 40}, DrawSwatchFrame, false, QRect(6, 6, 20, 28)));

    list.push_back(Job(Skin(QStringLiteral("InsertDelayBase")), {207, 162},
                    [](QSize s) { return DrawInsertBase(s, InsertKind::Delay); }));
    list.push_back(Job(Skin(QStringLiteral("InsertKeyBase")), {207, 162},
                    [](QSize s) { return DrawInsertBase(s, InsertKind::Key); }));
    list.push_back(Job(Skin(QStringLiteral("InsertXYBase")), {207, 162},
                    [](QSize s) { return DrawInsertBase(s, InsertKind::Movement); }));
    list.push_back(Job(Skin(QStringLiteral("Msg")), {530, 200}, DrawDialogBackground, true));
    // The strip is kStepIconCount icons of kStepIconSize side by side; the test expects 200 x 20,
    // so these constants must keep that product and height.
    list.push_back(Job(Skin(QStringLiteral("ImageList1")), {kStepIconCount * kStepIconSize, kStepIconSize},
                       DrawStepIcons));

    list.push_back(Job(Skin(QStringLiteral("EngineerLogo")), {1076, 60}, DrawEngineerLogo));
    list.push_back(Job(Skin(QStringLiteral("AppIcon")), {64, 64}, DrawAppIcon));
    // The program's icon at the usual sizes of the desktop's icon theme.
    for (int size : {16, 22, 24, 32, 48, 64, 128, 256})
        list.push_back(Job(QStringLiteral("packaging/icons/%1x%1/orvex71.png").arg(size), {size, size}, DrawAppIcon));
    return list;
}

}  // namespace orvex::skin
