/*
 * Supplies fixed interface texts in three languages. Each text is a ThreeLanguages triple whose In
 * picks a variant by language number, and callers fill the %1 and %2 markers with QString::arg.
 */
#include "keys/KeyTexts.h"

namespace orvex {
namespace {

struct ThreeLanguages {
    const char* simplified;
    const char* traditional;
    const char* english;

    // Only 1 and 2 select the Chinese variants; 0, 3 or any other number falls back to English.
    QString In(int language) const
    {
        switch (language) {
        case 1: return QString::fromUtf8(simplified);
        case 2: return QString::fromUtf8(traditional);
        default: return QString::fromUtf8(english);
        }
    }
};

constexpr ThreeLanguages kNoFreeMacroSlot{
    "鼠标的7个宏存储位置都已被按键使用。请先把其中一个运行宏的按键改为其他功能。",
    "滑鼠的7個巨集儲存位置都已被按鍵使用。請先把其中一個執行巨集的按鍵改為其他功能。",
    "All seven macro slots of the mouse are in use by buttons. Give one of those buttons another function first.",
};

constexpr ThreeLanguages kButton{"按键 %1", "按鍵 %1", "Button %1"};
constexpr ThreeLanguages kRowButton{"%1，按键 %2", "%1，按鍵 %2", "%1, button %2"};
constexpr ThreeLanguages kClose{"关闭", "關閉", "Close"};

}  // namespace

QString NoFreeMacroSlotText(int language)
{
    return kNoFreeMacroSlot.In(language);
}

QString ButtonDescription(int language, int button)
{
    return kButton.In(language).arg(button);
}

QString RowButtonDescription(const QString& modeName, int language, int button)
{
    // Each arg call fills the lowest remaining marker: modeName fills %1 first, then the button
    // fills %2.
    return kRowButton.In(language).arg(modeName).arg(button);
}

QString CloseButtonName(int language)
{
    return kClose.In(language);
}

}  // namespace orvex
