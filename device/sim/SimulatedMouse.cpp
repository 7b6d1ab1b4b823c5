/*
 * Plays the mouse's side of the feature-report protocol over an in-memory copy of its EEPROM,
 * misbehaving as its SimFault says. ReceiveReport takes each report the host sets, works out the
 * answer at once through ProcessLocked, and holds it. AnswerReport hands that answer out only once
 * the fault's latency has passed, and a report holding just the report id before that. A block
 * transfer begins with ReadStartCmd or WriteStartCmd and is consumed chunk by chunk; EndCmd, a
 * refused start and PlugIn all clear it. All state sits behind m_mutex, and methods named Locked
 * expect it held.
 */
#include "device/sim/SimulatedMouse.h"

#include <QFile>

#include <algorithm>

#include "config/AtomicFile.h"

namespace orvex {

namespace {

constexpr int kIdentityVendorAddress = 0x36;
constexpr int kIdentityProductAddress = 0x37;
// The part of the EEPROM the corrupt-readback fault alters: the bytes the
// host verifies after a write.
constexpr int kVerifiedBytes = 256;
constexpr Byte kCorruptionMask = 0xFF;
constexpr Byte kStatusReadyBits = 1u << kReadyBit;

// Every byte but the report id is zero, so the status reads 0 (not done).
FeatureReport PendingReport()
{
    FeatureReport report{};
    report[0] = kReportId;
    return report;
}

// Answers a command by returning it unchanged except for the status byte.
FeatureReport Echo(const FeatureReport& request, Byte status)
{
    FeatureReport answer = request;
    answer[kStatusIndex] = status;
    return answer;
}

}  // namespace

SimulatedMouse::SimulatedMouse(Clock& clock, const ImageBuffer& eeprom, SimFault fault)
    : m_clock(clock)
    , m_eeprom(eeprom)
    , m_fault(std::move(fault))
    , m_plugged(!m_fault.unplugged)
{
}

std::optional<ImageBuffer> SimulatedMouse::LoadEepromFile(const QString& path, QString* error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        if (error)
            *error = QStringLiteral("cannot open %1: %2").arg(path, file.errorString());
        return std::nullopt;
    }
    // Reads one byte more than an image so a longer file is caught: any size other than exactly
    // kImageSize, shorter or longer, is refused.
    const QByteArray bytes = file.read(kImageSize + 1);
    if (bytes.size() != kImageSize) {
        if (error)
            *error = QStringLiteral("%1 is not an EEPROM image: it must hold exactly %2 bytes")
                         .arg(path)
                         .arg(kImageSize);
        return std::nullopt;
    }
    ImageBuffer image{};
    std::copy(bytes.begin(), bytes.end(), image.begin());
    return image;
}

void SimulatedMouse::SetBackingFile(const QString& path)
{
    std::lock_guard lock(m_mutex);
    m_backingFile = path;
}

QString SimulatedMouse::LastSaveError() const
{
    std::lock_guard lock(m_mutex);
    return m_lastSaveError;
}

bool SimulatedMouse::SaveLocked()
{
    // Without a backing file every write counts as saved.
    if (m_backingFile.isEmpty())
        return true;
    const AtomicWriteResult written = WriteFileAtomically(
        m_backingFile, QByteArray(reinterpret_cast<const char*>(m_eeprom.data()), kImageSize));
    // The result's text is kept for LastSaveError whether the write succeeded or not.
    m_lastSaveError = written.Text(m_backingFile);
    return written.written;
}

// ---- the wire -------------------------------------------------------------

bool SimulatedMouse::DeliverableLocked(int plugGeneration) const
{
    // A handle carries the generation it was opened in. After an Unplug and a PlugIn the
    // generation has moved on, so the old handle's reports are refused even though the mouse is
    // back.
    return m_plugged && plugGeneration == m_plugGeneration;
}

bool SimulatedMouse::ReceiveReport(const FeatureReport& report, int plugGeneration)
{
    std::lock_guard lock(m_mutex);
    // With unplugAfter 3, the first three reports are delivered, with 0, 1 and 2 counted
    // beforehand. The fourth finds 3, unplugs the mouse, and is logged but not delivered.
    // m_unplugFired makes this happen once, so a mouse plugged in again stays plugged.
    if (m_plugged && !m_unplugFired && m_fault.unplugAfter >= 0 && m_receivedReports >= m_fault.unplugAfter) {
        m_plugged = false;
        m_unplugFired = true;
    }
    const bool delivered = DeliverableLocked(plugGeneration);
    m_log.Append({ExchangeDirection::Set, report, m_clock.NowMs(), delivered});
    if (!delivered)
        return false;
    ++m_receivedReports;
    m_hasAnswer = true;
    // The answer is computed now, so the EEPROM changes on delivery, but it is shown only after
    // latencyMs. A new report replaces any answer not yet read.
    m_answerReadyAtMs = m_clock.NowMs() + m_fault.latencyMs;
    // silent and refuse take precedence over ProcessLocked, so under either fault no command
    // reaches the EEPROM.
    if (m_fault.silent)
        m_answer = PendingReport();
    else if (m_fault.refuseStatus)
        m_answer = Echo(report, *m_fault.refuseStatus);
    else
        m_answer = ProcessLocked(report);
    return true;
}

