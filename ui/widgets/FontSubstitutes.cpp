#include "ui/widgets/FontSubstitutes.h"

#include <QFont>

namespace orvex {
namespace {

struct Substitute {
    const char* windowsFont;
    QStringList linuxFonts;
};

const QList<Substitute>& Substitutes()
{
    // Liberation fonts are metric-compatible with the Windows core fonts:
    // the same advance widths, so a caption takes the width it was laid out
    // for. The Chinese faces have no metric twin; WenQuanYi Micro Hei was
    // drawn after Microsoft YaHei's proportions.
    static const QList<Substitute> substitutes{
        {"Arial Narrow", {QStringLiteral("Liberation Sans Narrow")}},
        {"Arial", {QStringLiteral("Liberation Sans")}},
        {"Times New Roman", {QStringLiteral("Liberation Serif")}},
        {"Courier New", {QStringLiteral("Liberation Mono")}},
        {"MS Sans Serif", {QStringLiteral("Liberation Sans")}},
        {"Microsoft Sans Serif", {QStringLiteral("Liberation Sans")}},
        {"Microsoft YaHei", {QStringLiteral("WenQuanYi Micro Hei"), QStringLiteral("Noto Sans CJK SC")}},
        {"Microsoft JhengHei", {QStringLiteral("WenQuanYi Micro Hei"), QStringLiteral("Noto Sans CJK TC")}},
    };
    return substitutes;
}

}  // namespace

QStringList SubstitutesOf(const QString& fontName)
{
    for (const Substitute& substitute : Substitutes()) {
        if (fontName.compare(QLatin1String(substitute.windowsFont), Qt::CaseInsensitive) == 0)
            return substitute.linuxFonts;
    }
    return {};
}

void InstallFontSubstitutes()
{
    for (const Substitute& substitute : Substitutes())
        QFont::insertSubstitutions(QLatin1String(substitute.windowsFont), substitute.linuxFonts);
}

}  // namespace orvex
