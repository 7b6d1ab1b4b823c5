/*
 * Supplies screen-reader texts for the macro page: accessible names for the lists, menus and edits
 * it finds by object name, the step-kind names and the recording note. Texts that the language
 * table holds are looked up by key. The rest come from three-language tables here, picked by
 * language number.
 */
#include "macro/widgets/MacroPageNames.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QWidget>

#include <algorithm>

#include "ui/LanguageTable.h"

namespace orvex {
namespace {

// Texts the language tables do not hold, in languages 1 (Simplified
// Chinese), 2 (Traditional Chinese) and 3 (English).
struct Texts {
    const char* text[3];

    // Out-of-range numbers are clamped: 0 picks language 1, and 7 picks language 3 (index 2).
    QString In(int languageNumber) const { return QString::fromUtf8(text[std::clamp(languageNumber, 1, 3) - 1]); }
};

// Maps each object name to its accessible name in each language; a control that is not found is
// skipped.
const std::pair<const char*, Texts> kOwnNames[] = {
    {"LB_PCMacroName", {{"宏列表", "巨集列表", "Macros"}}},
    {"LB_macro", {{"宏步骤", "巨集步驟", "Steps"}}},
    {"Pnl_PCMacro", {{"宏菜单", "巨集選單", "Macro menu"}}},
    {"Pnl_DevContent", {{"步骤菜单", "步驟選單", "Step menu"}}},
};

// Edits and the action list named by their labels' texts.
const std::pair<const char*, const char*> kTableNames[] = {
    {"Edt_Delay", "Str417"},      {"Edt_InsertDelay", "Str417"}, {"edt_XAxisValue", "Str444"},
    {"edt_YAxisValue", "Str445"}, {"edt_Repeat", "Str448"},      {"CB_Insert", "Str409"},
};

// Eight kinds, in the order that StepKindNames returns them and the header lists them.
const Texts kStepKinds[] = {
    {{"按下", "按下", "Key down"}},       {{"放开", "放開", "Key up"}},
    {{"延时", "延時", "Delay"}},          {{"X轴移动", "X軸移動", "X move"}},
    {{"Y轴移动", "Y軸移動", "Y move"}},   {{"开始循环", "開始迴圈", "Repeat start"}},
    {{"停止循环", "停止迴圈", "Repeat end"}}, {{"未知步骤", "未知步驟", "Unknown step"}},
};

const Texts kRecordingNote{{"只记录本窗口中的按键和点击：此桌面不允许程序监听其他窗口。",
                            "只記錄本視窗中的按鍵和點擊：此桌面不允許程式監聽其他視窗。",
                            "Only keys and clicks in this window are recorded: this desktop does not let "
                            "programs listen to other windows."}};

}  // namespace

void NameMacroPageControls(QWidget& window, const LanguageTable& language, int languageNumber)
{
    for (const auto& [name, texts] : kOwnNames) {
        if (QWidget* w = window.findChild<QWidget*>(QLatin1String(name)))
            w->setAccessibleName(texts.In(languageNumber));
    }
    // Looked up in the table passed in, so the names follow a language switch when
    // AppearanceApplied calls this again.
    for (const auto& [name, key] : kTableNames) {
        if (QWidget* w = window.findChild<QWidget*>(QLatin1String(name)))
            w->setAccessibleName(language.text(QLatin1String(key)));
    }
    // The action list's pop-up list carries its name too.
    if (auto* actions = window.findChild<QComboBox*>(QStringLiteral("CB_Insert")))
        actions->view()->setAccessibleName(actions->accessibleName());
}

// One name per entry of kStepKinds, in that order.
QStringList StepKindNames(int languageNumber)
{
    QStringList names;
    for (const Texts& kind : kStepKinds)
        names << kind.In(languageNumber);
    return names;
}

QString RecordingNote(int languageNumber)
{
    return kRecordingNote.In(languageNumber);
}

}  // namespace orvex
