/*
 * Loads the skin's first pictures into the main window's named image controls and applies one
 * layout variant to them. Picture looks a control up with FindBuiltControl and sets a resource on
 * it only when the lookup returns a control, so callers can name controls of pages that are not
 * built yet. LoadSkinImages runs the shell pass and then the page pass, which ends with the
 * resting pictures. ApplySkinLayout swaps in the chosen language's backgrounds and page panel,
 * hands a SkinPlacer over the variant's section to the group functions of SkinGroups, and reads
 * the variant's remaining values into the SkinLayout last.
 */
#include "ui/widgets/SkinApplier.h"

#include <QWidget>

#include "ui/LayoutResource.h"
#include "ui/widgets/SkinGroups.h"
#include "ui/widgets/SkinPicture.h"
#include "ui/widgets/SkinPlacer.h"
#include "ui/widgets/ControlTable.h"

namespace orvex {
namespace {

// Callers name controls of every page in one go; a control whose lookup returns null is skipped
// rather than reported.
void Picture(QWidget* window, const QString& control, const QString& resource)
{
    if (auto* picture = FindBuiltControl<SkinPicture>(window, control))
        picture->SetPicture(resource);
}

}  // namespace

void LoadPagePanel(QWidget* window, int languageNumber, CurrentPage page)
{
    // The resource prefix of the language: language 2 gives "L2_", so the Lighting page loads
    // "L2_Back3" into Img_P3.
    const QString language = QStringLiteral("L%1_").arg(languageNumber);
    switch (page) {
    // Both key-mode pages share one panel control, Img_P1, and one picture.
    case CurrentPage::ModeA:
    case CurrentPage::ModeB:
        Picture(window, QStringLiteral("Img_P1"), language + QStringLiteral("Back1"));
        break;
    case CurrentPage::Advanced:
        Picture(window, QStringLiteral("Img_P2"), language + QStringLiteral("Back2"));
        break;
    case CurrentPage::Lighting:
        Picture(window, QStringLiteral("Img_P3"), language + QStringLiteral("Back3"));
        break;
    case CurrentPage::Macro:
        Picture(window, QStringLiteral("Img_P4"), language + QStringLiteral("Back4"));
        break;
    // The engineer page has no panel picture, so its case leaves every panel as it is.
    case CurrentPage::Engineer:
        break;
    }
}

void LoadSkinImages(QWidget* window, CurrentPage page)
{
    // LoadPageImages ends in LoadRestingPictures, so this one call sets every start picture of the
    // shell and the pages.
    LoadShellImages(window);
    LoadPageImages(window, page);
}

void LoadShellImages(QWidget* window)
{
    // Each of the four page copies gets language 1's background; ApplySkinLayout later replaces it
    // with the chosen language's.
    for (int copy = 1; copy <= 4; ++copy)
        Picture(window, QStringLiteral("Img_Base_%1").arg(copy), QStringLiteral("L1_BackGround"));

    // The six confirm-style window buttons share the picture BtnS_01, while Exit and Mini each
    // have their own.
    for (const char* name : {"Confirm", "Apply", "Read", "Confirm1", "Confirm2", "Confirm3"})
        SetPictureCopies(window, QLatin1String(name), QStringLiteral("BtnS_01"));
    SetPictureCopies(window, QStringLiteral("Exit"), QStringLiteral("ExitS_01"));
    SetPictureCopies(window, QStringLiteral("Mini"), QStringLiteral("MiniS_01"));

    // The Mode A page and language 1 start selected.
    SetPictureCopies(window, QStringLiteral("Main"), QStringLiteral("SetS_03"));
    SetPictureCopies(window, QStringLiteral("Lang1"), QStringLiteral("SetS_03"));
    // The remaining page and language buttons get SetS_01, where the selected ones above get
    // SetS_03.
    for (const char* name : {"Second", "Adv", "Breath", "Macro", "Engineer", "Save", "Load", "Lang2", "Lang3"})
        SetPictureCopies(window, QLatin1String(name), QStringLiteral("SetS_01"));
    SetPictureCopies(window, QStringLiteral("Web"), QStringLiteral("WebS_01"));
}

void LoadPageImages(QWidget* window, CurrentPage page)
{
    // Img_P1 gets its panel only when a key-mode page is current; the three other panels are
    // loaded whatever the page.
    if (page == CurrentPage::ModeA || page == CurrentPage::ModeB)
        Picture(window, QStringLiteral("Img_P1"), QStringLiteral("L1_Back1"));
    Picture(window, QStringLiteral("Img_P2"), QStringLiteral("L1_Back2"));
    Picture(window, QStringLiteral("Img_P3"), QStringLiteral("L1_Back3"));
    Picture(window, QStringLiteral("Img_P4"), QStringLiteral("L1_Back4"));

    for (int k = 1; k <= 9; ++k)
        Picture(window, QStringLiteral("Img_Key%1").arg(k), QStringLiteral("KeyS_01"));
    Picture(window, QStringLiteral("Img_ComboKey1"), QStringLiteral("CbS_D"));
    Picture(window, QStringLiteral("Img_ComboKey2"), QStringLiteral("CbS_D"));
    // Only the first segment of each scale gets its picture here (Bar1_E or Bar2_E); segments 2 to
    // 11 get theirs in LoadRestingPictures.
    for (const char* scale : {"Img_Spd1", "Img_DbSpd1", "Img_ScrSpd1"})
        Picture(window, QLatin1String(scale), QStringLiteral("Bar1_E"));
    for (int n = 1; n <= 7; ++n)
        Picture(window, QStringLiteral("Img_DPI%1_1").arg(n), QStringLiteral("Bar2_E"));
    Picture(window, QStringLiteral("Img_AIMKey_1"), QStringLiteral("Bar2_E"));
    // The AIM key scale differs: its segments 2 to 11 are set here rather than in
    // LoadRestingPictures.
    for (int j = 2; j <= 11; ++j)
        Picture(window, QStringLiteral("Img_AIMKey_%1").arg(j), QStringLiteral("Bar2_D"));
    for (int n = 1; n <= 7; ++n)
        Picture(window, QStringLiteral("Img_DPI%1Col").arg(n), QStringLiteral("Col_F"));
    Picture(window, QStringLiteral("Img_MCULEDNum_1"), QStringLiteral("Bar1_E"));
    Picture(window, QStringLiteral("Img_MCULEDStep_1"), QStringLiteral("Bar1_E"));
    Picture(window, QStringLiteral("Img_Mode1Color"), QStringLiteral("Col_F"));
    Picture(window, QStringLiteral("Img_Mode2Color"), QStringLiteral("Col_F"));

    // The macro page's option marks: three start with RdS_D and two with RdS_E.
    for (const char* off : {"LED_DelayTime", "LED_NoDelay", "Img_ReleaseContiue"})
        Picture(window, QLatin1String(off), QStringLiteral("RdS_D"));
    for (const char* on : {"LED_RecDelay", "Img_ReleaseStop"})
        Picture(window, QLatin1String(on), QStringLiteral("RdS_E"));

    for (const char* button : {"Img_New", "Img_Start", "Img_InsertStart"})
        Picture(window, QLatin1String(button), QStringLiteral("MacroS_01"));
    Picture(window, QStringLiteral("Img_OK"), QStringLiteral("MacroBtnS_01"));
    Picture(window, QStringLiteral("Img_Cancel"), QStringLiteral("MacroBtnS_01"));
    LoadRestingPictures(window);
}

void LoadRestingPictures(QWidget* window)
{
    // The marks and segments whose pictures the value display chooses start
    // off / unlit, so a page never shows an empty place before its values.
    for (int i = 2; i <= 11; ++i) {
        // The pattern has one placeholder, filled by i: i = 5 gives "Img_DbSpd5".
        for (const char* scale : {"Img_Spd%1", "Img_DbSpd%1", "Img_ScrSpd%1"})
            Picture(window, QString::fromLatin1(scale).arg(i), QStringLiteral("Bar1_D"));
        // The first arg fills %1 and leaves %2 for i: n = 3, i = 5 gives "Img_DPI3_5".
        for (int n = 1; n <= 7; ++n)
            Picture(window, QStringLiteral("Img_DPI%1_%2").arg(n).arg(i), QStringLiteral("Bar2_D"));
    }
    // The ten LED-number segments and eight LED-step segments share one loop; the j <= 8 test
    // stops the step segments, so j = 9 and 10 set only Img_MCULEDNum_9 and Img_MCULEDNum_10.
    for (int j = 2; j <= 10; ++j) {
        Picture(window, QStringLiteral("Img_MCULEDNum_%1").arg(j), QStringLiteral("Bar1_D"));
        if (j <= 8)
            Picture(window, QStringLiteral("Img_MCULEDStep_%1").arg(j), QStringLiteral("Bar1_D"));
    }
    // Each CPI level's check mark and each LED mode's option mark start with their resting
    // picture.
    for (int n = 1; n <= 7; ++n) {
        Picture(window, QStringLiteral("Img_DPI%1").arg(n), QStringLiteral("CbS_D"));
        Picture(window, QStringLiteral("Img_MCULEDMode%1").arg(n), QStringLiteral("RdS_D"));
    }
    for (const char* mark : {"Img_IsControl", "Img_IsScreen"})
        Picture(window, QLatin1String(mark), QStringLiteral("CbS_D"));
    for (const char* mark : {"Img_LEDOn", "Img_LEDOff", "Img_MCPIOn", "Img_MCPIOff", "Img_LCPIOn", "Img_LCPIOff",
                             "Img_SaveKeyMode", "Img_NoSaveKeyMode", "LED_InsertRecDelay", "LED_InsertDelayTime",
                             "LED_InsertNoDelay"})
        Picture(window, QLatin1String(mark), QStringLiteral("RdS_D"));
}

void LoadGeneralSection(QWidget* window, SkinLayout& skin)
{
    // Section 0 holds the general values; the layout variants are read by language number in
    // ApplySkinLayout.
    const LayoutSection general = LoadLayoutSection(0);
    ReadGeneralSection(general, skin);
    // Each of the four page copies has its own web picture and web button; a copy missing either
    // control is skipped.
    for (int copy = 1; copy <= 4; ++copy) {
        auto* picture = FindControl<QWidget>(window, QStringLiteral("Img_Web_%1").arg(copy));
        auto* label = FindControl<QWidget>(window, QStringLiteral("Btn_Web_%1").arg(copy));
        if (!picture || !label)
            continue;
        picture->move(skin.webX, skin.webY);
        // The button takes the picture's position and size, so it covers exactly the picture at
        // (webX, webY).
        label->setGeometry(skin.webX, skin.webY, picture->width(), picture->height());
    }
}

void ApplySkinLayout(QWidget* window, int languageNumber, CurrentPage page, SkinLayout& skin, int buttonCopies)
{
    // Every copy up to kButtonCopies gets the chosen language's background, "L2_BackGround" for
    // language 2.
    for (int copy = 1; copy <= kButtonCopies; ++copy)
        Picture(window, QStringLiteral("Img_Base_%1").arg(copy), QStringLiteral("L%1_BackGround").arg(languageNumber));
    LoadPagePanel(window, languageNumber, page);

    // The variant section is numbered by the language, so language 2 reads section 2 and every key
    // the groups ask for comes from it.
    const LayoutSection variant = LoadLayoutSection(languageNumber);
    SkinPlacer placer(window, variant);
    // The window-button, page-button and main-page groups are not guarded by a built check, unlike
    // the groups below.
    ApplyWindowButtonGroups(placer, buttonCopies);
    ApplyMainPageGroup(placer);
    // The menus and pages 2..4 are built after the window's first frame; a
    // part not built yet is placed by the pass that runs once it is.
    const auto built = [&placer](const char* name) { return placer.Find(QLatin1String(name)) != nullptr; };
    // Each later group is guarded by one control it needs: Pnl_Main for the menus, Img_P2 to
    // Img_P4 for the pages.
    if (built("Pnl_Main"))
        ApplyMenuGroup(placer);
    if (built("Img_P2"))
        ApplyAdvancedPageGroup(placer);
    // The light page takes skin.numberOrder to choose the numbering direction of its LED scales.
    if (built("Img_P3"))
        ApplyLightPageGroup(placer, skin.numberOrder);
    if (built("Img_P4"))
        ApplyMacroPageGroup(placer);
    // The variant's other values go into skin only after all placing, so an error thrown while
    // placing leaves them unread.
    ReadVariantValues(variant, skin);
}

}  // namespace orvex
