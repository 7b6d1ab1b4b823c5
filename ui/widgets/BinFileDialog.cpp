/*
 * Runs Qt's own (non-native) file dialog, modal over window, set up either to open an existing
 * .bin file or to save one, and returns the chosen path.
 */
#include "ui/widgets/BinFileDialog.h"

#include <QFileDialog>

namespace orvex {

QString ChooseBinFile(QWidget* window, bool save)
{
    QFileDialog dialog(window);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    if (save) {
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setNameFilter(QStringLiteral("SaveFile(*.bin)"));
        // The file written is the name with ".bin": the dialog asks about
        // that one.
        dialog.setDefaultSuffix(QStringLiteral("bin"));
        dialog.setOption(QFileDialog::DontConfirmOverwrite, false);
    } else {
        dialog.setAcceptMode(QFileDialog::AcceptOpen);
        dialog.setFileMode(QFileDialog::ExistingFile);
        dialog.setNameFilter(QStringLiteral("LoadFile(*.bin)"));
    }
    // A cancelled dialog, or an accepted one with no file selected, gives the empty text.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().first();
}

}  // namespace orvex
