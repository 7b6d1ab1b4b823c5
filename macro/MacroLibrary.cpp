/*
 * Keeps the macro library in memory as two fixed arrays, 100 name fields and 100 records, and
 * converts between them and the library file, which is the 100 slots laid end to end, each a name
 * field followed by its record. Load and ImportAll pass file bytes through Adopt, which packs the
 * named slots to the front. ToFileBytes writes all 100 slots back, so Save and the exports always
 * write full-size data. New, Rename, Delete, ImportOne and SetRecord change memory only and set
 * m_changed; a successful Load or Save clears it. Every operation answers with a LibraryOutcome
 * built by Refused, FileFailure or Done.
 */
#include "macro/MacroLibrary.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <algorithm>

#include "config/AtomicFile.h"
#include "macro/MacroName.h"

namespace orvex {
namespace {

LibraryOutcome Refused(LibraryStatus status, const QString& text)
{
    // A refusal selects no row (-1) and carries no notice.
    return {status, text, -1, {}};
}

LibraryOutcome FileFailure(const QString& action, const QString& path, const QString& systemText)
{
    return Refused(LibraryStatus::FileError,
                   QStringLiteral("Cannot %1 %2: %3").arg(action, QDir::toNativeSeparators(path), systemText));
}

LibraryOutcome Done(int row = -1)
{
    return {LibraryStatus::Ok, {}, row, {}};
}

// Reads at most maxBytes from the start of a file.
LibraryOutcome ReadFileStart(const QString& path, qint64 maxBytes, QByteArray& bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return FileFailure(QStringLiteral("open"), path, file.errorString());
    // A short file simply yields fewer bytes, which is not an error; callers check the size
    // themselves. The cap also means nothing past maxBytes is ever read.
    bytes = file.read(maxBytes);
    // A failed read shows in error(), not in the returned bytes, so it is checked separately.
    if (file.error() != QFileDevice::NoError)
        return FileFailure(QStringLiteral("read"), path, file.errorString());
    return Done();
}

// Written whole or not at all, so a full disk or a crash never leaves a
// truncated file behind.
LibraryOutcome WriteAtomically(const QString& path, const QByteArray& bytes)
{
    const AtomicWriteResult written = WriteFileAtomically(path, bytes);
    if (written.written)
        return Done();
    // The atomic writer names the step that failed (its action), so the message says what could
    // not be done.
    return FileFailure(written.action, path, written.systemText);
}

// "dir/" with ".bin" appended would be a hidden file named ".bin".
LibraryOutcome NoFileName(const QString& file)
{
    return FileFailure(QStringLiteral("write"), file, QStringLiteral("no file name given"));
}

LibraryOutcome TooShort(const QString& path, qint64 size, int needed)
{
    return Refused(LibraryStatus::FileTooShort,
                   QStringLiteral("%1 holds %2 bytes; at least %3 are needed.")
                       .arg(QDir::toNativeSeparators(path), QString::number(size), QString::number(needed)));
}

QByteArray SlotBytes(const MacroNameField& name, const MacroRecord& record)
{
    QByteArray bytes;
    bytes.reserve(kMacroSlotSize);
    // A slot is the name field's bytes followed directly by the record's bytes, kMacroSlotSize in
    // all.
    bytes.append(reinterpret_cast<const char*>(name.data()), name.size());
    bytes.append(reinterpret_cast<const char*>(record.data()), record.size());
    return bytes;
}

// Copies bytes from offset into target; missing bytes leave zeros.
template <std::size_t N>
void CopyAvailable(const QByteArray& bytes, qsizetype offset, std::array<Byte, N>& target)
{
    // Zeroed first, so any part of target past the end of bytes reads as zero.
    target.fill(0);
    // Clamped so an offset at or past the end copies nothing. For example, with 300 bytes, a
    // 32-byte name at offset 256 copies 32; a 224-byte record at offset 288 copies 12 and leaves
    // 212 zeros.
    const qsizetype available = std::clamp<qsizetype>(bytes.size() - offset, 0, N);
    std::copy_n(reinterpret_cast<const Byte*>(bytes.constData()) + offset, available, target.begin());
}

// What the user should hear of a library file that is not 25600 bytes long.
// A short one is loaded as far as it goes; it says which macros it holds
// whole and which one its end cuts off. Of a long one the bytes past the 100
// records are no macros; the next save drops them. Rows count from 1 here, as
// the user sees them.
QString LibrarySizeNotice(const QString& path, const QByteArray& bytes, qint64 fileSize)
{
    const QString where = QDir::toNativeSeparators(path);
    // fileSize is the size on disk; bytes was capped at 25600 when read, so the excess can only be
    // counted from fileSize.
    if (fileSize > kLibraryFileSize) {
        return QStringLiteral("The library file %1 holds %2 bytes, %3 more than its %4 macros; "
                              "the next change of the library drops them.")
            .arg(where)
            .arg(fileSize)
            .arg(fileSize - kLibraryFileSize)
            .arg(kLibraryCapacity);
    }
    // A file of exactly the full size gives an empty notice.
    if (bytes.size() >= kLibraryFileSize)
        return {};
    // For example, 1000 bytes give 3 whole slots (768 bytes) and 232 bytes of a fourth.
    const int wholeRecords = int(bytes.size() / kMacroSlotSize);
    int wholeMacros = 0;
    for (int i = 0; i < wholeRecords; ++i) {
        MacroNameField name{};
        CopyAvailable(bytes, qsizetype(i) * kMacroSlotSize, name);
        if (!IsEmptyLibraryName(name))
            ++wholeMacros;
    }
    QString held = wholeMacros == 0   ? QStringLiteral("it holds no macro whole")
                   : wholeMacros == 1 ? QStringLiteral("it holds macro 1 whole")
                                      : QStringLiteral("it holds macros 1 to %1 whole").arg(wholeMacros);
    MacroNameField cut{};
    // The name of the slot the file's end cuts through; name bytes missing past the end count as
    // zero.
    CopyAvailable(bytes, qsizetype(wholeRecords) * kMacroSlotSize, cut);
    // Mentioned only when the size is not a multiple of the slot size and that partial slot has a
    // name.
    if (bytes.size() % kMacroSlotSize != 0 && !IsEmptyLibraryName(cut)) {
        held += QStringLiteral("; macro %1 \"%2\" is cut off by the file's end and loaded as far as it goes")
                    .arg(wholeMacros + 1)
                    .arg(DecodeMacroName(cut));
    }
    return QStringLiteral("The library file %1 is short (%2 of %3 bytes): %4. The next change of the library "
                          "writes the file at its full size.")
        .arg(where)
        .arg(bytes.size())
        .arg(kLibraryFileSize)
        .arg(held);
}

}  // namespace

LibraryOutcome MacroLibrary::Load(const QString& path)
{
    QByteArray bytes;
    const QFileInfo file(path);
    if (file.exists()) {
        if (file.isDir())
            return FileFailure(QStringLiteral("read"), path, QStringLiteral("it is a folder, not a library file"));
        // Reads at most 25600 bytes; a longer file is reported through the notice instead.
        const LibraryOutcome read = ReadFileStart(path, kLibraryFileSize, bytes);
        if (!read.Succeeded())
            return read;
        Adopt(bytes);
        // Memory now holds what the file holds, so nothing counts as unsaved; a size mismatch
        // reaches the user only through the notice.
        m_changed = false;
        LibraryOutcome loaded = Done();
        loaded.notice = LibrarySizeNotice(path, bytes, file.size());
        return loaded;
    }

    // No file yet: the library starts from the built-in resource and counts as changed until it is
    // written.
    const LibraryOutcome read = ReadFileStart(QString::fromLatin1(kInitialLibraryResource), kLibraryFileSize, bytes);
    if (!read.Succeeded())
        return read;
    Adopt(bytes);
    m_changed = true;
    // Another program starting at the same moment may make the file first;
    // then that file is the library, whatever it holds by now.
    const AtomicWriteResult created = CreateFileAtomically(path, ToFileBytes());
    // The reload takes the existing-file branch, so this recursion goes at most one level deep.
    if (created.existed && QFileInfo::exists(path))
        return Load(path);
    // On failure the resource library stays loaded with m_changed still true, so the caller still
    // sees unsaved changes.
    if (!created.written) {
        return Refused(LibraryStatus::FileError,
                       QStringLiteral("Cannot create the library file %1: %2.")
                           .arg(QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath()), created.systemText));
    }
    m_changed = false;
    return Done();
}

