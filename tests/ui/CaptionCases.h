#pragma once

#include <QImage>
#include <QLabel>

namespace orvex::testing {

// How a caption looks on its label: the tables of the caption tests.
struct CaptionCase {
    const char* what;
    const char* caption;  // UTF-8
    const char* family;
    int pointSize;
    bool bold;
    Qt::Alignment alignment;
    QSize size;
    bool enabled = true;
    bool wordWrap = false;
};

// Dresses a label as the case says, light text on a see-through label.
inline void Style(QLabel& label, const CaptionCase& c)
{
    QFont font(QString::fromLatin1(c.family), c.pointSize);
    font.setBold(c.bold);
    label.setFont(font);
    QPalette palette = label.palette();
    palette.setColor(QPalette::WindowText, QColor(190, 200, 210));
    label.setPalette(palette);
    label.setAlignment(c.alignment);
    label.setWordWrap(c.wordWrap);
    label.setAttribute(Qt::WA_TranslucentBackground);
    label.resize(c.size);
    label.setEnabled(c.enabled);
}

// The widget alone on a transparent picture.
inline QImage Render(QWidget& widget)
{
    QImage image(widget.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    widget.render(&image);
    return image;
}

}  // namespace orvex::testing
