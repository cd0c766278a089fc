/*
 * Drives one simulated indicator over a pseudo-terminal. Bytes from the master side collect in
 * m_received, and Answer replies to the polled models. The periodic Tick streams the continuous
 * models. Execute turns operator commands into state changes (target and ramp, load, silence,
 * channels, queued Flintec samples) or into immediate output. All output goes through Send, which
 * writes at once or queues pieces drained by a 20 ms timer. Delayed scenario steps go through
 * After and are dropped once m_generation moves on, so a newer static or vehicle command cancels
 * pending ones.
 */
#include "SimIndicator.h"

#include <QTextStream>

#include <cmath>

namespace {
constexpr int kFlintecSampleMs = 10;
constexpr int kPieceGapMs = 20;
constexpr int kAxleGapMs = 700;

// The number of decimals the operator typed ("1234.5" has one).
int DecimalsOf(const QString& text)
{
    const qsizetype mark = text.indexOf(QLatin1Char('.'));
    // The count is capped at three: "1234.5" gives 1, "2." gives 0 and "0.12345" gives 3.
    return mark < 0 ? 0 : int(qMin<qsizetype>(text.size() - mark - 1, 3));
}

// These models only send when asked. The others stream from Tick, except the 3590E, which only
// sends axle records.
bool IsPolled(int model)
{
    return model == SimModel::RhewaEPD1 || model == SimModel::DiniDFWKR || model == SimModel::TScaleBWSM ||
           model == SimModel::Flintec;
}
} // namespace

TSimIndicator::TSimIndicator(const TSimOptions& options) : m_options(options)
{
    // There are four default channels (weight 0, normal, stable) until a channels, static or
    // vehicle command replaces them.
    m_channels = QList<TSimChannel>(4);
    m_clock.start();
    connect(&m_tick, &QTimer::timeout, this, &TSimIndicator::Tick);
    m_pieceTimer.setInterval(kPieceGapMs);
    connect(&m_pieceTimer, &QTimer::timeout, this, &TSimIndicator::SendNextPiece);
}

TSimIndicator::~TSimIndicator()
{
    // Also between a hang-up and the new device: the link still names the old one then. A link
    // that another simulator took over in the meantime stays.
    if (!m_pty.DevicePath().isEmpty())
        RemoveSymlink(m_pty.DevicePath(), m_options.LinkPath);
}

bool TSimIndicator::Start(QString& error)
{
    if (!OpenPty(error))
        return false;
    // The tick runs even while a hangup has the pty closed; Tick checks IsOpen for that case.
    m_tick.start(m_options.PeriodMs);
    return true;
}

bool TSimIndicator::OpenPty(QString& error)
{
    // The notifier is created only after both the pty and its symlink exist. ClosePty resets it,
    // so a reopen after a hangup gets a fresh one for the new master fd.
    if (!m_pty.Open(error) || !PublishSymlink(m_pty.DevicePath(), m_options.LinkPath, error))
        return false;
    m_readNotifier = std::make_unique<QSocketNotifier>(m_pty.MasterFd(), QSocketNotifier::Read);
    connect(m_readNotifier.get(), &QSocketNotifier::activated, this, &TSimIndicator::MasterReadable);
    // The "ready" line tells a caller the link now points at the device, and it is printed again
    // after each hangup.
    QTextStream(stdout) << "ready " << m_options.LinkPath << " -> " << m_pty.DevicePath() << Qt::endl;
    return true;
}

void TSimIndicator::ClosePty()
{
    // The notifier goes before the fd it watches is closed. Queued pieces and half-read requests
    // are dropped, and a Flintec stream has to be requested again.
    m_readNotifier.reset();
    m_pty.Close();
    m_pieces.clear();
    m_received.clear();
    m_streaming = false;
}

void TSimIndicator::MasterReadable()
{
    m_received += m_pty.Read();
    // When a flood holds no complete request, only its last 64 bytes are kept. That is still
    // enough to join a request split across reads, because the longest request is 6 bytes.
    if (m_received.size() > 4096)
        m_received = m_received.right(64);
    Answer();
}