LibraryOutcome MacroLibrary::Save(const QString& path)
{
    // m_changed is cleared only on success; after a failed write the changes still count as
    // unsaved.
    const LibraryOutcome written = WriteAtomically(path, ToFileBytes());
    if (written.Succeeded())
        m_changed = false;
    return written;
}

LibraryOutcome MacroLibrary::New(const QString& name)
{
    // Fullness is checked before the name, so a full library reports full whatever name is given.
    if (IsFull())
        return Refused(LibraryStatus::LibraryFull, QStringLiteral("The library holds 100 macros."));
    const LibraryOutcome refused = CheckName(name);
    if (!refused.Succeeded())
        return refused;
    const MacroNameField field = EncodeMacroName(name);
    const int row = m_count++;
    m_names[row] = field;
    // The new macro gets an all-zero record, i.e. no steps.
    m_records[row].fill(0);
    m_changed = true;
    return Done(row);
}

LibraryOutcome MacroLibrary::Rename(int row, const QString& name)
{
    // CheckName looks at every row, this one included, so renaming a macro to its current name is
    // refused as a duplicate.
    if (!RowInUse(row))
        return Refused(LibraryStatus::NoSuchRow, QStringLiteral("No macro is selected."));
    const LibraryOutcome refused = CheckName(name);
    if (!refused.Succeeded())
        return refused;
    m_names[row] = EncodeMacroName(name);
    m_changed = true;
    return Done(row);
}

