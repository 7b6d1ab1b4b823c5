/*
 * Shows non-blocking message boxes titled and set in the current language's font; ShowMessageKey
 * first looks the text up by language key.
 */
#include "app/Messages.h"

#include <QMessageBox>

#include "app/Configurator.h"
#include "ui/widgets/LanguageApplier.h"

namespace orvex {

QMessageBox* ShowMessage(QWidget* window, const Configurator& state, const QString& text)
{
    auto* box = new QMessageBox(QMessageBox::NoIcon, state.Language().title(), text, QMessageBox::Ok, window);
    box->setObjectName(QStringLiteral("MessageBox"));
    // Shown with show() rather than exec(), so callers return at once; the returned box deletes
    // itself when closed.
    box->setAttribute(Qt::WA_DeleteOnClose);
    QFont font = box->font();
    font.setFamilies(FontFamiliesFor(state.Language().fontName()));
    box->setFont(font);
    box->setWindowModality(Qt::WindowModal);
    box->show();
    return box;
}

QMessageBox* ShowMessageKey(QWidget* window, const Configurator& state, const QString& key)
{
    return ShowMessage(window, state, state.Text(key));
}

}  // namespace orvex