// Requests of the polled models; each complete request gets one answer.
void TSimIndicator::Answer()
{
    const int model = m_options.Model;
    const QByteArray request = model == SimModel::RhewaEPD1    ? "<GB1>"
                               : model == SimModel::DiniDFWKR  ? "REXT\r\n"
                               : model == SimModel::TScaleBWSM ? "R"
                               : model == SimModel::Flintec    ? "SG\r"
                                                               : QByteArray();
    if (request.isEmpty()) {
        // Models without a request format ignore whatever they receive.
        m_received.clear();
        return;
    }
    // Each match consumes everything up to and including the request, so two requests in one read
    // get two answers. While silent, requests are still consumed, so resume does not answer them
    // late.
    for (qsizetype at = m_received.indexOf(request); at >= 0; at = m_received.indexOf(request)) {
        m_received.remove(0, at + request.size());
        if (m_silent)
            continue;
        // A Flintec request only switches the stream on; Tick sends the samples.
        if (model == SimModel::Flintec)
            m_streaming = true;
        else if (model == SimModel::DiniDFWKR)
            Send(SimFrames::ChannelFrame(m_channels, m_decimals));
        else
            Send(SimFrames::StaticFrame(model, CurrentWeight(), m_decimals, !Ramping(), m_load));
    }
}

void TSimIndicator::Tick()
{
    if (!m_pty.IsOpen() || m_silent)
        return;
    const int model = m_options.Model;
    if (model == SimModel::Flintec) {
        if (!m_streaming)
            return;
        // One sample every 10 ms, sent in one piece per period.
        QByteArray piece;
        // PeriodMs 100 packs 10 samples into one write. Below 10 ms, one sample is still sent.
        for (int i = 0; i < qMax(1, m_options.PeriodMs / kFlintecSampleMs); ++i) {
            double value = CurrentWeight();
            // Scripted samples come first; once the queue is empty, the current weight is
            // repeated.
            if (!m_samples.empty()) {
                value = m_samples.front();
                m_samples.pop_front();
            }
            piece += SimFrames::FlintecSample(value);
        }
        Send(piece);
        return;
    }
    // Polled models answer in Answer, and the 3590E only sends axle records.
    if (IsPolled(model) || model == SimModel::Dini3590E)
        return;
    Send(SimFrames::StaticFrame(model, CurrentWeight(), m_decimals, !Ramping(), m_load));
}

void TSimIndicator::Send(const QByteArray& bytes)
{
    if (m_options.SplitBytes <= 0) {
        m_pty.Write(bytes);
        return;
    }
    for (qsizetype at = 0; at < bytes.size(); at += m_options.SplitBytes)
        m_pieces.push_back(bytes.mid(at, m_options.SplitBytes));
    // The first piece goes out at once, then the timer sends one piece every 20 ms and stops when
    // the queue is empty. Later frames only join the queue, so order is kept. A 10-byte frame with
    // split 4 leaves in pieces of 4, 4 and 2 at 0, 20 and 40 ms.
    if (!m_pieceTimer.isActive()) {
        SendNextPiece();
        m_pieceTimer.start();
    }
}

void TSimIndicator::SendNextPiece()
{
    if (m_pieces.empty()) {
        m_pieceTimer.stop();
        return;
    }
    m_pty.Write(m_pieces.front());
    m_pieces.pop_front();
}

double TSimIndicator::CurrentWeight()
{
    if (!Ramping())
        return m_target;
    // The weight is interpolated linearly and rounded to the current decimals. From 0 to 1000 over
    // 1500 ms with 1 decimal, 300 ms in gives 200.0.
    const double part = double(m_clock.elapsed() - m_rampStart) / m_rampMs;
    const double scale = std::pow(10.0, m_decimals);
    return std::round((m_from + (m_target - m_from) * part) * scale) / scale;
}

bool TSimIndicator::Ramping()
{
    // A ramp of 0 ms never ramps, and a ramp ends once elapsed time reaches m_rampMs.
    return m_rampMs > 0 && m_clock.elapsed() - m_rampStart < m_rampMs;
}

