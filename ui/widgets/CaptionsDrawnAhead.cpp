#include "ui/widgets/CaptionsDrawnAhead.h"

#include <QTextDocument>
#include <QWidget>

#include <algorithm>

#include "ui/widgets/SkinLabel.h"

namespace orvex {

void CaptionsDrawnAhead::Offer(std::vector<Offered> captions)
{
    {
        const std::lock_guard lock(m_mutex);
        if (m_offered || m_closed)
            return;
        m_offered = true;
        m_entries.reserve(captions.size());
        for (Offered& offered : captions)
            m_entries.push_back(Entry{std::move(offered), State::ToDraw, QImage()});
    }
    m_changed.notify_all();
}

void CaptionsDrawnAhead::DrawOffered()
{
    std::unique_lock lock(m_mutex);
    m_changed.wait(lock, [this] { return m_offered || m_closed; });
    // The drawing thread's own document, for the captions laid out as
    // documents.
    QTextDocument document;
    document.setUndoRedoEnabled(false);
    document.setDocumentMargin(0);
    // In the order the window paints them.
    for (size_t i = 0; !m_closed && i < m_entries.size(); ++i) {
        const Caption caption = m_entries[i].offered.toDraw;
        lock.unlock();
        QImage picture;
        try {
            picture = CaptionPicture(caption, document);
        } catch (const std::exception&) {
        }
        lock.lock();
        if (m_closed)
            break;
        m_entries[i].state = picture.isNull() ? State::Done : State::Drawn;
        m_entries[i].picture = std::move(picture);
        m_changed.notify_all();
    }
}

std::optional<QImage> CaptionsDrawnAhead::Take(const QLabel* label, const Caption& caption)
{
    std::unique_lock lock(m_mutex);
    const auto entry = std::find_if(m_entries.begin(), m_entries.end(),
                                    [label](const Entry& e) { return e.offered.label == label; });
    if (entry == m_entries.end() || !(entry->offered.caption == caption))
        return std::nullopt;
    const size_t index = size_t(entry - m_entries.begin());
    // Drawing it here instead would load the fonts on this thread as well,
    // for no gain: the drawing thread is on its way to it.
    m_changed.wait(lock, [&] { return m_closed || m_entries[index].state != State::ToDraw; });
    if (m_closed || m_entries[index].state != State::Drawn)
        return std::nullopt;
    // Taken once: a later painting of the label draws the caption itself.
    m_entries[index].state = State::Done;
    return std::move(m_entries[index].picture);
}

void CaptionsDrawnAhead::Close()
{
    {
        const std::lock_guard lock(m_mutex);
        m_closed = true;
        m_entries.clear();
    }
    m_changed.notify_all();
}

namespace {

CaptionsDrawnAhead* drawingAhead = nullptr;

// The labels in the order the window paints them: each widget before its
// children, siblings from the bottom of the stack up.
void CollectCaptions(const QWidget& parent, const QWidget& window, std::vector<CaptionsDrawnAhead::Offered>& out)
{
    for (QObject* child : parent.children()) {
        auto* widget = qobject_cast<QWidget*>(child);
        if (!widget || widget->isWindow() || !widget->isVisibleTo(&window))
            continue;
        if (auto* label = qobject_cast<SkinLabel*>(widget); label && CaptionCanBeDrawnAway(*label)) {
            if (const std::optional<Caption> caption = CaptionOf(*label)) {
                if (std::optional<Caption> toDraw = DetachedCaption(*caption))
                    out.push_back({label, *caption, std::move(*toDraw)});
            }
        }
        CollectCaptions(*widget, window, out);
    }
}

}  // namespace

void UseCaptionsDrawnAhead(CaptionsDrawnAhead* captions)
{
    drawingAhead = captions;
}

bool CaptionsAreDrawnAhead()
{
    return drawingAhead != nullptr;
}

void OfferFirstFrameCaptions(const QWidget& window)
{
    if (!drawingAhead)
        return;
    std::vector<CaptionsDrawnAhead::Offered> captions;
    CollectCaptions(window, window, captions);
    drawingAhead->Offer(std::move(captions));
}

std::optional<QImage> TakeCaptionDrawnAhead(const QLabel& label, const Caption& caption)
{
    if (!drawingAhead || !CaptionCanBeDrawnAway(label))
        return std::nullopt;
    return drawingAhead->Take(&label, caption);
}

void CloseCaptionsDrawnAhead()
{
    if (drawingAhead)
        drawingAhead->Close();
    drawingAhead = nullptr;
}

bool CaptionCanBeDrawnAway(const QLabel& label)
{
    return label.frameWidth() == 0 && !label.testAttribute(Qt::WA_StyleSheet) && label.devicePixelRatioF() == 1.0;
}

}  // namespace orvex
