#include "ui/widgets/InstalledFonts.h"

#include <QFontDatabase>
#include <QSet>

namespace orvex {
namespace {

const QSet<QString>& InstalledFamilies()
{
    static const QSet<QString> families = [] {
        QSet<QString> names;
        for (const QString& family : QFontDatabase::families()) {
            names.insert(family.toLower());
            // A family two foundries make is listed as "Family [Foundry]".
            const qsizetype foundry = family.indexOf(QLatin1String(" ["));
            if (foundry > 0)
                names.insert(family.left(foundry).toLower());
        }
        return names;
    }();
    return families;
}

}  // namespace

bool IsFontFamilyInstalled(const QString& family)
{
    return InstalledFamilies().contains(family.toLower());
}

void LoadInstalledFontFamilies()
{
    InstalledFamilies();
}

}  // namespace orvex
