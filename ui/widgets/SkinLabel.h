#pragma once

#include "ui/widgets/SkinControl.h"

namespace orvex {

// A transparent text label lying on a skin picture; it is what the user
// clicks (the Btn_, Key, IB_ and lbl_ controls). It tells when the mouse
// enters and leaves it, also while it is disabled.
//
// Once it takes the keyboard focus, it draws its caption itself, to the
// pixel where Qt's label puts the text of such a label, but without the text
// document Qt's label keeps for each of them: one document, shared, lays out
// the caption being drawn. Set its caption with SetLabelText, which keeps
// Qt's label from making that document.
//
// In the window's first frame it takes its caption drawn ahead on another
// thread, when there is one for it (see CaptionsDrawnAhead).
class SkinLabel : public SkinControl {
    Q_OBJECT

public:
    SkinLabel(const QString& objectName, QWidget* parent);

Q_SIGNALS:
    void entered();
    void left();

protected:
    bool event(QEvent* event) override;
    void PaintContent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
};

// Sets a label's text; on a skin label without making a text document for it.
void SetLabelText(QLabel* label, const QString& text);

}  // namespace orvex
