/*
 * Creates skin controls under a given object name as children of the parent, which owns them, so
 * that the skin can place and picture them later by that name.
 */
#include "ui/widgets/ControlFactory.h"

#include <QButtonGroup>
#include <QRadioButton>

#include "ui/widgets/SkinLabel.h"
#include "ui/widgets/SkinPicture.h"

namespace orvex {

SkinPicture* AddPicture(QWidget* parent, const QString& name)
{
    return new SkinPicture(name, parent);
}

SkinLabel* AddLabel(QWidget* parent, const QString& name, const QString& text)
{
    auto* label = new SkinLabel(name, parent);
    SetLabelText(label, text);
    return label;
}

// The button group is a child of the hidden widget, so it is deleted along with it. A QButtonGroup
// is exclusive by default, so at most one button is checked at a time, and none is checked at
// first.
QWidget* AddHiddenRadioGroup(QWidget* parent, const QString& groupName, const QStringList& buttonNames)
{
    auto* group = new QWidget(parent);
    group->setObjectName(groupName);
    group->hide();
    auto* exclusive = new QButtonGroup(group);
    for (const QString& name : buttonNames) {
        auto* button = new QRadioButton(group);
        button->setObjectName(name);
        exclusive->addButton(button);
    }
    return group;
}

}  // namespace orvex
