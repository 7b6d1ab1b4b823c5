#pragma once

#include <QImage>

#include <condition_variable>
#include <mutex>
#include <optional>
#include <vector>

#include "ui/widgets/CaptionDrawing.h"

class QLabel;
class QWidget;

namespace orvex {

// The captions of the window's first frame, drawn ahead on another thread
// (the start's warm-up) while the main thread gets the window ready and
// paints what lies under them. Text is the costliest part of that frame,
// and Qt loads fonts and glyphs once per thread, so a thread that draws all
// of it spares the main thread all of it.
//
// The main thread offers the captions once they are set; the drawing thread
// draws them in the order the window paints its labels, each alone on a
// transparent picture; each label takes its picture when it is painted,
// waiting for it if it is not drawn yet. A label whose caption changed since
// it was offered takes none and draws its caption itself.
class CaptionsDrawnAhead {
public:
    struct Offered {
        const QLabel* label;
        Caption caption;  // as the label showed it
        Caption toDraw;   // the same, with a font of its own
    };

    // Main thread, once; a later offer is ignored.
    void Offer(std::vector<Offered> captions);

    // The drawing thread: waits for the offer (or the close), then draws the
    // offered captions in turn, until all are drawn or it is closed.
    void DrawOffered();

    // Main thread: the picture of label's caption, when it was offered with
    // exactly this caption; waits while it is still to be drawn. None
    // otherwise (the label draws it itself).
    std::optional<QImage> Take(const QLabel* label, const Caption& caption);

    // No more pictures: those not taken are dropped, the drawing stops after
    // the caption it is on, and no label takes one from now on.
    void Close();

private:
    // Done: taken, or not drawn.
    enum class State { ToDraw, Drawn, Done };
    struct Entry {
        Offered offered;
        State state = State::ToDraw;
        QImage picture;
    };

    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::vector<Entry> m_entries;
    bool m_offered = false;
    bool m_closed = false;
};

// The main thread's side, through the drawing a start runs (none in a
// window without it, as in tests: then labels draw their captions alone).

// Set by the start, on the main thread, while its drawing runs.
void UseCaptionsDrawnAhead(CaptionsDrawnAhead* captions);

// Whether a label may look for its caption drawn ahead.
bool CaptionsAreDrawnAhead();

// Offers the captions of window's labels that the first frame shows, in the
// order the window paints them.
void OfferFirstFrameCaptions(const QWidget& window);

// The picture of label's caption drawn ahead, if there is one for it.
std::optional<QImage> TakeCaptionDrawnAhead(const QLabel& label, const Caption& caption);

// Once the first frame is painted.
void CloseCaptionsDrawnAhead();

// Whether a label's caption drawn on a picture of its own lies on the label
// as the label would draw it: the label draws nothing else (no frame, no
// style sheet) on pixels the picture's size (no high-resolution scaling).
bool CaptionCanBeDrawnAway(const QLabel& label);

}  // namespace orvex
