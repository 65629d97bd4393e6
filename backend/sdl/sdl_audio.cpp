/*
 * Plays sounds through SDL_mixer, or hands over to the silent HeadlessAudio when no device can be
 * opened. Short sounds are chunks on mixer channels, while streams share the mixer's single music
 * slot. When one ends, a mixer callback only queues its channel and play id under the lock; runDue
 * later takes the queue and reports the ends from the caller's side. Chunk fades are also stepped
 * in runDue, and nextDue says when that is needed. A play id of 0 means that nothing is playing,
 * so a callback finding it reports nothing.
 */
#include "backend/sdl/sdl_audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <filesystem>
#include <functional>
#include <system_error>

#include "backend/headless/headless_audio.h"
#include "runtime/core/trace.h"

namespace pebble {

// The open mixer. Every loaded sound keeps it alive, so nothing is freed after the device closed.
class SdlAudio::MixerDevice {
public:
    // Opens in steps and records each one, so a failure halfway drops the object and its
    // destructor undoes just what was done. On failure the result is null and the error text is
    // set.
    static std::shared_ptr<MixerDevice> open(std::string& error) {
        auto s = std::shared_ptr<MixerDevice>(new MixerDevice());
        if (!SDL_WasInit(SDL_INIT_AUDIO)) {
            if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
                error = SDL_GetError();
                return nullptr;
            }
            s->ownsSubsystem_ = true;
        }
        Mix_Init(MIX_INIT_OGG | MIX_INIT_MP3);
        if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
            error = Mix_GetError();
            return nullptr;
        }
        s->open_ = true;
        Mix_AllocateChannels(kChannelCount + 1);  // mixer channel n is our channel n
        return s;
    }
    ~MixerDevice() {
        if (open_) Mix_CloseAudio();
        if (ownsSubsystem_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

private:
    MixerDevice() = default;
    bool ownsSubsystem_ = false;
    bool open_ = false;
};

namespace {

using ChunkLoader = std::function<std::shared_ptr<Mix_Chunk>()>;

// One loaded sound: a chunk, a loader that will make the chunk, or music. With none of the three
// it is a handle that startOn refuses to play.
class SdlSound : public Sound {
public:
    // A sound that is there but not decoded yet plays once its loader has decoded it, on its
    // first play: start-up loads every clip, and decoding them all would hold up the first frame.
    SdlSound(std::string path, bool stream, std::shared_ptr<SdlAudio::MixerDevice> device,
             std::shared_ptr<Mix_Chunk> chunk, ChunkLoader loader, Mix_Music* music)
        : Sound(std::move(path), stream, chunk || loader || music),
          device_(std::move(device)),
          chunk_(std::move(chunk)),
          loader_(std::move(loader)),
          music_(music) {}
    ~SdlSound() override {
        // Runs before the members are destroyed, so device_ still keeps the mixer open while the
        // music is freed.
        if (music_) Mix_FreeMusic(music_);
    }
    Mix_Chunk* chunk() const {
        if (!chunk_ && loader_) {
            chunk_ = loader_();
            // Dropped after one try, whether it worked or not: a file that fails to decode is not
            // tried again by this sound, and its captured references are released.
            loader_ = nullptr;
        }
        return chunk_.get();
    }
    Mix_Music* music() const { return music_; }

private:
    std::shared_ptr<SdlAudio::MixerDevice> device_;  // first in, last out
    mutable std::shared_ptr<Mix_Chunk> chunk_;
    mutable ChunkLoader loader_;
    Mix_Music* music_;
};

// Time between two volume steps of a chunk's fade; a 100 ms fade takes about five.
constexpr double kFadeStepMs = 20;

// Maps 0 to 1 onto the mixer's 0 to 128, so 0.2 becomes 26.
int mixerVolume(double v) { return static_cast<int>(std::lround(v * MIX_MAX_VOLUME)); }

bool fileExists(const std::string& file) {
    std::error_code ec;
    return !file.empty() && std::filesystem::is_regular_file(file, ec);
}

}  // namespace

std::atomic<SdlAudio*> SdlAudio::active_{nullptr};

namespace {
// Whether this machine can have a sound device at all: a sound card, or a sound server to talk to.
// Asking SDL to try every audio driver on a machine with neither takes a tenth of a second.
bool soundPossible() {
    // A variable that is set counts as a yes whatever its value; SDL then decides whether it
    // works.
    if (SDL_getenv("SDL_AUDIODRIVER") || SDL_getenv("PULSE_SERVER") || SDL_getenv("AUDIODEV")) return true;
    std::error_code ec;
    if (std::filesystem::exists("/dev/snd", ec)) return true;
    if (const char* run = SDL_getenv("XDG_RUNTIME_DIR")) {
        for (const char* socket : {"/pulse/native", "/pipewire-0"}) {
            if (std::filesystem::exists(std::string(run) + socket, ec)) return true;
        }
    }
    return false;
}
}  // namespace

std::unique_ptr<Audio> SdlAudio::open(Resolver resolve, Clock now) {
    // This text stands when active_ is already set. Only one instance can use the mixer at a time,
    // because its callbacks are global and find their object through active_.
    std::string error = "another one is open";
    std::shared_ptr<MixerDevice> device;
    if (!soundPossible()) {
        error = "no sound card and no sound server";
    } else if (!active_.load()) {
        device = MixerDevice::open(error);
    }
    if (!device) {
        consoleLine("audio: no sound device (" + error + "), playing silently");
        return std::make_unique<HeadlessAudio>(std::move(resolve), std::move(now));
    }
    return std::unique_ptr<Audio>(new SdlAudio(std::move(resolve), std::move(now), std::move(device)));
}

SdlAudio::SdlAudio(Resolver resolve, Clock now, std::shared_ptr<MixerDevice> device)
    : resolve_(std::move(resolve)), now_(std::move(now)), device_(std::move(device)) {
    // Set before the callbacks are installed, since they look the object up here.
    active_.store(this);
    Mix_ChannelFinished(&SdlAudio::channelDone);
    Mix_HookMusicFinished(&SdlAudio::musicDone);
    for (int c = 1; c <= kChannelCount; ++c) Mix_Volume(c, MIX_MAX_VOLUME);
}

SdlAudio::~SdlAudio() {
    // Silence without completions: the game is going away.
    Mix_ChannelFinished(nullptr);
    Mix_HookMusicFinished(nullptr);
    active_.store(nullptr);
    // Stopped explicitly because loaded sounds may still hold the device, in which case releasing
    // ours does not close the mixer.
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
}

std::string SdlAudio::fileFor(const std::string& resourcePath) const {
    return resolve_ ? resolve_(resourcePath) : resourcePath;
}

SoundPtr SdlAudio::loadSound(const std::string& resourcePath) {
    std::string file = fileFor(resourcePath);
    std::shared_ptr<Mix_Chunk> chunk;
    // The cache holds weak references: sounds of the same file share one chunk, which is freed
    // when the last holder lets go.
    if (auto it = chunks_->find(file); it != chunks_->end()) chunk = it->second.lock();
    ChunkLoader loader;
    if (!chunk) {
        if (!fileExists(file)) {
            consoleLine("audio: sound not found: " + resourcePath);
        } else {
            auto device = device_;
            // Held weakly because a sound may outlive this object. Its loader then still decodes,
            // but no longer shares the result.
            std::weak_ptr<std::unordered_map<std::string, std::weak_ptr<Mix_Chunk>>> cache = chunks_;
            loader = [device, cache, file, resourcePath]() -> std::shared_ptr<Mix_Chunk> {
                auto shared = cache.lock();
                // Looks again at decoding time: two sounds loaded before either was played both
                // have a loader, and the second one should reuse the first one's chunk.
                if (shared) {
                    if (auto it = shared->find(file); it != shared->end())
                        if (auto c = it->second.lock()) return c;
                }
                Mix_Chunk* raw = Mix_LoadWAV(file.c_str());
                if (!raw || raw->alen == 0) {
                    if (raw) Mix_FreeChunk(raw);
                    consoleLine("audio: sound not decodable: " + resourcePath);
                    return nullptr;
                }
                // The deleter holds the device, so the mixer is still open when the chunk is
                // freed, whichever owner goes last.
                auto c = std::shared_ptr<Mix_Chunk>(raw, [device](Mix_Chunk* p) { Mix_FreeChunk(p); });
                if (shared) (*shared)[file] = c;
                return c;
            };
        }
    }
    return std::make_shared<SdlSound>(resourcePath, false, device_, chunk, std::move(loader), nullptr);
}

// Opens the music at once instead of on first play. A duration of exactly 0 counts as not
// decodable, while a negative one, meaning unknown, is accepted.
SoundPtr SdlAudio::loadStream(const std::string& resourcePath) {
    std::string file = fileFor(resourcePath);
    Mix_Music* music = nullptr;
    if (!fileExists(file)) {
        consoleLine("audio: sound not found: " + resourcePath);
    } else if (music = Mix_LoadMUS(file.c_str()); !music || Mix_MusicDuration(music) == 0) {
        if (music) Mix_FreeMusic(music);
        music = nullptr;
        consoleLine("audio: sound not decodable: " + resourcePath);
    }
    return std::make_shared<SdlSound>(resourcePath, true, device_, nullptr, nullptr, music);
}

bool SdlAudio::startOn(int channel, const Playing& playing) {
    auto* s = dynamic_cast<const SdlSound*>(playing.sound.get());
    if (!s) return false;
    int v = mixerVolume(volume(channel));
    if (Mix_Music* music = s->music()) {
        // The mixer counts plays, where we count repeats; both take -1 as without end.
        int plays = playing.loops < 0 || playing.loops >= INT_MAX - 1 ? -1 : playing.loops + 1;
        Mix_VolumeMusic(v);
        {
            // The id is stored before the music starts, because a very short stream could end on
            // the mixer's thread before the play call returns. A failed start takes it back.
            std::lock_guard lock(mutex_);
            musicId_ = playing.id;
            musicChannel_ = channel;
        }
        int rc = playing.fadeInMs > 0 ? Mix_FadeInMusic(music, plays, playing.fadeInMs)
                                      : Mix_PlayMusic(music, plays);
        if (rc != 0) {
            std::lock_guard lock(mutex_);
            musicId_ = 0;
            return false;
        }
        return true;
    }
    double now = now_ ? now_() : 0.0;
    if (playing.fadeInMs > 0) {
        // The fade begins silent and is due for its first step 20 ms later. It keeps the play id
        // so that stepFades can tell when the channel has moved on to another sound.
        fades_[channel] = Fade{playing.id, now, double(playing.fadeInMs), now + kFadeStepMs};
        v = 0;
    }
    Mix_Volume(channel, v);
    {
        // Stored before playing for the same reason as the music id; the lock is released again
        // before the mixer is called.
        std::lock_guard lock(mutex_);
        chunkIds_[channel] = playing.id;
    }
    // The first play of a sound decodes it here. The repeat count then goes to the mixer
    // unchanged, since for chunks it also counts repeats and takes -1 as endless.
    Mix_Chunk* chunk = s->chunk();
    if (!chunk || Mix_PlayChannel(channel, chunk, playing.loops) < 0) {
        std::lock_guard lock(mutex_);
        chunkIds_[channel] = 0;
        fades_[channel].reset();
        return false;
    }
    return true;
}

void SdlAudio::haltOn(int channel, const Playing& playing) {
    // Forget the play first, so the mixer's report of this halt is not taken for a natural end.
    // Our lock is never held while calling the mixer: its thread takes them the other way round.
    if (playing.sound->isStream()) {
        {
            std::lock_guard lock(mutex_);
            musicId_ = 0;
        }
        Mix_HaltMusic();
    } else {
        {
            std::lock_guard lock(mutex_);
            chunkIds_[channel] = 0;
        }
        fades_[channel].reset();
        Mix_HaltChannel(channel);
    }
}

void SdlAudio::applyVolume(int channel, double volume) {
    const Playing* p = playingOn(channel);
    if (p && p->sound->isStream()) Mix_VolumeMusic(mixerVolume(volume));  // its fade follows this
    // Multiplied by the fade's progress so that a volume set midway does not jump: 0.5 halfway
    // through a fade gives 0.25, or 32 of 128.
    Mix_Volume(channel, mixerVolume(volume * fadeLevel(channel, now_ ? now_() : 0.0)));
}

double SdlAudio::fadeLevel(int channel, double now) const {
    const auto& f = fades_[channel];
    if (!f) return 1.0;
    // Never divides by zero, as startOn creates a fade only for a length above 0. The clamp keeps
    // a late step at full volume.
    return std::clamp((now - f->start) / f->ms, 0.0, 1.0);
}

void SdlAudio::stepFades(double now) {
    for (int c = 1; c <= kChannelCount; ++c) {
        auto& f = fades_[c];
        if (!f || f->next > now) continue;
        const Playing* p = playingOn(c);
        // The channel is empty or plays something else, so this fade must not touch its volume.
        if (!p || p->id != f->id) {
            f.reset();
            continue;
        }
        double level = fadeLevel(c, now);
        Mix_Volume(c, mixerVolume(volume(c) * level));
        if (level >= 1.0) {
            f.reset();
        } else {
            // Counted from now rather than from the missed time, so a late call makes one step and
            // not a burst of them.
            f->next = now + kFadeStepMs;
        }
    }
}

// A sound's end comes on the mixer's thread; the window's loop may be asleep on a still screen, so
// it is woken to deliver the end at once.
static void wakeLoop() {
    // Without the event subsystem there is no queue to push to, and the end waits in finished_ for
    // the next runDue.
    if (SDL_WasInit(SDL_INIT_EVENTS) == 0) return;
    SDL_Event e{};
    // The event carries no data; it just ends the wait, and the ends themselves are in finished_.
    e.type = SDL_USEREVENT;
    SDL_PushEvent(&e);
}

// Called by the mixer, which must not be called back from here, so this only queues the end.
// Clearing the id keeps one play from being reported twice.
void SdlAudio::channelDone(int mixerChannel) {
    SdlAudio* self = active_.load();
    if (!self || mixerChannel < 1 || mixerChannel > kChannelCount) return;
    std::lock_guard lock(self->mutex_);
    if (std::uint64_t id = self->chunkIds_[mixerChannel]) {
        self->finished_.emplace_back(mixerChannel, id);
        self->chunkIds_[mixerChannel] = 0;
        wakeLoop();
    }
}

void SdlAudio::musicDone() {
    SdlAudio* self = active_.load();
    if (!self) return;
    std::lock_guard lock(self->mutex_);
    if (self->musicId_) {
        self->finished_.emplace_back(self->musicChannel_, self->musicId_);
        self->musicId_ = 0;
        wakeLoop();
    }
}

std::optional<double> SdlAudio::nextDue() const {
    std::optional<double> due;
    for (const auto& f : fades_) {
        if (f && (!due || f->next < *due)) due = f->next;
    }
    std::lock_guard lock(mutex_);
    // An end that is waiting is due at once, ahead of any fade step.
    if (!finished_.empty()) return now_ ? now_() : 0.0;
    return due;
}

void SdlAudio::runDue(double now) {
    std::vector<std::pair<int, std::uint64_t>> ended;
    {
        // The queue is emptied under the lock but delivered outside it, because a completion may
        // start a new sound and startOn takes the same lock. Ends that arrive meanwhile wait for
        // the next call.
        std::lock_guard lock(mutex_);
        ended.swap(finished_);
    }
    for (auto [channel, id] : ended) finishPlaying(channel, id);
    stepFades(now);
}

}  // namespace pebble
