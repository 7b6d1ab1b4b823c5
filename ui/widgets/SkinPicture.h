#pragma once

#include <QLabel>

namespace orvex {

// An image control of the skin (the Img_ controls): shows one skin picture at
// its natural size and tells which picture it shows, so the hover and page
// logic can be checked by name.
class SkinPicture : public QLabel {
    Q_OBJECT
    Q_PROPERTY(QString picture READ pictureName)

public:
    SkinPicture(const QString& objectName, QWidget* parent);

    // Shows the picture of that resource name and takes its size.
    // Throws ResourceError when there is no such picture.
    void SetPicture(const QString& resourceName);
    QString pictureName() const { return m_pictureName; }

    // Something answers its clicks (clicked is connected): an operable
    // control, which needs an accessible role and name. (A double-click
    // gesture alone does not make a control.)
    bool HasClickHandler() const;

Q_SIGNALS:
    void pressed(QMouseEvent* event);
    void clicked();
    void doubleClicked();

protected:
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
    QString m_pictureName;
    bool m_keyboardFocus = false;
};

// The picture of every page copy of a button: "Img_<name>_1" .. "_4" show
// the picture of that resource name.
void SetPictureCopies(QWidget* window, const QString& name, const QString& resource);

}  // namespace orvex
