/*
 * Plays sounds as booked end times instead of output. Loading measures a file once and keeps the
 * result, starting a sound on a channel books the moment it will be over, and runDue passes the
 * ends that have come to finishPlaying. Start times come from the clock given to the constructor
 * while the caller hands runDue its time, so both must count the same milliseconds. nextDue tells
 * the caller when there will be something to run.
 */
#include "backend/headless/headless_audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <filesystem>
#include <system_error>

#include "runtime/core/trace.h"

namespace pebble {
namespace {

// Carries the measured length of one play; an empty length marks a sound that startOn will refuse.
class HeadlessSound : public Sound {
public:
    HeadlessSound(std::string path, bool stream, std::optional<double> ms)
        : Sound(std::move(path), stream, ms.has_value()), ms_(ms) {}
    std::optional<double> ms() const { return ms_; }

private:
    std::optional<double> ms_;
};

}  // namespace

// Measures files with the mixer opened on SDL's dummy device: the decoders are the ones the
// window uses, so a file is accepted or refused alike, and no sound device is needed.
class HeadlessAudio::Decoder {
public:
    Decoder() {
        if (!SDL_WasInit(SDL_INIT_AUDIO)) {
            // The override priority puts the dummy driver ahead of one named in the environment,
            // and the reset right after limits that choice to this one start. An audio subsystem
            // that is already running is used as it is.
            SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
            int rc = SDL_InitSubSystem(SDL_INIT_AUDIO);
            SDL_ResetHint(SDL_HINT_AUDIODRIVER);
            if (rc != 0) {
                consoleLine(std::string("audio: no decoder (") + SDL_GetError() + ")");
                return;
            }
            ownsSubsystem_ = true;
        }
        Mix_Init(MIX_INIT_OGG | MIX_INIT_MP3);
        if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
            consoleLine(std::string("audio: no decoder (") + Mix_GetError() + ")");
            return;
        }
        // Stays false after either early return, so measure then finds no length for any file and
        // the destructor skips closing the mixer.
        open_ = true;
    }
    ~Decoder() {
        if (open_) Mix_CloseAudio();
        if (ownsSubsystem_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    Decoder(const Decoder&) = delete;
    Decoder& operator=(const Decoder&) = delete;

    // Length of one play in ms; empty when the file does not decode (or is empty).
    std::optional<double> measure(const std::string& file) const {
        if (!open_) return std::nullopt;
        // Negative means not known yet: a file that does not load as music, or reports a duration
        // of zero or less, goes on to the second attempt.
        double ms = -1;
        if (Mix_Music* music = Mix_LoadMUS(file.c_str())) {
            double seconds = Mix_MusicDuration(music);
            Mix_FreeMusic(music);
            if (seconds > 0) ms = seconds * 1000.0;
        }
        if (ms < 0) {
            // Some decoders cannot tell a stream's length; decode it whole instead.
            if (Mix_Chunk* chunk = Mix_LoadWAV(file.c_str())) {
                int freq = 0, channels = 0;
                Uint16 format = 0;
                Mix_QuerySpec(&freq, &format, &channels);
                // The mixer converts a chunk to its own output format, so that format gives the
                // frame size. With 16-bit stereo a frame is 4 bytes, and 176400 bytes at 44100 Hz
                // make 44100 frames, or 1000 ms.
                double frameBytes = double(SDL_AUDIO_BITSIZE(format) / 8) * channels;
                if (freq > 0 && frameBytes > 0) ms = chunk->alen / frameBytes * 1000.0 / freq;
                Mix_FreeChunk(chunk);
            }
        }
        if (ms <= 0) return std::nullopt;
        return ms;
    }

private:
    bool ownsSubsystem_ = false;
    bool open_ = false;
};

HeadlessAudio::HeadlessAudio(Resolver resolve, Clock now)
    : resolve_(std::move(resolve)), now_(std::move(now)), decoder_(std::make_unique<Decoder>()) {}

HeadlessAudio::~HeadlessAudio() = default;

SoundPtr HeadlessAudio::loadSound(const std::string& resourcePath) {
    return load(resourcePath, false);
}

SoundPtr HeadlessAudio::loadStream(const std::string& resourcePath) {
    return load(resourcePath, true);
}

SoundPtr HeadlessAudio::load(const std::string& resourcePath, bool stream) {
    std::string file = resolve_ ? resolve_(resourcePath) : resourcePath;
    auto it = lengths_.find(file);
    // Failures are kept too: a file missing at its first load stays missing for this object,
    // though the console line below is repeated on each load.
    if (it == lengths_.end()) {
        Length length;
        std::error_code ec;
        length.found = !file.empty() && std::filesystem::is_regular_file(file, ec);
        if (length.found) length.ms = decoder_->measure(file);
        it = lengths_.emplace(file, length).first;
    }
    const Length& length = it->second;
    if (!length.found) {
        consoleLine("audio: sound not found: " + resourcePath);
    } else if (!length.ms) {
        consoleLine("audio: sound not decodable: " + resourcePath);
    }
    return std::make_shared<HeadlessSound>(resourcePath, stream, length.ms);
}

std::optional<double> HeadlessAudio::lengthMs(const Sound& sound) {
    auto* s = dynamic_cast<const HeadlessSound*>(&sound);
    return s ? s->ms() : std::nullopt;
}

bool HeadlessAudio::startOn(int channel, const Playing& playing) {
    auto ms = lengthMs(*playing.sound);
    if (!ms) return false;
    double start = now_ ? now_() : 0.0;
    if (playing.loops < 0) {
        ends_[channel].reset();  // plays until stopped
    } else {
        // With a start at 1000, a length of 500 ms and 2 repeats, the sound plays three times and
        // ends at 2500.
        ends_[channel] = End{playing.id, start + *ms * (playing.loops + 1)};
    }
    return true;
}

void HeadlessAudio::haltOn(int channel, const Playing&) { ends_[channel].reset(); }

std::optional<double> HeadlessAudio::nextDue() const {
    std::optional<double> due;
    for (const auto& e : ends_) {
        if (e && (!due || e->at < *due)) due = e->at;
    }
    return due;
}

void HeadlessAudio::runDue(double now) {
    // One end at a time, earliest first (on a tie the one started first); a completion may start
    // a new sound that is itself due by now.
    for (;;) {
        // Channels count from 1, so 0 can stand for "none found".
        int next = 0;
        for (int c = 1; c <= kChannelCount; ++c) {
            const auto& e = ends_[c];
            if (!e || e->at > now) continue;
            if (next == 0 || e->at < ends_[next]->at ||
                (e->at == ends_[next]->at && e->id < ends_[next]->id)) {
                next = c;
            }
        }
        if (next == 0) return;
        std::uint64_t id = ends_[next]->id;
        // Cleared before the completion runs, because that may start a sound on this same channel
        // and book a new end here, which a later reset would wipe out.
        ends_[next].reset();
        finishPlaying(next, id);
    }
}

bool HeadlessAudio::finishNow(int channel) {
    const Playing* p = playingOn(channel);
    if (!p) return false;
    ends_[channel].reset();
    finishPlaying(channel, p->id);
    return true;
}

}  // namespace pebble