bool SimulatedMouse::AnswerReport(FeatureReport& report, int plugGeneration)
{
    std::lock_guard lock(m_mutex);
    const bool delivered = DeliverableLocked(plugGeneration);
    // When the report is not delivered, report is left as the caller passed it and an all-zero
    // report is logged.
    if (delivered) {
        const bool done = m_hasAnswer && m_clock.NowMs() >= m_answerReadyAtMs;
        report = done ? m_answer : PendingReport();
    }
    m_log.Append({ExchangeDirection::Get, delivered ? report : FeatureReport{}, m_clock.NowMs(), delivered});
    return delivered;
}

// ---- commands -------------------------------------------------------------

FeatureReport SimulatedMouse::ProcessLocked(const FeatureReport& report)
{
    // A wrong report id, or a command code outside the switch, is refused.
    if (report[0] != kReportId)
        return Echo(report, kRefusedStatus);
    switch (static_cast<CommandCode>(report[1])) {
    case CommandCode::BeginCmd:
    case CommandCode::SystemReloadCmd:
        return Echo(report, kStatusAcknowledged);
    case CommandCode::EndCmd:
        // Dropping the transfer means data commands after EndCmd are refused until a new start.
        m_transfer = {};
        return Echo(report, kStatusAcknowledged);
    case CommandCode::StatusCmd:
        return StatusAnswerLocked();
    case CommandCode::ReadStartCmd:
        return StartTransferLocked(report, TransferKind::Read);
    case CommandCode::WriteStartCmd:
        return StartTransferLocked(report, TransferKind::Write);
    case CommandCode::ReadDataCmd:
        return ReadDataLocked(report);
    case CommandCode::WriteDataCmd:
        return WriteDataLocked(report);
    }
    return Echo(report, kRefusedStatus);
}

FeatureReport SimulatedMouse::StatusAnswerLocked() const
{
    const quint16 keys = KeyStateLocked();
    // In order: report id, signature, ready bits, controller code, 0, key bits low then high, and
    // the acknowledge; the remaining bytes are zero. Each fault override replaces its own field
    // independently.
    return {kReportId,
            m_fault.signature.value_or(kSignature),
            static_cast<Byte>(m_fault.notReady ? 0 : kStatusReadyBits),
            m_fault.controllerCode.value_or(kControllerCode),
            0,
            static_cast<Byte>(keys & 0xFF),
            static_cast<Byte>(keys >> 8),
            kStatusAcknowledged};
}

FeatureReport SimulatedMouse::StartTransferLocked(const FeatureReport& report, TransferKind kind)
{
    // Address and length are little-endian byte pairs: 0x00,0x01 gives 256. A block reaching past
    // the image clears any transfer and is refused.
    const int address = report[2] + 256 * report[3];
    const int length = report[4] + 256 * report[5];
    if (address + length > kImageSize) {
        m_transfer = {};
        return Echo(report, kRefusedStatus);
    }
    m_transfer = Transfer{kind, address, length, 0, 0, false};
    // Only reads are corrupted. Once consumes the pending corruption at this start; Always leaves
    // it set, so every later read transfer is corrupted.
    if (kind == TransferKind::Read && m_corruptionPending) {
        m_transfer.corrupted = true;
        if (m_fault.corruptReadback == SimReadbackCorruption::Once)
            m_corruptionPending = false;
    }
    return Echo(report, kStatusAcknowledged);
}

bool SimulatedMouse::NakThisChunkLocked() const
{
    // chunksDone counts only accepted chunks, so a refused chunk is refused again on every retry
    // and the transfer can never get past it.
    return m_fault.nakChunk > 0 && m_transfer.chunksDone + 1 == m_fault.nakChunk;
}

Byte SimulatedMouse::ReadByteLocked(int address) const
{
    if (address < 0 || address >= kImageSize)
        return 0xFF;
    Byte value = m_eeprom[address];
    // The identity override comes before the corruption, so a corrupted read-back also flips the
    // identity bytes, which lie within the first 256.
    if (m_fault.identity && address == kIdentityVendorAddress)
        value = m_fault.identity->first;
    if (m_fault.identity && address == kIdentityProductAddress)
        value = m_fault.identity->second;
    if (m_transfer.corrupted && address < kVerifiedBytes)
        value ^= kCorruptionMask;
    return value;
}