LibraryOutcome MacroLibrary::Delete(int row)
{
    if (!RowInUse(row))
        return Refused(LibraryStatus::NoSuchRow, QStringLiteral("No macro is selected."));
    // Rows behind row move down one; the freed last slot is zeroed so every record past Count()
    // stays zero.
    std::move(m_names.begin() + row + 1, m_names.end(), m_names.begin() + row);
    std::move(m_records.begin() + row + 1, m_records.end(), m_records.begin() + row);
    m_names.back().fill(0);
    m_records.back().fill(0);
    --m_count;
    m_changed = true;
    // Selects the previous row, or row 0 when the first row went, or none when the library is now
    // empty. For example, deleting row 3 of 5 selects row 2.
    return Done(m_count > 0 ? std::max(row - 1, 0) : -1);
}

LibraryOutcome MacroLibrary::ImportOne(const QString& file)
{
    if (!CanImportOne())
        return Refused(LibraryStatus::LibraryFull, QStringLiteral("The library has no room for another macro."));
    QByteArray bytes;
    const LibraryOutcome read = ReadFileStart(file, kMacroSlotSize, bytes);
    if (!read.Succeeded())
        return read;
    // bytes is capped at 256, so the message takes the file's real size from QFileInfo.
    if (bytes.size() < kMacroSlotSize)
        return TooShort(file, QFileInfo(file).size(), kMacroSlotSize);

    MacroNameField name{};
    MacroRecord record{};
    CopyAvailable(bytes, 0, name);
    CopyAvailable(bytes, kMacroNameSize, record);
    if (IsEmptyLibraryName(name))
        return Refused(LibraryStatus::EmptyName, QStringLiteral("The macro in the file has no name."));
    // Equal decoded names cover equal name fields and also fields that
    // differ only behind the name's end.
    if (NameExists(DecodeMacroName(name)))
        return Refused(LibraryStatus::DuplicateName, QStringLiteral("This macro already exists"));
    // The name field is stored verbatim, including any bytes behind the name's end.
    const int row = m_count++;
    m_names[row] = name;
    m_records[row] = record;
    m_changed = true;
    return Done(row);
}

LibraryOutcome MacroLibrary::ImportAll(const QString& file)
{
    QByteArray bytes;
    const LibraryOutcome read = ReadFileStart(file, kLibraryFileSize, bytes);
    if (!read.Succeeded())
        return read;
    // A short file would mix its records with the ones behind its end.
    if (bytes.size() < kLibraryFileSize)
        return TooShort(file, QFileInfo(file).size(), kLibraryFileSize);
    // Adopt drops empty slots of the imported file and packs the others in order.
    Adopt(bytes);
    m_changed = true;
    // Selects the last macro, or nothing when the file held none.
    return Done(m_count > 0 ? m_count - 1 : -1);
}

LibraryOutcome MacroLibrary::ExportOne(int row, const QString& file) const
{
    if (!RowInUse(row))
        return Refused(LibraryStatus::NoSuchRow, QStringLiteral("No macro is selected."));
    if (!HasFileName(file))
        return NoFileName(file);
    // The written file name gets ".bin" unless it already ends in it; on success the row stays
    // selected.
    const LibraryOutcome written = WriteAtomically(WithBinSuffix(file), SlotBytes(m_names[row], m_records[row]));
    return written.Succeeded() ? Done(row) : written;
}

