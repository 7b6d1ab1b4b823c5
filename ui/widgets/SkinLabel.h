#pragma once

#include <QLabel>

namespace orvex {

// A transparent text label lying on a skin picture; it is what the user
// clicks (the Btn_, Key, IB_ and lbl_ controls). It tells when the mouse
// enters and leaves it, also while it is disabled.
class SkinLabel : public QLabel {
    Q_OBJECT

public:
    SkinLabel(const QString& objectName, QWidget* parent);

    // Something answers its clicks (clicked is connected): an operable
    // control, which needs an accessible role and name. (A double-click
    // gesture alone does not make a control.)
    bool HasClickHandler() const;

Q_SIGNALS:
    void entered();
    void left();
    void pressed(QMouseEvent* event);
    void clicked();
    void doubleClicked();

protected:
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    // A control marked with an accessible role is pressed with Enter or
    // Space and shows a focus frame.
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    // The focus frame shows when the keyboard brought the focus (Tab), not
    // when the window gave it to its first control on showing.
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    bool m_keyboardFocus = false;
};

}  // namespace orvex
