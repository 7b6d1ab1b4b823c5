/*
 * Fills a list with one item per step line, keeping the whole line under a private role beside the
 * shown row text and an accessible name made of a kind name and that text. A delegate paints each
 * row itself: background, the type's icon cut from a skin strip, the text at a fixed indent, and a
 * dotted frame on the focused row. Enter, Return, Delete and Insert become request signals; every
 * other key goes to the base list.
 */
#include "macro/widgets/StepList.h"

#include <QKeyEvent>
#include <QPainter>
#include <QStyledItemDelegate>

#include "macro/StepLines.h"
#include "ui/widgets/SkinPictures.h"

namespace orvex {
namespace {

// The whole step line is kept under this role so StepLineAt and the delegate can read it back,
// whatever text the row shows.
constexpr int kLineRole = Qt::UserRole + 1;
constexpr int kIconSize = 20;
constexpr int kTextIndent = 45;
constexpr int kIconCount = 10;  // type digits 0 .. 8, and one for unknown steps

// The icon of a step type in the strip ImageList1 (icon d at x = 20 d).
QPixmap StepIcon(StepType type)
{
    // The strip is loaded once into a static; a failed load returns an empty pixmap and leaves the
    // strip null, so the next call tries again.
    static QPixmap strip;
    if (strip.isNull()) {
        try {
            strip = SkinPixmap(QStringLiteral("ImageList1"));
        } catch (const ResourceError&) {
            return {};
        }
    }
    // The type's integer value picks the icon, clamped to 0..9; e.g. value 3 copies the 20-by-20
    // square at x = 60.
    const int index = std::clamp(static_cast<int>(type), 0, kIconCount - 1);
    return strip.copy(index * kIconSize, 0, kIconSize, kIconSize);
}

class StepRowDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        const QRect row = option.rect;
        painter->save();
        const bool selected = option.state.testFlag(QStyle::State_Selected);
        // The selected step stands out also while the list has no focus.
        painter->fillRect(row, selected ? option.palette.brush(QPalette::Active, QPalette::Highlight)
                                        : option.palette.base());
        const QString line = index.data(kLineRole).toString();
        // The icon square takes the row's height, so on a row taller than 20 pixels the icon is
        // scaled, hence the smooth transform.
        const int side = row.height();
        painter->setRenderHint(QPainter::SmoothPixmapTransform);
        painter->drawPixmap(QRect(row.left(), row.top(), side, side), StepIcon(StepTypeOf(line)));
        painter->setPen(selected ? option.palette.color(QPalette::Active, QPalette::HighlightedText)
                                 : option.palette.text().color());
        painter->setFont(option.font);
        painter->drawText(row.adjusted(kTextIndent, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter,
                          index.data(Qt::DisplayRole).toString());
        if (option.state.testFlag(QStyle::State_HasFocus)) {
            painter->setPen(QPen(option.palette.highlightedText().color(), 1, Qt::DotLine));
            // The rectangle is shrunk by one pixel on the right and bottom so the one-pixel frame
            // stays inside the row.
            painter->drawRect(row.adjusted(0, 0, -1, -1));
        }
        painter->restore();
    }

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QSize size = QStyledItemDelegate::sizeHint(option, index);
        // A row is never lower than the icon's 20 pixels.
        size.setHeight(std::max(size.height(), kIconSize));
        return size;
    }
};

}  // namespace

StepList::StepList(QWidget* parent)
    : MacroListWidget(QStringLiteral("LB_macro"), parent)
{
    setItemDelegate(new StepRowDelegate(this));
    // The order of the names matches the indices 0..7 that AccessibleRowName picks.
    m_kindNames = {QStringLiteral("Key down"), QStringLiteral("Key up"),    QStringLiteral("Delay"),
                   QStringLiteral("X move"),   QStringLiteral("Y move"),    QStringLiteral("Repeat start"),
                   QStringLiteral("Repeat end"), QStringLiteral("Unknown step")};
}

QString StepList::AccessibleRowName(const QString& line) const
{
    // Each type maps to an index into m_kindNames, with 7 for unknown lines; value() gives an
    // empty name when the list has no such entry, so the name then starts with ": ".
    int kind = 7;
    switch (StepTypeOf(line)) {
    case StepType::Press: kind = 0; break;
    case StepType::Release: kind = 1; break;
    case StepType::Delay: kind = 2; break;
    case StepType::MoveRight:
    case StepType::MoveLeft: kind = 3; break;
    case StepType::MoveDown:
    case StepType::MoveUp: kind = 4; break;
    case StepType::RepeatStart: kind = 5; break;
    case StepType::RepeatEnd: kind = 6; break;
    case StepType::Unknown: break;
    }
    QString text = StepRowText(line);
    // A key without a name is told by its code.
    if (text.isEmpty())
        text = line.right(9).trimmed();
    return m_kindNames.value(kind) + QStringLiteral(": ") + text;
}

void StepList::ShowSteps(const QStringList& stepLines, int selected)
{
    // Signals are blocked while the list is cleared and refilled, so listeners see no row or
    // selection changes; the blocker ends with the method.
    const QSignalBlocker quiet(this);
    clear();
    for (const QString& line : stepLines) {
        auto* item = new QListWidgetItem(StepRowText(line), this);
        item->setData(kLineRole, line);
        item->setData(Qt::AccessibleTextRole, AccessibleRowName(line));
    }
    setCurrentRow(selected);
    // With no row chosen the selection is cleared as well, so no row is drawn highlighted.
    if (selected < 0)
        clearSelection();
}

void StepList::SetKindNames(const QStringList& kindNames)
{
    m_kindNames = kindNames;
    // Only the accessible names are rebuilt; the shown row text stays as it is.
    for (int row = 0; row < count(); ++row)
        item(row)->setData(Qt::AccessibleTextRole, AccessibleRowName(StepLineAt(row)));
}

QString StepList::StepLineAt(int row) const
{
    const QListWidgetItem* step = item(row);
    // item returns nullptr for a row out of range, which gives an empty line here.
    return step ? step->data(kLineRole).toString() : QString();
}

void StepList::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // These keys are consumed: they emit their request and do not reach the base list.
        Q_EMIT editRequested();
        return;
    case Qt::Key_Delete:
        Q_EMIT deleteRequested();
        return;
    case Qt::Key_Insert:
        Q_EMIT insertRequested();
        return;
    default:
        MacroListWidget::keyPressEvent(event);
    }
}

}  // namespace orvex
