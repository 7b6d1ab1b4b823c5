/*
 * Gives the window's skinned picture buttons their hover looks. Each SkinLabel under the window is
 * sorted into a family by its object name, and its entered and left signals swap the SkinPictures
 * named after it to that family's over or normal resource. Context callbacks supply what only the
 * window knows: device state, current page, language, colours and web settings. The hovered
 * caption is remembered on entering, rolled on each LabelRun tick and put back on leaving.
 */
#include "ui/widgets/ButtonFamilies.h"

#include <QCursor>
#include <QDesktopServices>
#include <QTimer>
#include <QUrl>

#include "ui/widgets/SkinLabel.h"
#include "ui/widgets/SkinPicture.h"
#include "ui/widgets/ControlTable.h"

namespace orvex {
namespace {

struct FamilyPictures {
    const char* normal;
    const char* over;
};

// A page copy's suffix: "_1" .. "_4".
bool HasCopySuffix(const QString& name)
{
    // "Btn_Apply_3" ends in "_3" and is a copy; "Btn_Apply_5" and "Btn_Apply" are not, and neither
    // is the bare "_1" because of the size check.
    return name.size() > 2 && name.at(name.size() - 2) == QLatin1Char('_') && name.back() >= QLatin1Char('1') &&
           name.back() <= QLatin1Char('4');
}

// "Apply_2" gives "Apply"; a name without a copy suffix comes back unchanged.
QString WithoutCopy(QString name)
{
    if (HasCopySuffix(name))
        name.chop(2);
    return name;
}

// Exact, case-sensitive match against each listed name; an empty list gives false.
bool OneOf(QStringView name, std::initializer_list<const char*> names)
{
    for (const char* candidate : names) {
        if (name == QLatin1String(candidate))
            return true;
    }
    return false;
}

}  // namespace

ButtonFamilies::ButtonFamilies(QWidget* window, Context context, QObject* parent)
    : QObject(parent)
    , m_window(window)
    , m_context(std::move(context))
    , m_labelRun(new QTimer(this))
{
    m_labelRun->setObjectName(QStringLiteral("LabelRun"));
    m_labelRun->setInterval(200);
    connect(m_labelRun, &QTimer::timeout, this, &ButtonFamilies::RollCaption);
    // Only labels that already exist under window are bound by this call.
    BindLabels(window);
}

std::optional<ButtonFamilies::Family> ButtonFamilies::FamilyOf(const QString& name)
{
    // "Key1" .. "Key9": the button labels of the Mode A / Mode B page.
    if (name.size() == 4 && name.startsWith(QLatin1String("Key")) && name.back() >= QLatin1Char('1') &&
        name.back() <= QLatin1Char('9'))
        return Family::Key;
    // "Key10" and "Key0" fail the check above. Every other family needs the "Btn_" prefix, and
    // rest is the name after it.
    if (!name.startsWith(QLatin1String("Btn_")))
        return std::nullopt;
    const QStringView rest = QStringView(name).mid(4);
    // With a copy suffix: "Btn_Apply_2" gives rest "Apply_2", then button "Apply", then family A.
    // A copied name not listed here has no family.
    if (HasCopySuffix(name)) {
        const QStringView button = rest.chopped(2);
        if (OneOf(button, {"Confirm", "Apply", "Read", "Confirm1", "Confirm2", "Confirm3"}))
            return Family::A;
        if (OneOf(button, {"Main", "Second", "Adv", "Breath", "Macro", "Engineer", "Save", "Load"}))
            return Family::B;
        if (OneOf(button, {"Lang1", "Lang2", "Lang3"}))
            return Family::D;
        if (button == QLatin1String("Exit"))
            return Family::I;
        if (button == QLatin1String("Mini"))
            return Family::J;
        if (button == QLatin1String("Web"))
            return Family::Web;
        return std::nullopt;
    }
    // Without a copy suffix only these exact names form families. "Btn_Del_1" took the branch
    // above and, not being listed there, has no family.
    if (OneOf(rest, {"Del", "Insert", "Edit", "NewMacro", "ImportOne", "Export", "Import", "ExportOne", "NewName",
                     "DelPCMacro"}))
        return Family::H;
    if (OneOf(rest, {"New", "Start", "InsertStart"}))
        return Family::Macro;
    if (OneOf(rest, {"OK", "Cancel"}))
        return Family::Insert;
    return std::nullopt;
}

void ButtonFamilies::BindLabels(QWidget* window)
{
    for (SkinLabel* label : window->findChildren<SkinLabel*>()) {
        // Each label is looked at once, whether or not it has a family, so a later pass never
        // connects its signals a second time.
        if (m_bound.contains(label))
            continue;
        m_bound.insert(label);
        if (const std::optional<Family> family = FamilyOf(label->objectName()))
            Bind(label, *family);
    }
}

void ButtonFamilies::Bind(SkinLabel* label, Family family)
{
    connect(label, &SkinLabel::entered, this, [this, label, family] { Enter(label, family); });
    connect(label, &SkinLabel::left, this, [this, label, family] { Leave(label, family); });
    // A Web click always shows WebS_02 first. It then opens the address only when webEnabled
    // exists and returns true, through openUrl when one is given.
    if (family == Family::Web) {
        connect(label, &SkinLabel::clicked, this, [this, label] {
            SetPictures(PicturesOf(label, Family::Web), QStringLiteral("WebS_02"));
            if (!m_context.webEnabled || !m_context.webEnabled())
                return;
            const QUrl address(m_context.webAddress());
            if (m_context.openUrl)
                m_context.openUrl(address);
            else
                QDesktopServices::openUrl(address);
        });
    }
}

QStringList ButtonFamilies::PicturesOf(SkinLabel* label, Family family) const
{
    const QString rest = label->objectName().mid(4);  // without "Btn_"
    // A, I, J and Web buttons drive all four page copies: "Btn_Exit_2" drives
    // Img_Exit_1..Img_Exit_4. "Key3" drives "Img_Key3". H drives none, since it recolours itself.
    // The rest drive "Img_" plus rest, suffix kept.
    switch (family) {
    case Family::A:
    case Family::I:
    case Family::J:
    case Family::Web: {
        QStringList copies;
        for (int copy = 1; copy <= 4; ++copy)
            copies << QStringLiteral("Img_%1_%2").arg(WithoutCopy(rest)).arg(copy);
        return copies;
    }
    case Family::Key:
        return {QStringLiteral("Img_") + label->objectName()};
    case Family::H:
        return {};
    default:
        return {QStringLiteral("Img_") + rest};
    }
}

void ButtonFamilies::SetPictures(const QStringList& pictures, const QString& resource)
{
    // Names with no matching SkinPicture under the window are skipped.
    for (const QString& name : pictures) {
        if (auto* picture = FindControl<SkinPicture>(m_window, name))
            picture->SetPicture(resource);
    }
}

void ButtonFamilies::Remember(QLabel* label)
{
    // The rolling caption starts over from the label's current text, and m_rememberedCaption is
    // what Leave and EndHover write back.
    m_hovered = label;
    m_rememberedCaption = label->text();
    m_rollingCaption = m_rememberedCaption;
    m_step = 0;
}

void ButtonFamilies::Enter(SkinLabel* label, Family family)
{
    switch (family) {
    // H buttons only change colours: white text on the label's highlight colour. Leave restores
    // the Context's list colours.
    case Family::H: {
        QPalette palette = label->palette();
        palette.setColor(QPalette::WindowText, Qt::white);
        palette.setColor(QPalette::Window, label->palette().color(QPalette::Highlight));
        label->setPalette(palette);
        return;
    }
    // Web pictures change only while deviceOpen is true, and a Web button never starts the caption
    // roll.
    case Family::Web:
        if (m_context.deviceOpen())
            SetPictures(PicturesOf(label, family), QStringLiteral("WebS_03"));
        return;
    default:
        break;
    }
    // Re-entering the pressed A button keeps its BtnS_03 pictures instead of the over picture and
    // cancels a deferred leave.
    if (family == Family::A && WithoutCopy(label->objectName().mid(4)) == m_pressed) {
        // Back on the pressed button: it stays pressed.
        m_pressedLeaveDeferred = false;
        Remember(label);
        if (label->isEnabled())
            m_labelRun->start();
        return;
    }
    static const QHash<Family, QString> over{
        {Family::A, QStringLiteral("BtnS_02")},     {Family::B, QStringLiteral("SetS_02")},
        {Family::D, QStringLiteral("SetS_02")},     {Family::I, QStringLiteral("ExitS_02")},
        {Family::J, QStringLiteral("MiniS_02")},    {Family::Key, QStringLiteral("KeyS_02")},
        {Family::Macro, QStringLiteral("MacroS_02")}, {Family::Insert, QStringLiteral("MacroBtnS_02")},
    };
    SetPictures(PicturesOf(label, family), over.value(family));
    Remember(label);
    // Only an enabled label rolls its caption.
    if (label->isEnabled())
        m_labelRun->start();
}

void ButtonFamilies::Leave(SkinLabel* label, Family family)
{
    switch (family) {
    case Family::H: {
        QPalette palette = label->palette();
        palette.setColor(QPalette::WindowText, m_context.listButtonText());
        palette.setColor(QPalette::Window, m_context.listButtonBackground());
        label->setPalette(palette);
        return;
    }
    case Family::Web:
        if (m_context.deviceOpen())
            SetPictures(PicturesOf(label, family), QStringLiteral("WebS_01"));
        return;
    default:
        break;
    }
    // Stopped first, so that no later tick overwrites the caption restored below.
    m_labelRun->stop();
    if (family == Family::A && WithoutCopy(label->objectName().mid(4)) == m_pressed) {
        // A leave that comes while the pointer is still over a visible copy, such as a cover shown
        // over it, keeps the button pressed. Only the caption is restored, and SettlePressed
        // decides later.
        if (PointerOverPressedButton()) {
            m_pressedLeaveDeferred = true;
            if (m_hovered)
                SetLabelText(m_hovered, m_rememberedCaption);
            return;
        }
        // A real leave ends the pressed state and falls through to the normal picture.
        m_pressed.clear();
        m_pressedLeaveDeferred = false;
    }
    static const QHash<Family, QString> normal{
        {Family::A, QStringLiteral("BtnS_01")},     {Family::B, QStringLiteral("SetS_01")},
        {Family::D, QStringLiteral("SetS_01")},     {Family::I, QStringLiteral("ExitS_01")},
        {Family::J, QStringLiteral("MiniS_01")},    {Family::Key, QStringLiteral("KeyS_01")},
        {Family::Macro, QStringLiteral("MacroS_01")}, {Family::Insert, QStringLiteral("MacroBtnS_01")},
    };
    SetPictures(PicturesOf(label, family), normal.value(family));
    // The normal picture is set first, then the current page's button gets SetS_03 back unless the
    // no-device page is shown. For example, "Adv" reselects Img_Adv_1..Img_Adv_4.
    if (family == Family::B && !m_context.noDevicePage()) {
        // Leaving the current page's own button keeps it selected.
        QStringList current;
        for (int copy = 1; copy <= 4; ++copy)
            current << QStringLiteral("Img_%1_%2").arg(m_context.currentPageButton()).arg(copy);
        SetPictures(current, QStringLiteral("SetS_03"));
    }
    // Language buttons are always reselected the same way: languageNumber 2 gives
    // Img_Lang2_1..Img_Lang2_4.
    if (family == Family::D) {
        QStringList current;
        for (int copy = 1; copy <= 4; ++copy)
            current << QStringLiteral("Img_Lang%1_%2").arg(m_context.languageNumber()).arg(copy);
        SetPictures(current, QStringLiteral("SetS_03"));
    }
    if (m_hovered)
        SetLabelText(m_hovered, m_rememberedCaption);
}

void ButtonFamilies::ShowPressed(const QString& buttonName)
{
    // buttonName is the bare name, such as "Apply", the same form that Enter and Leave compare
    // after stripping "Btn_" and the copy suffix.
    m_pressed = buttonName;
    m_pressedLeaveDeferred = false;
    QStringList copies;
    for (int copy = 1; copy <= 4; ++copy)
        copies << QStringLiteral("Img_%1_%2").arg(buttonName).arg(copy);
    SetPictures(copies, QStringLiteral("BtnS_03"));
}

bool ButtonFamilies::PointerOverPressedButton() const
{
    const QPoint pointer = QCursor::pos();
    // The global cursor is tested against each visible copy Btn_<pressed>_1..4 in that copy's own
    // coordinates, so hidden copies on other pages do not count.
    for (int copy = 1; copy <= 4; ++copy) {
        const auto* label = FindControl<SkinLabel>(m_window, QStringLiteral("Btn_%1_%2").arg(m_pressed).arg(copy));
        if (label && label->isVisible() && label->rect().contains(label->mapFromGlobal(pointer)))
            return true;
    }
    return false;
}

void ButtonFamilies::ReleasePressed()
{
    QStringList copies;
    for (int copy = 1; copy <= 4; ++copy)
        copies << QStringLiteral("Img_%1_%2").arg(m_pressed).arg(copy);
    SetPictures(copies, QStringLiteral("BtnS_01"));
    m_pressed.clear();
    m_pressedLeaveDeferred = false;
}

void ButtonFamilies::SettlePressed()
{
    // Releases only when a leave was deferred and the pointer has since left every copy; otherwise
    // nothing changes.
    if (!m_pressed.isEmpty() && m_pressedLeaveDeferred && !PointerOverPressedButton())
        ReleasePressed();
}

void ButtonFamilies::EndHover(QLabel* label)
{
    // A null label, or one that is not the hovered label, is ignored.
    if (!label || m_hovered != label)
        return;
    m_labelRun->stop();
    SetLabelText(label, m_rememberedCaption);
    // With no hovered label, later ticks do nothing.
    m_hovered = nullptr;
}

void ButtonFamilies::ResetRolling(QLabel* label)
{
    if (label)
        Remember(label);
}

void ButtonFamilies::SetCaption(QLabel* label, const QString& text)
{
    if (!label)
        return;
    SetLabelText(label, text);
    // For the hovered label the new text becomes the remembered caption, and rolling restarts from
    // it.
    if (m_hovered == label)
        Remember(label);
}

void ButtonFamilies::RollCaption()
{
    // Nothing happens when rolling is off, the hovered label is gone (the QPointer is null), or
    // the caption is empty.
    if (!m_context.captionRolling() || !m_hovered || m_rollingCaption.isEmpty())
        return;
    ++m_step;
    // m_step runs 1..20 and then wraps to 2, so only Remember, which resets it to 0, brings back
    // step 1.
    if (m_step > 20)
        m_step = 2;
    const QChar first = m_rollingCaption.at(0);
    // The gap of four blanks goes in once per hover, on the first step.
    m_rollingCaption = m_rollingCaption.mid(1) + (m_step == 1 ? QStringLiteral("    ") : QString()) + first;
    SetLabelText(m_hovered, m_rollingCaption);
}

}  // namespace orvex