FeatureReport SimulatedMouse::ReadDataLocked(const FeatureReport& report)
{
    if (m_transfer.kind != TransferKind::Read || m_transfer.position >= m_transfer.length
        || NakThisChunkLocked())
        return Echo(report, kRefusedStatus);
    FeatureReport answer = PendingReport();
    // The last chunk may carry fewer than kChunkDataSize bytes. position advances only by the
    // bytes read, so a block of length L takes L / kChunkDataSize chunks, rounded up.
    const int count = std::min(kChunkDataSize, m_transfer.length - m_transfer.position);
    for (int i = 0; i < kChunkDataSize; ++i) {
        // Past the end of the block the firmware sends filler.
        answer[1 + i] = i < count ? ReadByteLocked(m_transfer.address + m_transfer.position + i) : Byte{0xFF};
    }
    answer[kStatusIndex] = kStatusAcknowledged;
    m_transfer.position += count;
    ++m_transfer.chunksDone;
    return answer;
}

FeatureReport SimulatedMouse::WriteDataLocked(const FeatureReport& report)
{
    if (m_transfer.kind != TransferKind::Write || m_transfer.position >= m_transfer.length
        || NakThisChunkLocked())
        return Echo(report, kRefusedStatus);
    const int count = std::min(kChunkDataSize, m_transfer.length - m_transfer.position);
    // Each chunk lands in the EEPROM at once, so a transfer abandoned midway leaves the bytes
    // already written. Data are taken from report[2] on.
    for (int i = 0; i < count; ++i)
        m_eeprom[m_transfer.address + m_transfer.position + i] = report[2 + i];
    m_transfer.position += count;
    ++m_transfer.chunksDone;
    if (m_transfer.position < m_transfer.length)
        return Echo(report, kStatusAcknowledged);

    // Only the chunk that completes the block counts a write, arms the corruption and saves the
    // file.
    ++m_completedWrites;
    const bool corruptNext = m_fault.corruptReadback == SimReadbackCorruption::Always
                             || (m_fault.corruptReadback == SimReadbackCorruption::Once && !m_corruptionUsed);
    if (corruptNext) {
        m_corruptionPending = true;
        m_corruptionUsed = true;
    }
    // A write the file did not take is not acknowledged, so the host hears of it.
    return Echo(report, SaveLocked() ? kStatusAcknowledged : kRefusedStatus);
}

quint16 SimulatedMouse::KeyStateLocked() const
{
    const qint64 now = m_clock.NowMs();
    quint16 bits = 0;
    // Takes the last step not in the future and stops at the first later one. With steps 0x5@0 and
    // 0@100, time 50 gives 5 and time 100 gives 0; before the first step the state is 0.
    for (const SimKeyStep& step : m_fault.keys) {
        if (step.atMs > now)
            break;
        bits = step.bits;
    }
    return bits;
}

// ---- plugging and inspection ------------------------------------------

bool SimulatedMouse::IsPlugged() const
{
    std::lock_guard lock(m_mutex);
    return m_plugged;
}

void SimulatedMouse::Unplug()
{
    std::lock_guard lock(m_mutex);
    m_plugged = false;
}

void SimulatedMouse::PlugIn()
{
    std::lock_guard lock(m_mutex);
    // Plugging in a mouse that is already plugged changes nothing, so the generation moves only on
    // a real return.
    if (m_plugged)
        return;
    m_plugged = true;
    ++m_plugGeneration;
    // A transfer or answer left from before the unplug is dropped, so the new handle never sees
    // it.
    m_transfer = {};
    m_hasAnswer = false;
}

int SimulatedMouse::PlugGeneration() const
{
    std::lock_guard lock(m_mutex);
    return m_plugGeneration;
}

ImageBuffer SimulatedMouse::Eeprom() const
{
    std::lock_guard lock(m_mutex);
    return m_eeprom;
}

void SimulatedMouse::SetEeprom(const ImageBuffer& eeprom)
{
    std::lock_guard lock(m_mutex);
    // Replaces the contents without saving them to the backing file.
    m_eeprom = eeprom;
}

SimFault SimulatedMouse::Fault() const
{
    std::lock_guard lock(m_mutex);
    return m_fault;
}

void SimulatedMouse::SetFault(const SimFault& fault)
{
    std::lock_guard lock(m_mutex);
    // Counters and corruption state are kept: a new fault does not reset received reports, a
    // pending corruption or a fired unplug.
    m_fault = fault;
}

int SimulatedMouse::CompletedWrites() const
{
    std::lock_guard lock(m_mutex);
    return m_completedWrites;
}

int SimulatedMouse::ReceivedReports() const
{
    std::lock_guard lock(m_mutex);
    return m_receivedReports;
}

}  // namespace orvex
