/*
 * Places the controls named by a layout section. Each method looks its controls up through
 * Require, which throws std::logic_error for a control the tree lacks, so a pass stops at the
 * first missing control and keeps what it already placed. The button placements move the picture
 * first and size the label from the picture's width and height, so the picture must already have
 * its size. Colours are clamped to 0..255 and point sizes to at least 1.
 */
#include "ui/widgets/SkinPlacer.h"

#include <QPalette>

#include <stdexcept>

namespace orvex {

SkinPlacer::SkinPlacer(QWidget* root, const LayoutSection& section)
    : m_root(root)
    , m_section(section)
{
}

QWidget* SkinPlacer::Require(const QString& name) const
{
    QWidget* w = Find(name);
    // A missing control is a program fault, not a bad layout value, so this throws
    // std::logic_error and not LayoutError.
    if (!w)
        throw std::logic_error("skin control missing: " + name.toStdString());
    return w;
}

bool SkinPlacer::Enabled(const QString& prefix) const
{
    // Only exactly 1 enables; 0, 2 or any other value hides. A missing key throws through Int.
    return Int(prefix + QStringLiteral("_Enable")) == 1;
}

void SkinPlacer::SetShown(const QString& picture, const QString& label, bool shown)
{
    Require(picture)->setVisible(shown);
    Require(label)->setVisible(shown);
}

void SkinPlacer::PictureButton(const QString& picture, const QString& label, int x, int y)
{
    QWidget* p = Require(picture);
    p->move(x, y);
    Require(label)->setGeometry(x, y, p->width(), p->height());
}

void SkinPlacer::InsetButton(const QString& picture, const QString& label, int x, int y, int front,
                             int back)
{
    QWidget* p = Require(picture);
    p->move(x, y);
    // Example: a 100 by 30 picture at (10, 20) with front 8 and back 4 gives a label at (18, 20),
    // 88 wide and 30 high.
    Require(label)->setGeometry(x + front, y, p->width() - front - back, p->height());
}

void SkinPlacer::CheckMark(const QString& picture, const QString& label, int x, int y)
{
    Require(picture)->move(x, y);
    // The label stands 2 pixels above the picture and keeps its own size.
    Require(label)->move(x, y - 2);
}

void SkinPlacer::OptionMark(const QString& picture, const QString& label, int x, int y)
{
    Require(picture)->move(x, y);
    // Example: a picture at (50, 40) puts its label at (46, 38).
    Require(label)->move(x - 4, y - 2);
}

void SkinPlacer::Swatch(const QString& picture, const QString& shape, const QString& label, int x,
                        int y)
{
    QWidget* p = Require(picture);
    p->move(x, y);
    Require(shape)->setGeometry(x, y, p->width(), p->height());
    Require(label)->setGeometry(x, y, p->width(), p->height());
}

void SkinPlacer::Move(const QString& name, int x, int y)
{
    Require(name)->move(x, y);
}

void SkinPlacer::FontSize(const QStringList& names, int pointSize)
{
    for (const QString& name : names) {
        QWidget* w = Require(name);
        QFont font = w->font();
        // A size of 0 or below becomes 1.
        font.setPointSize(qMax(1, pointSize));
        w->setFont(font);
    }
}

void SkinPlacer::FontColour(const QStringList& names, const Rgb& colour)
{
    // Each channel is clamped, so 300 becomes 255 and -5 becomes 0.
    const QColor c(qBound(0, colour.r, 255), qBound(0, colour.g, 255), qBound(0, colour.b, 255));
    for (const QString& name : names) {
        QWidget* w = Require(name);
        QPalette palette = w->palette();
        // All three text roles are set, so the colour holds whichever role the control draws its
        // text with.
        palette.setColor(QPalette::WindowText, c);
        palette.setColor(QPalette::Text, c);
        palette.setColor(QPalette::ButtonText, c);
        w->setPalette(palette);
    }
}

void SkinPlacer::Background(const QStringList& names, const Rgb& colour)
{
    const QColor c(qBound(0, colour.r, 255), qBound(0, colour.g, 255), qBound(0, colour.b, 255));
    for (const QString& name : names) {
        QWidget* w = Require(name);
        QPalette palette = w->palette();
        palette.setColor(QPalette::Window, c);
        palette.setColor(QPalette::Base, c);
        w->setPalette(palette);
        // Without auto-fill the Window colour set above would not be painted behind the control.
        w->setAutoFillBackground(true);
    }
}

}  // namespace orvex