void TSimIndicator::SetTarget(double weight, int rampMs)
{
    // Starting from the current, possibly mid-ramp weight keeps the value continuous when a new
    // target interrupts a ramp. A new target also clears overload and underload.
    m_from = CurrentWeight();
    m_target = weight;
    m_rampStart = m_clock.elapsed();
    m_rampMs = qMax(0, rampMs);
    m_load = TSimLoad::Normal;
}

void TSimIndicator::After(int ms, std::function<void()> action)
{
    const quint64 generation = m_generation;
    // The generation is captured now and compared when the timer fires. Using this as the context
    // also drops the callback if the indicator is destroyed first.
    QTimer::singleShot(ms, this, [this, generation, action = std::move(action)] {
        if (generation == m_generation)
            action();
    });
}

// A vehicle rolls over the platform axle by axle.
void TSimIndicator::StartVehicle(const QList<double>& axles)
{
    ++m_generation;
    switch (m_options.Model) {
    case SimModel::Dini3590E:
        // The record for axle i goes out after (i+1)*700 ms, numbered from 1.
        for (int i = 0; i < axles.size(); ++i)
            After(kAxleGapMs * (i + 1), [this, i, w = axles[i]] {
                if (!m_silent)
                    Send(SimFrames::AxleRecord(i + 1, w, m_decimals));
            });
        return;
    case SimModel::Flintec:
        // Each axle: up, a plateau, down, and a gap with an empty platform.
        for (const double w : axles) {
            for (int i = 1; i <= 10; ++i)
                m_samples.push_back(w * i / 10);
            for (int i = 0; i < 20; ++i)
                m_samples.push_back(w + ((i % 3) - 1) * w / 200);
            for (int i = 9; i >= 0; --i)
                m_samples.push_back(w * i / 10);
            m_samples.insert(m_samples.end(), 15, 0.0);
        }
        return;
    case SimModel::DiniDFWKR:
        // One stable channel per axle replaces all channels at once.
        m_channels.clear();
        for (const double w : axles)
            m_channels.append({w, TSimLoad::Normal, true});
        return;
    default: {
        double total = 0;
        for (int i = 0; i < axles.size(); ++i) {
            total += axles[i];
            // The platform total builds up axle by axle with 300 ms ramps, then empties in 500 ms.
            // Axles 3000 and 5000 give 3000 at 0 ms, 8000 at 700 ms and 0 at 3400 ms.
            After(kAxleGapMs * i, [this, total] { SetTarget(total, 300); });
        }
        After(kAxleGapMs * int(axles.size()) + 2000, [this] { SetTarget(0, 500); });
        return;
    }
    }
}

