#pragma once
// The narrator's clips of a lesson step, played one after another on `dubleChannel`: each clip
// follows only when the one before ended by itself, so a stopped clip ends the chain.
#include <memory>
#include <string>
#include <vector>

#include "runtime/audio/audio.h"

namespace pebble {

class LessonNarration {
public:
    // audio: where the clips play.
    explicit LessonNarration(Audio& audio);
    ~LessonNarration();
    LessonNarration(const LessonNarration&) = delete;
    LessonNarration& operator=(const LessonNarration&) = delete;

    // Starts the chain from its first clip; a chain of ours still playing is cut short first.
    void play(std::vector<std::string> clips);
    // Stops our clip if one still plays (another's sound on the channel is left alone) and frees
    // the loaded clips. Nothing of the chain starts afterwards.
    void stop();
    bool playing() const;
    // Ends the chain without touching the channel: the clip that plays runs out, nothing follows.
    void forget();

    struct State;  // shared with the clips' completions, which outlive no chain

private:
    std::shared_ptr<State> state_;
};

}  // namespace pebble
