#include "table/sound/SoundCues.h"

#include "platform/HeldBackInput.h"
#include "platform/WavePlayer.h"

#include <QCoreApplication>
#include <QFile>
#include <QPointer>
#include <QString>
#include <QTimer>

#include <array>
#include <chrono>
#include <utility>

namespace {

struct Cue {
    std::string_view name;
    int wave;
};

// Several cues share a wave.
constexpr std::array<Cue, 17> kCues = {{
    {"WRONGCRD", 101},
    {"MUSTPLAY", 101},
    {"PLAYCARD", 102},
    {"PAYPOT", 103},
    {"OTH_PLAYERS", 104},
    {"OVERPOT", 105},
    {"USERWON", 106},
    {"OTHWON", 107},
    {"SOUNDON", 108},
    {"SOUNDOFF", 109},
    {"OVERPLAYER1", 110},
    {"ANIMALSON", 110},
    {"HIGHSCORE", 111},
    {"WANTMORE", 111},
    {"OVERPLAYER2", 112},
    {"OVERPLAYER3", 113},
    {"ANIMALSOFF", 113},
}};

// The cues come in bursts while the computer seats play; between bursts the open output device
// would keep the audio thread busy with silence, so it is closed after this long without a sound.
constexpr std::chrono::milliseconds kCloseDeviceAfter{10000};

std::function<void()>& Pump()
{
    static std::function<void()> pump;
    return pump;
}

WaveSource& Source()
{
    static WaveSource source;
    return source;
}

// Starts (or starts again) the single-shot wait after which the idle device is closed.
void CloseDeviceLater()
{
    QCoreApplication* app = QCoreApplication::instance();
    if (app == nullptr) {
        return; // without an event loop the device stays open until the program ends
    }
    static QPointer<QTimer> timer;
    if (timer.isNull()) {
        timer = new QTimer(app);
        timer->setSingleShot(true);
        timer->setInterval(kCloseDeviceAfter);
        QObject::connect(timer, &QTimer::timeout, [] { CloseWaveDevice(); });
    }
    timer->start();
}

} // namespace

int CueWaveNumber(std::string_view sCue)
{
    for (const Cue& cue : kCues) {
        if (cue.name == sCue) {
            return cue.wave;
        }
    }
    return 0;
}

void PlaySoundCue(bool gbSoundOn, const std::string& sCue)
{
    if (!gbSoundOn) {
        return;
    }
    const int nWave = CueWaveNumber(sCue);
    if (nWave == 0) {
        return;
    }
    const QByteArray abWave = Source() ? Source()(nWave) : LoadCueWave(nWave);
    PlayWaveData(abWave, SND_MEMORY);
}

bool PlayWaveData(const QByteArray& abWave, std::uint32_t lFlags)
{
    if (abWave.isEmpty()) {
        return false;
    }
    const bool played = sndPlaySoundA(reinterpret_cast<const std::uint8_t*>(abWave.constData()),
                                      static_cast<std::size_t>(abWave.size()), lFlags, Pump());
    if (Pump()) {
        LookAtHeldBackInput();
    }
    if (played) {
        CloseDeviceLater();
    }
    return played;
}

void StopSoundCue() { StopWaveSound(); }

void SetSoundPump(std::function<void()> pump) { Pump() = std::move(pump); }

QByteArray LoadCueWave(int nWave)
{
    QFile file(QStringLiteral(":/waves/%1.wav").arg(nWave));
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    return file.readAll();
}

void SetWaveSource(WaveSource source) { Source() = std::move(source); }