bool TSimIndicator::Execute(const QString& line, QString& message)
{
    // Whitespace is collapsed and the command word is case-insensitive, so a trailing "\r" or a
    // blank line does no harm.
    const QStringList words = line.simplified().split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (words.isEmpty())
        return true;
    const QString command = words.first().toLower();
    const QStringList args = words.mid(1);
    bool ok = true;
    if (command == QLatin1String("static") && !args.isEmpty()) {
        const double weight = args[0].toDouble(&ok);
        const int ramp = args.size() > 1 ? args[1].toInt(&ok) : 1500;
        if (!ok)
            return message = QStringLiteral("static WEIGHT [RAMP_MS]"), false;
        ++m_generation;
        // static sets the decimals exactly from the typed weight, while the other commands can
        // only raise them.
        m_decimals = DecimalsOf(args[0]);
        SetTarget(weight, ramp);
        if (m_options.Model == SimModel::DiniDFWKR)
            m_channels = {{weight, TSimLoad::Normal, true}};
    } else if (command == QLatin1String("vehicle") && !args.isEmpty()) {
        QList<double> axles;
        for (const QString& a : args) {
            axles.append(a.toDouble(&ok));
            if (!ok)
                return message = QStringLiteral("vehicle AXLE [AXLE...]"), false;
            m_decimals = qMax(m_decimals, DecimalsOf(a));
        }
        StartVehicle(axles);
    } else if ((command == QLatin1String("records") || command == QLatin1String("samples")) &&
               !args.isEmpty()) {
        QList<double> values;
        for (const QString& a : args) {
            values.append(a.toDouble(&ok));
            if (!ok)
                return message = command + QStringLiteral(" VALUE [VALUE...]"), false;
            m_decimals = qMax(m_decimals, DecimalsOf(a));
        }
        if (command == QLatin1String("records")) {
            // 3590E: the records of all axles written at once, as one piece on the line.
            if (m_options.Model != SimModel::Dini3590E)
                return message = QStringLiteral("records: only the 3590E sends axle records"), false;
            QByteArray piece;
            for (int i = 0; i < values.size(); ++i)
                piece += SimFrames::AxleRecord(i + 1, values[i], m_decimals);
            // All records go through one Send, so without split they reach the line in a single
            // write.
            Send(piece);
        } else {
            // Flintec: exactly these samples next, one every 10 ms.
            if (m_options.Model != SimModel::Flintec)
                return message = QStringLiteral("samples: only the Flintec streams samples"), false;
            // These samples follow any still queued and are only sent once the stream has been
            // requested.
            m_samples.insert(m_samples.end(), values.begin(), values.end());
        }
    } else if (command == QLatin1String("channels") && !args.isEmpty()) {
        // Each word: a weight, "US:weight" for an unstable one, or OL / UL.
        QList<TSimChannel> channels;
        for (const QString& a : args) {
            TSimChannel channel;
            QString value = a;
            if (a.compare(QLatin1String("OL"), Qt::CaseInsensitive) == 0) {
                // For OL and UL the weight stays 0 and ok keeps its earlier value.
                channel.Load = TSimLoad::Overload;
            } else if (a.compare(QLatin1String("UL"), Qt::CaseInsensitive) == 0) {
                channel.Load = TSimLoad::Underload;
            } else {
                if (value.startsWith(QLatin1String("US:"), Qt::CaseInsensitive)) {
                    channel.Stable = false;
                    value = value.mid(3);
                }
                channel.Weight = value.toDouble(&ok);
                m_decimals = qMax(m_decimals, DecimalsOf(value));
            }
            if (!ok)
                return message = QStringLiteral("channels VALUE|US:VALUE|OL|UL ..."), false;
            channels.append(channel);
        }
        // The channels are replaced only when every word parsed.
        m_channels = channels;
    } else if (command == QLatin1String("overload")) {
        // The load state lasts until the next SetTarget, whether from static or from a vehicle
        // step.
        m_load = TSimLoad::Overload;
    } else if (command == QLatin1String("underload")) {
        m_load = TSimLoad::Underload;
    } else if (command == QLatin1String("silence")) {
        // Silence stops answers, Tick output and scheduled axle records. Commands that call Send
        // directly, such as records and garbage, still write.
        m_silent = true;
    } else if (command == QLatin1String("resume")) {
        m_silent = false;
    } else if (command == QLatin1String("garbage")) {
        const int count = args.isEmpty() ? 40 : args[0].toInt(&ok);
        if (!ok || count < 0)
            return message = QStringLiteral("garbage [BYTES]"), false;
        QByteArray bytes(count, '\0');
        // The generator has a fixed seed, so a given sequence of garbage commands yields the same
        // bytes on every run.
        for (auto& b : bytes)
            b = char(m_random());
        Send(bytes);
    } else if (command == QLatin1String("split")) {
        const int bytes = args.isEmpty() ? 0 : args[0].toInt(&ok);
        if (!ok || bytes < 0)
            return message = QStringLiteral("split BYTES (0: whole frames)"), false;
        // The new size applies to later Sends; pieces already queued keep their size.
        m_options.SplitBytes = bytes;
    } else if (command == QLatin1String("hangup")) {
        const int ms = args.isEmpty() ? 1000 : args[0].toInt(&ok);
        if (!ok || ms < 0)
            return message = QStringLiteral("hangup [MS_UNTIL_NEW_PTY]"), false;
        ClosePty();
        QTextStream(stdout) << "hangup" << Qt::endl;
        // A failed reopen is only reported and leaves the pty closed.
        QTimer::singleShot(ms, this, [this] {
            QString error;
            if (!OpenPty(error))
                QTextStream(stderr) << error << Qt::endl;
        });
    } else if (command == QLatin1String("quit")) {
        Q_EMIT QuitRequested();
    } else {
        message = QStringLiteral("unknown command: %1").arg(line.trimmed());
        return false;
    }
    return true;
}
