#include "app/DeviceStatusLine.h"

#include "app/Configurator.h"
#include "ui/widgets/LanguageApplier.h"

namespace orvex {
namespace {

constexpr int kHeight = 20;
// Inside the rounded outline of the page background.
constexpr int kSideMargin = 40;
constexpr int kBottomMargin = 6;

}  // namespace

DeviceStatusLine::DeviceStatusLine(QWidget* window, const Configurator& state)
    : QLabel(window)
    , m_state(state)
{
    setObjectName(QStringLiteral("lbl_DeviceStatus"));
    setAlignment(Qt::AlignCenter);
    setTextFormat(Qt::PlainText);
    // Quiet: small grey text, and clicks go through to the page below.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    // (A palette, not a style sheet: the line is made before the first frame,
    // and a style sheet would bring Qt's style sheet machinery in with it.)
    QPalette palette = this->palette();
    palette.setColor(QPalette::WindowText, QColor(190, 200, 210));
    setPalette(palette);
    connect(&state, &Configurator::languageChanged, this, &DeviceStatusLine::ShowText);
    hide();
}

void DeviceStatusLine::SetStatus(std::optional<ShellText> status)
{
    m_status = status;
    ShowText();
}

void DeviceStatusLine::PlaceOn(const QSize& pageSize)
{
    setGeometry(kSideMargin, pageSize.height() - kHeight - kBottomMargin, pageSize.width() - 2 * kSideMargin,
                kHeight);
    raise();
}

void DeviceStatusLine::ShowText()
{
    const QString text = m_status ? ShellTextIn(*m_status, m_state.LanguageNumber()) : QString();
    // The language's font, chosen when there is something to say (the start
    // says nothing yet, and chooses fonts later).
    if (!text.isEmpty()) {
        QFont font = this->font();
        font.setFamilies(FontFamiliesFor(m_state.Language().fontName()));
        setFont(font);
    }
    setText(text);
    setAccessibleName(text);
    setVisible(!text.isEmpty());
}

}  // namespace orvex
