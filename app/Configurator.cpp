/*
 * Carries out the configurator's state operations. A taken-over image is split into sections,
 * macro slots, key codes, settings and the AIM index; AssembleImage packs the settings and AIM
 * index back into the buffer. Each signal is emitted after the state has changed, so listeners
 * read the new values.
 */
#include "app/Configurator.h"

#include "keys/KeyFunctionName.h"

namespace orvex {

Configurator::Configurator(QObject* parent)
    : QObject(parent)
    , m_allLanguages(LoadAllLanguageTables())
{
    // Index 0 needs at least one loaded table; it matches the default language number 1.
    m_language = m_allLanguages[0];
}

DeviceMacroNames Configurator::DeviceSlotNames() const
{
    return orvex::SlotNames(m_macroSlots);
}

void Configurator::TakeOverImage(const ImageBuffer& image)
{
    m_image.buffer = image;
    m_image.SplitImage();
    m_macroSlots = SplitMacroArea(m_image.sections.macroArea);
    CheckMacroContentBuf(m_macroSlots);
    m_codes = CodesFromProfile(m_image.sections.profile);
    m_settings = UnpackSettings(m_image.sections, m_settings);
    // An image with no AIM key keeps the previous AIM index.
    if (const std::optional<int> aim = FindAimCpiIndex(m_image.sections.profile))
        m_aimCpiIndex = *aim;
    // A missing simpleLed value counts as false and gives "MCULED".
    m_ledTypeWord = m_settings.simpleLed.value_or(false) ? QStringLiteral("ZKLED") : QStringLiteral("MCULED");
    Q_EMIT imageShown();
}

ImageBuffer Configurator::AssembleImage()
{
    m_image.AssembleImage(m_settings, m_aimCpiIndex);
    // Packing rewrites the profile section, so the key codes are rebuilt to match what will be
    // written.
    m_codes = CodesFromProfile(m_image.sections.profile);
    return m_image.buffer;
}

void Configurator::SetSettings(const SettingsModel& settings)
{
    // EditSettings goes through here, so an edit that changes nothing emits no signal.
    if (settings == m_settings)
        return;
    m_settings = settings;
    Q_EMIT settingsChanged();
}

bool Configurator::ChooseAimCpiIndex(int index, bool writeIntoProfile)
{
    const bool anyAimKey = FindAimCpiIndex(m_image.sections.profile).has_value();
    // With no AIM key the index becomes 0 whatever was asked: ChooseAimCpiIndex(3, true) then
    // stores 0, writes nothing and returns false. aimChanged is emitted in both cases.
    m_aimCpiIndex = anyAimKey ? index : 0;
    if (anyAimKey && writeIntoProfile) {
        AIMKeyToDataBuf(m_image.sections.profile, m_codes, m_aimCpiIndex);
        m_codes = CodesFromProfile(m_image.sections.profile);
    }
    Q_EMIT aimChanged();
    return anyAimKey;
}

void Configurator::EditSettings(const std::function<void(SettingsModel&)>& edit)
{
    SettingsModel settings = m_settings;
    edit(settings);
    SetSettings(settings);
}

void Configurator::SetPointerSettings(const PointerSettingsState& pointer, bool edited)
{
    m_pointer = pointer;
    Q_EMIT pointerSettingsChanged(edited);
}

void Configurator::SetMacroArea(const MacroArea& area)
{
    m_image.sections.macroArea = area;
    m_macroSlots = SplitMacroArea(area);
    CheckMacroContentBuf(m_macroSlots);
}

QString Configurator::KeyFunctionName(const QString& code) const
{
    return orvex::KeyFunctionName(code, m_language, DeviceSlotNames());
}

void Configurator::SetLanguageNumber(int number)
{
    // Clamped to 1..3, so 0 gives language 1 and 7 gives language 3; the loaded tables must hold
    // three entries for the index below.
    m_languageNumber = qBound(1, number, 3);
    m_language = m_allLanguages[m_languageNumber - 1];
    Q_EMIT languageChanged();
}

LibraryOutcome Configurator::LoadLibrary()
{
    // ChangeLibrary writes to this stored path, so this must run first.
    m_libraryPath = LibraryFilePath(m_skin.macroLibraryFolder);
    return m_library.Load(m_libraryPath);
}

LibraryOutcome Configurator::ChangeLibrary(const LibraryEdit& edit)
{
    const LibraryOutcome outcome = ChangeLibraryFile(m_libraryPath, m_library, edit);
    // Emitted whatever the save did; the caller reads a file error from the returned outcome.
    Q_EMIT libraryChanged();
    return outcome;
}

}  // namespace orvex
