/*
 * Plays a list of clips one after another on the narrator channel. play stops what is running and
 * starts playNext, and each clip's completion calls playNext again until the list is used up. The
 * state is shared, and completions hold it weakly, so one that arrives after the narration is gone
 * finds nothing to work on.
 */
#include "game/lessons/lesson_narration.h"

#include "game/shell/feedback.h"
#include "runtime/runtime.h"

namespace pebble {

struct LessonNarration::State {
    Audio& audio;
    std::vector<std::string> clips;
    std::size_t next = 0;
    SoundPtr current;
    bool playing = false;
    unsigned generation = 0;  // each play or stop starts a new one; late completions of older ones are ignored
};

namespace {

void playNext(const std::shared_ptr<LessonNarration::State>& st);

}  // namespace

LessonNarration::LessonNarration(Audio& audio) : state_(std::make_shared<State>(State{audio})) {}

LessonNarration::~LessonNarration() { forget(); }

// Ends the chain but leaves the current clip sounding, unlike stop, which also silences the
// channel.
void LessonNarration::forget() {
    ++state_->generation;
    state_->clips.clear();
    state_->playing = false;
}

bool LessonNarration::playing() const { return state_->playing; }

void LessonNarration::stop() {
    State& st = *state_;
    // Raised before the channel is stopped, so a completion caused by that stop is already out of
    // date and cannot start another clip.
    ++st.generation;
    st.clips.clear();
    st.next = 0;
    if (st.playing) {
        st.playing = false;
        st.audio.stop(Feedback::narratorChannel);
    }
    st.playing = false;
    st.current.reset();
}

void LessonNarration::play(std::vector<std::string> clips) {
    stop();
    state_->clips = std::move(clips);
    playNext(state_);
}

namespace {

void playNext(const std::shared_ptr<LessonNarration::State>& st) {
    Audio& audio = st->audio;
    // A clip that cannot play is stepped over rather than leaving the chain hanging.
    while (st->next < st->clips.size()) {
        // next moves on before the clip is tried. If the second of three clips cannot play, the
        // loop goes straight to the third.
        st->current = audio.loadSound(st->clips[st->next++]);
        const unsigned gen = st->generation;
        std::weak_ptr<LessonNarration::State> weak = st;
        PlayOptions opt;
        opt.channel = Feedback::narratorChannel;
        opt.onComplete = [weak, gen](bool completed) {
            auto s = weak.lock();
            if (!s || s->generation != gen) return;
            s->playing = false;
            if (completed) {
                playNext(s);
            } else {
                // A clip that was cut off ends the whole chain; the remaining clips are dropped.
                s->clips.clear();
                s->current.reset();
            }
        };
        // Set before play, so that a completion arriving during the call is not overwritten
        // afterwards. A result of 0 means the clip did not start.
        st->playing = true;
        if (audio.play(st->current, opt) != 0) return;
        st->playing = false;
    }
    st->current.reset();
}

}  // namespace

}  // namespace pebble
