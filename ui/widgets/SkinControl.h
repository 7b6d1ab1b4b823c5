#pragma once

#include <QLabel>

namespace orvex {

// What the skin's clickable controls share, whether they show a caption
// (SkinLabel) or a picture (SkinPicture): a transparent label that takes the
// mouse press so the click comes back to it, tells of presses, clicks and
// double clicks, is pressed with Enter or Space once it has an accessible
// role, and shows a focus frame when the keyboard brought the focus.
class SkinControl : public QLabel {
    Q_OBJECT

public:
    SkinControl(const QString& objectName, QWidget* parent);

    // Something answers its clicks (clicked is connected): an operable
    // control, which needs an accessible role and name. (A double-click
    // gesture alone does not make a control.)
    bool HasClickHandler() const;

Q_SIGNALS:
    void pressed(QMouseEvent* event);
    void clicked();
    void doubleClicked();

protected:
    // Draws what the control shows; the focus frame goes on top of it.
    virtual void PaintContent(QPaintEvent* event);

    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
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
