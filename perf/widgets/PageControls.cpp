/*
 * Shared helpers for the performance pages. A name-to-widget index is built once over a window,
 * and routines draw, name, connect and enable segment scales, show two-state marks and set label
 * colours. Every scale routine walks segments 1 to count and fetches each control through the
 * index, so a name that is not found trips the assertion in Get.
 */
#include "perf/widgets/PageControls.h"

#include <QPalette>

#include "perf/CpiLevels.h"
#include "ui/widgets/AccessibleControl.h"
#include "ui/widgets/SkinPicture.h"

namespace orvex {

NamedControls::NamedControls(QWidget* root)
{
    // findChildren searches every descendant. When two widgets share a name, the one found later
    // replaces the earlier, because QHash::insert overwrites.
    for (QWidget* w : root->findChildren<QWidget*>()) {
        if (!w->objectName().isEmpty())
            m_controls.insert(w->objectName(), w);
    }
}

void DrawScale(const NamedControls& controls, const SegmentScale& scale, int valueSegment, bool sliderStyle)
{
    for (int segment = 1; segment <= scale.count; ++segment) {
        auto* picture = controls.Get<SkinPicture>(scale.Name(segment));
        const bool lit = SegmentLit(segment, valueSegment, sliderStyle);
        const QString& wanted = lit ? scale.litPicture : scale.unlitPicture;
        // The picture is set only when it differs, so a redraw with no change sets nothing.
        if (picture->pictureName() != wanted)
            picture->SetPicture(wanted);
        // Only the value segment is reported as checked, even when bar style lights all the
        // segments below it.
        SetControlChecked(picture, segment == valueSegment);
    }
}

void NameScale(const NamedControls& controls, const SegmentScale& scale,
               const std::function<QString(int segment)>& name)
{
    for (int segment = 1; segment <= scale.count; ++segment)
        SetControlRole(controls.Get(scale.Name(segment)), QAccessible::RadioButton, name(segment));
}

void ConnectScale(const NamedControls& controls, const SegmentScale& scale, QObject* context,
                  const std::function<void(int segment)>& clicked)
{
    for (int segment = 1; segment <= scale.count; ++segment) {
        // Each lambda holds its own copy of segment. The connection ends when context is
        // destroyed.
        QObject::connect(controls.Get<SkinPicture>(scale.Name(segment)), &SkinPicture::clicked, context,
                         [clicked, segment] { clicked(segment); });
    }
}

void EnableScale(const NamedControls& controls, const SegmentScale& scale, bool enabled)
{
    for (int segment = 1; segment <= scale.count; ++segment)
        controls.Get(scale.Name(segment))->setEnabled(enabled);
}

void ShowMark(SkinPicture* mark, QWidget* clickControl, bool on, const QString& onPicture,
              const QString& offPicture)
{
    const QString& wanted = on ? onPicture : offPicture;
    if (mark->pictureName() != wanted)
        mark->SetPicture(wanted);
    SetControlChecked(clickControl, on);
}

void SetTextColour(QWidget* label, const QColor& colour)
{
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
}

QString Words::In(int languageNumber) const
{
    // Any number other than 1 or 2 gives English, including 3 and out-of-range values.
    switch (languageNumber) {
    case 1: return QString::fromUtf8(simplified);
    case 2: return QString::fromUtf8(traditional);
    default: return QString::fromUtf8(english);
    }
}

}  // namespace orvex