LibraryOutcome MacroLibrary::ExportAll(const QString& file) const
{
    if (!HasFileName(file))
        return NoFileName(file);
    return WriteAtomically(WithBinSuffix(file), ToFileBytes());
}

LibraryOutcome MacroLibrary::SetRecord(int row, const MacroRecord& record)
{
    if (!RowInUse(row))
        return Refused(LibraryStatus::NoSuchRow, QStringLiteral("No macro is selected."));
    // Storing an equal record does not mark the library changed.
    if (m_records[row] != record) {
        m_records[row] = record;
        m_changed = true;
    }
    return Done(row);
}

QString MacroLibrary::Name(int row) const
{
    return RowInUse(row) ? DecodeMacroName(m_names[row]) : QString();
}

QStringList MacroLibrary::Names() const
{
    QStringList names;
    for (int row = 0; row < m_count; ++row)
        names.append(DecodeMacroName(m_names[row]));
    return names;
}

MacroNameField MacroLibrary::NameField(int row) const
{
    // Any of the 100 rows may be asked for, including those past Count(), which are all zero.
    return row >= 0 && row < kLibraryCapacity ? m_names[row] : MacroNameField{};
}

MacroRecord MacroLibrary::Record(int row) const
{
    return row >= 0 && row < kLibraryCapacity ? m_records[row] : MacroRecord{};
}

QByteArray MacroLibrary::ToFileBytes() const
{
    QByteArray bytes;
    bytes.reserve(kLibraryFileSize);
    // All 100 slots, empty ones included, so the result is always kLibraryFileSize bytes.
    for (int row = 0; row < kLibraryCapacity; ++row)
        bytes.append(SlotBytes(m_names[row], m_records[row]));
    return bytes;
}

LibraryOutcome MacroLibrary::CheckName(const QString& name) const
{
    // Cut to the field, the name would silently become another one.
    if (name.size() > kMacroNameUnits) {
        // The length is counted in UTF-16 units, which is what QString::size returns.
        return Refused(LibraryStatus::NameTooLong,
                       QStringLiteral("The name \"%1\" has %2 characters; a macro name holds at most %3.")
                           .arg(name)
                           .arg(name.size())
                           .arg(kMacroNameUnits));
    }
    // The name is compared as it will be stored, after a round trip through the field; a name that
    // is empty after that round trip is refused.
    const QString stored = DecodeMacroName(EncodeMacroName(name));
    if (stored.isEmpty())
        return Refused(LibraryStatus::EmptyName, QStringLiteral("The name is empty."));
    if (NameExists(stored))
        return Refused(LibraryStatus::DuplicateName, QStringLiteral("This macro already exists"));
    return Done();
}

bool MacroLibrary::NameExists(const QString& name) const
{
    for (int row = 0; row < m_count; ++row) {
        if (DecodeMacroName(m_names[row]) == name)
            return true;
    }
    return false;
}

// Takes the records of a library file. A foreign file may have empty records
// between used ones; the used ones are moved together, in their order, so
// that rows 0..Count() - 1 are always the macros.
void MacroLibrary::Adopt(const QByteArray& bytes)
{
    // Cleared first, so every slot not filled below stays zero.
    m_names = {};
    m_records = {};
    m_count = 0;
    for (int i = 0; i < kLibraryCapacity; ++i) {
        MacroNameField name{};
        CopyAvailable(bytes, qsizetype(i) * kMacroSlotSize, name);
        if (IsEmptyLibraryName(name))
            continue;
        m_names[m_count] = name;
        // The record of a slot cut by the data's end keeps zeros past it.
        CopyAvailable(bytes, qsizetype(i) * kMacroSlotSize + kMacroNameSize, m_records[m_count]);
        ++m_count;
    }
}

QString LibraryFilePath(const QString& layoutPath)
{
    const QString fileName = QString::fromLatin1(kLibraryFileName);
    // The layout gives a folder prefix that ends with its separator.
    if (!layoutPath.isEmpty())
        return layoutPath + fileName;
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    // Without a data folder the bare file name is returned, so it resolves against the working
    // directory.
    if (folder.isEmpty())
        return fileName;
    // The folder is created so the file can later be written there.
    QDir().mkpath(folder);
    return folder + QLatin1Char('/') + fileName;
}

QString WithBinSuffix(const QString& name)
{
    // The comparison ignores case, so "Lib.BIN" is kept as it is.
    if (name.endsWith(QLatin1String(".bin"), Qt::CaseInsensitive))
        return name;
    return name + QLatin1String(".bin");
}

}  // namespace orvex
