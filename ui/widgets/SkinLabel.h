#pragma once

#include "ui/widgets/SkinControl.h"

namespace orvex {

// A transparent text label lying on a skin picture; it is what the user
// clicks (the Btn_, Key, IB_ and lbl_ controls). It tells when the mouse
// enters and leaves it, also while it is disabled.
class SkinLabel : public SkinControl {
    Q_OBJECT

public:
    SkinLabel(const QString& objectName, QWidget* parent);

Q_SIGNALS:
    void entered();
    void left();

protected:
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
};

}  // namespace orvex
