/*
 * Shows a loading form: a frameless, always-on-top tool window that appears without taking focus
 * and holds a ring of twelve segments that turns. The form is cut to the pixels the animation can
 * ever paint, and it is centred over a given window.
 */
#include "app/LoadingForm.h"

#include <QBitmap>
#include <QPainter>
#include <QTimer>
#include <QtMath>

namespace orvex {
namespace {

// The animation: twelve segments around a ring, one bright, fading behind it.
class WaitAnimation : public QWidget {
public:
    explicit WaitAnimation(QWidget* parent)
        : QWidget(parent)
        , m_timer(new QTimer(this))
    {
        setObjectName(QStringLiteral("WaitGif"));
        setAttribute(Qt::WA_TranslucentBackground);
        setGeometry(0, 0, 200, 192);
        // Every 80 ms the lit segment moves on by one of twelve, so the ring goes round once every
        // 960 ms.
        m_timer->setInterval(80);
        connect(m_timer, &QTimer::timeout, this, [this] {
            m_step = (m_step + 1) % kSegments;
            update();
        });
        m_timer->start();
    }

    // Everything the animation may ever paint: the ring with every segment
    // lit, and the name. The form is cut to it, so an X server without
    // compositing (where see-through black shows black) shows the ring only.
    QRegion PaintedArea() const
    {
        // The drawing goes into an offscreen image whose alpha becomes the mask; dithered
        // thresholding turns the partly transparent, antialiased edges into pixels that are either
        // in or out.
        QImage image(size(), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        Draw(painter, -1);
        painter.end();
        return QRegion(QBitmap::fromImage(image.createAlphaMask(Qt::ThresholdAlphaDither | Qt::ThresholdDither)));
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        Draw(painter, m_step);
    }

private:
    // step -1 draws every segment at full strength.
    void Draw(QPainter& painter, int step) const
    {
        painter.setRenderHint(QPainter::Antialiasing);
        // The centre sits 8 pixels above the middle, which leaves room for the name below the
        // ring.
        const QPointF centre(width() / 2.0, height() / 2.0 - 8);
        painter.translate(centre);
        for (int i = 0; i < kSegments; ++i) {
            // age is how many steps segment i trails the lit one. With step 3, segment 3 has age 0
            // and alpha 1.0, segment 2 has age 1 and alpha about 0.92, and segment 4 has age 11,
            // whose 0.083 is raised to 0.12.
            const int age = (step - i + kSegments) % kSegments;
            QColor colour(0, 220, 255);
            colour.setAlphaF(step < 0 ? 1.0 : qMax(0.12, 1.0 - age / double(kSegments)));
            painter.save();
            painter.rotate(i * 360.0 / kSegments);
            painter.setPen(Qt::NoPen);
            painter.setBrush(colour);
            painter.drawRoundedRect(QRectF(-5, -62, 10, 26), 4, 4);
            painter.restore();
        }
        painter.setPen(QColor(200, 230, 240));
        painter.setFont(QFont(QStringLiteral("Liberation Sans"), 11, QFont::DemiBold));
        painter.drawText(QRectF(-90, 70, 180, 24), Qt::AlignCenter, QStringLiteral("ORVEX71"));
    }

private:
    static constexpr int kSegments = 12;
    QTimer* m_timer;
    int m_step = 0;
};

}  // namespace

LoadingForm::LoadingForm(QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
{
    setObjectName(QStringLiteral("TFormLoadingUI"));
    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_ShowWithoutActivating);
    resize(kWidth, kHeight);
    auto* animation = new WaitAnimation(this);
    // The region is in the animation's own coordinates, so it is moved by the animation's position
    // within the form.
    setMask(animation->PaintedArea().translated(animation->pos()));
    setAccessibleName(QStringLiteral("Loading"));
}

QPoint LoadingForm::PlacementOver(const QRect& windowGeometry)
{
    // Halving the size differences centres the form; a window smaller than the form gives a
    // negative offset, so the form sticks out on both sides.
    return {windowGeometry.x() + (windowGeometry.width() - kWidth) / 2,
            windowGeometry.y() + (windowGeometry.height() - kHeight) / 2};
}

void LoadingForm::ShowOver(const QWidget* window)
{
    move(PlacementOver(window->geometry()));
    show();
    raise();
}

}  // namespace orvex
