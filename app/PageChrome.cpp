/*
 * Names and builds the buttons repeated on every page: window, page and language buttons plus Web.
 * Each button is a SkinPicture Img_<name>_<copy> with a SkinLabel Btn_<name>_<copy>, the copy
 * being the page number, so code finds a page's copy by name.
 */
#include "app/PageChrome.h"

#include "ui/widgets/SkinLabel.h"
#include "ui/widgets/SkinPicture.h"

namespace orvex {

const QStringList& WindowButtonNames()
{
    // Function-local statics: each list is built once, on the first call, and returned by
    // reference.
    static const QStringList names{
        QStringLiteral("Confirm"),  QStringLiteral("Apply"),    QStringLiteral("Read"),
        QStringLiteral("Confirm1"), QStringLiteral("Confirm2"), QStringLiteral("Confirm3"),
        QStringLiteral("Mini"),     QStringLiteral("Exit"),
    };
    return names;
}

const QStringList& PageButtonNames()
{
    static const QStringList names{
        QStringLiteral("Main"),   QStringLiteral("Second"), QStringLiteral("Adv"),
        QStringLiteral("Breath"), QStringLiteral("Macro"),  QStringLiteral("Save"),
        QStringLiteral("Load"),   QStringLiteral("Engineer"),
    };
    return names;
}

const QStringList& LanguageButtonNames()
{
    static const QStringList names{QStringLiteral("Lang1"), QStringLiteral("Lang2"),
                                   QStringLiteral("Lang3")};
    return names;
}

QString CopyName(const QString& prefix, const QString& name, int copy)
{
    // CopyName("Btn_", "Exit", 3) gives "Btn_Exit_3".
    return QStringLiteral("%1%2_%3").arg(prefix, name).arg(copy);
}

void CreatePageChrome(QWidget* page, int copy)
{
    // The label is made after its picture; later siblings stack above earlier ones, so the
    // clickable label sits over the picture.
    auto createButton = [&](const QString& name) {
        new SkinPicture(CopyName(QStringLiteral("Img_"), name, copy), page);
        new SkinLabel(CopyName(QStringLiteral("Btn_"), name, copy), page);
    };
    for (const QString& name : WindowButtonNames())
        createButton(name);
    for (const QString& name : PageButtonNames())
        createButton(name);
    for (const QString& name : LanguageButtonNames())
        createButton(name);
    createButton(QStringLiteral("Web"));
}

}  // namespace orvex
