/*
 * Builds one numbered page from two children named after its number: a skin background picture and
 * a transparent cover. FinishStacking, run once the page's other controls exist, puts the
 * background under everything and the cover over it all. It then raises the page's Mini and Exit
 * pictures and buttons above the cover, so those still take clicks while the cover takes every
 * other mouse event. The cover has no size until SizeCover gives it one.
 */
#include "app/SkinnedPage.h"

#include <QMouseEvent>

#include "app/PageChrome.h"
#include "ui/widgets/SkinPicture.h"

namespace orvex {
namespace {

// A caption-less transparent label over the whole page that takes every
// mouse event, so locked pages ignore clicks on their buttons and labels.
class PageCover : public QWidget {
public:
    PageCover(const QString& name, QWidget* parent)
        : QWidget(parent)
    {
        setObjectName(name);
        setAttribute(Qt::WA_TranslucentBackground);
        setAttribute(Qt::WA_NoSystemBackground);
    }

protected:
    // Accepting each mouse event keeps it from travelling on to the page under the cover.
    void mousePressEvent(QMouseEvent* event) override { event->accept(); }
    void mouseReleaseEvent(QMouseEvent* event) override { event->accept(); }
    void mouseDoubleClickEvent(QMouseEvent* event) override { event->accept(); }
    void mouseMoveEvent(QMouseEvent* event) override { event->accept(); }
};

}  // namespace

SkinnedPage::SkinnedPage(int number, QWidget* parent)
    : QWidget(parent)
    , m_number(number)
{
    setObjectName(QStringLiteral("gbPage%1").arg(number));
    m_background = new SkinPicture(QStringLiteral("Img_Base_%1").arg(number), this);
    m_cover = new PageCover(QStringLiteral("Disable_All_%1").arg(number), this);
}

void SkinnedPage::SizeCover(const QSize& size)
{
    m_cover->setGeometry(QRect(QPoint(0, 0), size));
}

void SkinnedPage::FinishStacking()
{
    m_background->lower();
    m_cover->raise();
    for (const char* name : {"Mini", "Exit"}) {
        for (const char* prefix : {"Img_", "Btn_"}) {
            // A name that this page has no control for is skipped.
            if (auto* w = findChild<QWidget*>(CopyName(QLatin1String(prefix), QLatin1String(name), m_number)))
                w->raise();
        }
    }
}

}  // namespace orvex
