/*
 * Holds fixed shell strings in three languages. TextsOf picks the UTF-8 triple for a ShellText
 * value, and ShellTextIn decodes the member chosen by the language number.
 */
#include "ui/ShellTexts.h"

namespace orvex {
namespace {

struct Texts {
    const char* simplified;
    const char* traditional;
    const char* english;
};

Texts TextsOf(ShellText text)
{
    switch (text) {
    case ShellText::NoMouse:
        return {"未找到鼠标", "未找到滑鼠", "No mouse found"};
    case ShellText::NoPermission:
        return {"已找到鼠标，但当前用户无权打开它：请安装 udev 规则（见 README）",
                "已找到滑鼠，但目前使用者無權開啟它：請安裝 udev 規則（見 README）",
                "Mouse found, but this user may not open it: install the udev rule (see README)"};
    case ShellText::ReadRetrying:
        return {"读取鼠标失败，正在重试", "讀取滑鼠失敗，正在重試", "Reading the mouse failed; trying again"};
    case ShellText::Loading:
        return {"正在与鼠标传输数据", "正在與滑鼠傳輸資料", "Talking to the mouse"};
    case ShellText::Minimise:
        return {"最小化", "最小化", "Minimise"};
    case ShellText::WebSite:
        return {"访问网站", "瀏覽網站", "Web site"};
    case ShellText::CloseDialog:
        return {"关闭", "關閉", "Close"};
    }
    // Reached only for a value outside the listed enumerators, and yields three empty texts.
    return {"", "", ""};
}

}  // namespace

QString ShellTextIn(ShellText text, int languageNumber)
{
    const Texts texts = TextsOf(text);
    switch (languageNumber) {
    case 1:
        // The literals hold UTF-8 bytes, so they are decoded with fromUtf8.
        return QString::fromUtf8(texts.simplified);
    case 2:
        return QString::fromUtf8(texts.traditional);
    // Every number other than 1 or 2, including 0 and negatives, gives English.
    default:
        return QString::fromUtf8(texts.english);
    }
}

}  // namespace orvex
