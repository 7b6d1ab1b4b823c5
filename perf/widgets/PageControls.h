#pragma once

#include <QAccessible>
#include <QColor>
#include <QHash>
#include <QString>
#include <QWidget>

#include <functional>

namespace orvex {

class SkinPicture;

// The named controls under one widget, looked up once: the page code
// addresses families of controls by composed names ("Img_DPI3_5") many times
// per redraw.
class NamedControls {
public:
    explicit NamedControls(QWidget* root);

    // The control of that name; every name the page code asks for exists.
    template <class T = QWidget>
    T* Get(const QString& name) const
    {
        T* control = qobject_cast<T*>(m_controls.value(name));
        Q_ASSERT_X(control, "NamedControls", qPrintable(name));
        return control;
    }

private:
    QHash<QString, QWidget*> m_controls;
};

// A row of clickable segment pictures whose names are pattern.arg(1 .. count)
// ("Img_DPI3_%1"), lit and unlit by two pictures.
struct SegmentScale {
    QString pattern;
    int count = 11;
    QString litPicture;
    QString unlitPicture;

    QString Name(int segment) const { return pattern.arg(segment); }
};

// Draws the scale for the value standing at valueSegment (1..count; below 1
// lights nothing) as a slider or a bar, and tells assistive tools which
// segment is the value.
void DrawScale(const NamedControls& controls, const SegmentScale& scale, int valueSegment, bool sliderStyle);

// Makes every segment a radio button named name(segment) for assistive
// tools; run again on a language switch.
void NameScale(const NamedControls& controls, const SegmentScale& scale,
               const std::function<QString(int segment)>& name);

// A click on segment j calls clicked(j).
void ConnectScale(const NamedControls& controls, const SegmentScale& scale, QObject* context,
                  const std::function<void(int segment)>& clicked);

// Enables or disables every segment (a disabled one ignores clicks).
void EnableScale(const NamedControls& controls, const SegmentScale& scale, bool enabled);

// The two-state mark of an option: "on" or "off" picture and the checked
// state assistive tools see on its click control.
void ShowMark(SkinPicture* mark, QWidget* clickControl, bool on, const QString& onPicture,
              const QString& offPicture);

// The text colour of a label.
void SetTextColour(QWidget* label, const QColor& colour);

// A text in the page language: Simplified Chinese (1), Traditional Chinese
// (2) or English (3). For the names assistive tools read out.
struct Words {
    const char* simplified;
    const char* traditional;
    const char* english;

    QString In(int languageNumber) const;
};

}  // namespace orvex
