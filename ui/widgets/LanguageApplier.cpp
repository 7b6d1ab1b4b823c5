/*
 * Sets the captions and the font family of a window's named controls from a language table. Each
 * caption is found by object name through FindBuiltControl. It is written only when that control
 * exists and is a QLabel, so names the window lacks are skipped. Static tables pair control names
 * with text keys. FontControls gathers the names whose family follows the language, and
 * FontFamiliesFor narrows the family list to the first family the desktop has before ApplyLanguage
 * writes it onto each control.
 */
#include "ui/widgets/LanguageApplier.h"

#include <QComboBox>
#include <QHash>
#include <QLabel>
#include <QWidget>

#include "keys/widgets/FunctionMenus.h"
#include "ui/widgets/ControlTable.h"
#include "ui/widgets/FontSubstitutes.h"
#include "ui/widgets/InstalledFonts.h"
#include "ui/widgets/SkinLabel.h"

namespace orvex {
namespace {

// Pairs a control's object name with the key of its text in a LanguageTable.
struct Caption {
    const char* control;
    const char* key;
};

// The captions of the buttons every page copy carries (suffix _1 .. _4).
constexpr Caption kCopyCaptions[] = {
    {"Btn_Confirm", "Str000"}, {"Btn_Apply", "Str001"},  {"Btn_Read", "Str017"},
    {"Btn_Confirm1", "Str002"}, {"Btn_Confirm2", "Str015"}, {"Btn_Confirm3", "Str016"},
    {"Btn_Main", "Str004"},    {"Btn_Second", "Str005"}, {"Btn_Adv", "Str007"},
    {"Btn_Breath", "Str008"},  {"Btn_Macro", "Str014"},  {"Btn_Save", "Str009"},
    {"Btn_Load", "Str010"},    {"Btn_Lang1", "Str011"},  {"Btn_Lang2", "Str012"},
    {"Btn_Lang3", "Str013"},
};

// The function-menu entries: a blank, the marker Str200, a blank, the text.
constexpr Caption kMenuCaptions[] = {
    {"Key_Standard", "Str201"}, {"Key_Special", "Str202"}, {"Key_Media", "Str203"},
    {"Key_WWW", "Str204"},      {"Key_Assembly", "Str205"}, {"Key_Macro", "Str206"},
    {"Key_MyPC", "Str207"},     {"Key_Left", "Str210"},     {"Key_Right", "Str211"},
    {"Key_Middle", "Str212"},   {"Key_B4", "Str213"},       {"Key_B5", "Str214"},
    {"Key_Fire", "Str220"},     {"Key_AIMKey", "Str222"},   {"Key_LEDMode", "Str226"},
    {"Key_LEDSwitch", "Str221"}, {"Key_KeyMode", "Str225"}, {"Key_KeyOff", "Str224"},
    {"Key_CPIKey", "Str230"},   {"Key_CPI", "Str231"},      {"Key_CPII", "Str232"},
    {"Key_CPID", "Str233"},     {"Key_Computer", "Str240"}, {"Key_Calculator", "Str241"},
    {"Key_EMail", "Str242"},    {"Key_Desktop", "Str243"},  {"Key_PlayPause", "Str250"},
    {"Key_Stop", "Str251"},     {"Key_PreviousTrack", "Str252"}, {"Key_NextTrack", "Str253"},
    {"Key_VolumePlus", "Str254"}, {"Key_VolumeMinus", "Str255"}, {"Key_Mute", "Str256"},
    {"Key_WWWHome", "Str260"},  {"Key_WWWSearch", "Str261"}, {"Key_WWWBack", "Str262"},
    {"Key_WWWForward", "Str263"}, {"Key_WWWStop", "Str264"}, {"Key_WWWRefresh", "Str265"},
    {"Key_WWWFavorites", "Str266"},
};

// These names are also listed in FontControls, so these captions take the language's font too.
// Some keys serve two buttons: Str432 and Str400.
constexpr Caption kMacroPageCaptions[] = {
    {"Btn_NewName", "Str402"},   {"Btn_New", "Str432"},      {"Btn_Start", "Str400"},
    {"Btn_ExportOne", "Str404"}, {"Btn_Export", "Str405"},   {"Btn_ImportOne", "Str406"},
    {"Btn_Import", "Str407"},    {"Btn_Edit", "Str435"},     {"Btn_Del", "Str408"},
    {"Btn_Insert", "Str409"},    {"Btn_NewMacro", "Str432"}, {"Btn_DelPCMacro", "Str433"},
    {"lbl_Delay", "Str417"},     {"lbl_s_A", "Str418"},      {"lbl_XAxisValue", "Str444"},
    {"lbl_YAxisValue", "Str445"}, {"lbl_Repeat", "Str448"},  {"Btn_InsertStart", "Str400"},
    {"Btn_OK", "Str420"},        {"Btn_Cancel", "Str422"},
};

// Option labels whose marks sit inside the label: seven blanks, then the text.
constexpr Caption kOptionCaptions[] = {
    {"IB_InsertRecDelay", "Str414"}, {"IB_InsertDelayTime", "Str415"}, {"IB_InsertNoDelay", "Str416"},
};

// The texts for the CB_Insert entries, in entry order: entry i gets the text of the i-th key.
constexpr const char* kInsertActions[] = {"Str410", "Str411", "Str412", "Str413", "Str446",
                                          "Str447", "Str440", "Str441", "Str442", "Str443"};

// The controls whose font family is the language's.
QStringList FontControls(QWidget* window, int buttonCopies)
{
    QStringList names;
    // Unlike kCopyCaptions, this list includes Btn_Engineer_, whose caption is fixed but whose
    // font follows the language. Each prefix is followed by copies 1..buttonCopies, so four copies
    // give Btn_Main_1 to Btn_Main_4.
    const char* const copied[] = {"Btn_Confirm_", "Btn_Apply_", "Btn_Read_", "Btn_Confirm1_", "Btn_Confirm2_",
                                  "Btn_Confirm3_", "Btn_Main_", "Btn_Second_", "Btn_Adv_", "Btn_Breath_",
                                  "Btn_Macro_", "Btn_Engineer_", "Btn_Save_", "Btn_Load_", "Btn_Lang1_",
                                  "Btn_Lang2_", "Btn_Lang3_"};
    for (const char* name : copied) {
        for (int copy = 1; copy <= buttonCopies; ++copy)
            names << QLatin1String(name) + QString::number(copy);
    }
    for (int k = 1; k <= 9; ++k)
        names << QStringLiteral("Key%1").arg(k);
    names << QStringLiteral("IB_ComboKey1") << QStringLiteral("IB_ComboKey2") << QStringLiteral("LB_Name")
          << QStringLiteral("Edt_Repeat1") << QStringLiteral("Edt_DelayTime1");
    // Each entry of every FunctionMenuPanels() panel adds its item control and, when it is set,
    // its arrow control.
    for (const FunctionMenuPanel& panel : FunctionMenuPanels()) {
        for (const FunctionMenuEntry& entry : panel.entries) {
            names << QLatin1String(entry.item);
            if (entry.arrow)
                names << QLatin1String(entry.arrow);
        }
    }
    // The speed, DPI and LED labels come in fixed counts: 11 of each speed label, 7 DPI label
    // pairs, 8 LED steps and 10 LED numbers.
    for (int i = 1; i <= 11; ++i)
        names << QStringLiteral("lbl_Spd%1").arg(i) << QStringLiteral("lbl_DbSpd%1").arg(i)
              << QStringLiteral("lbl_ScrSpd%1").arg(i);
    for (int n = 1; n <= 7; ++n)
        names << QStringLiteral("lbl_DPI%1").arg(n) << QStringLiteral("lbl_DPI%1Value").arg(n);
    names << QStringLiteral("lbl_AIMKey") << QStringLiteral("lbl_AIMKeyValue");
    for (int j = 1; j <= 8; ++j)
        names << QStringLiteral("lbl_MCULEDStep_%1").arg(j);
    for (int j = 1; j <= 10; ++j)
        names << QStringLiteral("lbl_MCULEDNum_%1").arg(j);
    for (const Caption& c : kMacroPageCaptions)
        names << QLatin1String(c.control);
    for (const Caption& c : kOptionCaptions)
        names << QLatin1String(c.control);
    names << QStringLiteral("Edt_Delay") << QStringLiteral("Edt_InsertDelay") << QStringLiteral("edt_Repeat")
          << QStringLiteral("edt_XAxisValue") << QStringLiteral("edt_YAxisValue") << QStringLiteral("CB_Insert")
          << QStringLiteral("LB_PCMacroName") << QStringLiteral("LB_MacroName") << QStringLiteral("LB_macro");
    return names;
}

}  // namespace

QStringList FontFamiliesFor(const QString& fontName)
{
    // The language's font comes first, then its mapped substitutes, then general CJK and Latin
    // fallbacks. removeDuplicates keeps each family at its first position, so for Microsoft YaHei
    // the list is Microsoft YaHei, WenQuanYi Micro Hei, Noto Sans CJK SC, DejaVu Sans.
    QStringList families{fontName};
    families << SubstitutesOf(fontName) << QStringLiteral("WenQuanYi Micro Hei") << QStringLiteral("Noto Sans CJK SC")
             << QStringLiteral("DejaVu Sans");
    families.removeDuplicates();
    // Only the first of them the desktop has: it is the one Qt would draw
    // with anyway, and each family asked for in front of it, or behind it,
    // would have Qt look up the font configuration's fallbacks for it on the
    // first caption drawn. A character that family lacks still comes from
    // the desktop's own fallbacks.
    for (const QString& family : families) {
        // After the first question, answers come from IsFontFamilyInstalled's cache, so repeated
        // language switches query fontconfig only once per family.
        if (IsFontFamilyInstalled(family))
            return {family};
    }
    // When none is installed, the whole list is handed over, best first, and Qt's matching makes
    // the choice.
    return families;
}

QString TranslatedCaption(const QString& caption, const LanguageTable& language,
                          const LanguageTables& allLanguages)
{
    // An empty key means the caption matched no text in any language, and the caption is then kept
    // as it is.
    const QString key = FindTextId(caption, allLanguages);
    return key.isEmpty() ? caption : language.text(key);
}

void ApplyLanguage(QWidget* window, const LanguageTable& language, const LanguageTables& allLanguages,
                   int buttonCopies)
{
    // The window's own controls, not those of a small dialog open over it.
    const auto control = [window](const QString& name) { return FindBuiltControl(window, name); };

    // Writes the text only to a control that exists and is a QLabel; any other name is skipped.
    const auto caption = [&](const QString& name, const QString& text) {
        if (auto* label = qobject_cast<QLabel*>(control(name)))
            SetLabelText(label, text);
    };
    // Copies are numbered from 1, so a buttonCopies of 0 or less touches no page buttons.
    for (int copy = 1; copy <= buttonCopies; ++copy) {
        for (const Caption& c : kCopyCaptions)
            caption(QStringLiteral("%1_%2").arg(QLatin1String(c.control)).arg(copy), language.text(QLatin1String(c.key)));
        // The engineer button's caption is the same in every language.
        caption(QStringLiteral("Btn_Engineer_%1").arg(copy), QStringLiteral("Engineer"));
    }
    for (int k = 1; k <= 9; ++k) {
        // Key labels hold changing text, so each one is translated from what it shows now rather
        // than from a fixed key.
        if (auto* label = qobject_cast<QLabel*>(control(QStringLiteral("Key%1").arg(k))))
            SetLabelText(label, TranslatedCaption(label->text(), language, allLanguages));
    }
    caption(QStringLiteral("IB_ComboKey1"), QStringLiteral("     ") + language.text(QStringLiteral("Str700")));
    caption(QStringLiteral("IB_ComboKey2"), QStringLiteral("     ") + language.text(QStringLiteral("Str701")));

    // The marker is built once and put in front of every menu caption below.
    const QString marker = QLatin1Char(' ') + language.text(QStringLiteral("Str200")) + QLatin1Char(' ');
    for (const Caption& c : kMenuCaptions)
        caption(QLatin1String(c.control), marker + language.text(QLatin1String(c.key)));
    for (const Caption& c : kMacroPageCaptions)
        caption(QLatin1String(c.control), language.text(QLatin1String(c.key)));
    // The loop is bounded by both lengths: a shorter list leaves the surplus keys unused, and a
    // longer list keeps the texts of its extra entries.
    if (auto* actions = qobject_cast<QComboBox*>(control(QStringLiteral("CB_Insert")))) {
        // Replaced in place: the entries' positions are their meaning.
        for (int i = 0; i < int(std::size(kInsertActions)) && i < actions->count(); ++i)
            actions->setItemText(i, language.text(QLatin1String(kInsertActions[i])));
    }
    for (const Caption& c : kOptionCaptions)
        caption(QLatin1String(c.control), QStringLiteral("       ") + language.text(QLatin1String(c.key)));

    // The font family last: choosing it may wait for the start's reading of
    // the font configuration, and nothing above needs it.
    const QStringList families = FontFamiliesFor(language.fontName());
    for (const QString& name : FontControls(window, buttonCopies)) {
        if (QWidget* w = control(name)) {
            // The control's current font is copied and changed, so its size, weight and style
            // survive and only the family list is replaced.
            QFont font = w->font();
            font.setFamilies(families);
            w->setFont(font);
        }
    }
}

}  // namespace orvex
