#pragma once
// What a scene hears back from the shell: the effect sounds and the narrator. The app's one is the
// shell's sounds (`ShellSounds`); a test hands the context one that writes down what it heard.
#include <string>

namespace pebble {

class Feedback {
public:
    static constexpr int sfxChannel = 3;    // effects
    static constexpr int dubleChannel = 4;  // the narrator

    virtual ~Feedback() = default;

    // An effect by its name ("sfx_nextPage"), on the effect channel unless another is given.
    virtual void playSfx(const std::string& name, int channel = sfxChannel) = 0;
    // Praise of a solved puzzle: one of the narrator's six praise clips.
    virtual void playTashvigh() = 0;
    // Warning after a wrong answer: one of the narrator's four warning clips.
    virtual void playTanbih() = 0;
    // The level's spoken question; not quiet, the replay click and its tag come first.
    virtual void replySound(const std::string& levelName, bool quiet) = 0;
};

// Before start-up has loaded the sounds: nothing plays and nothing is logged.
class SilentFeedback : public Feedback {
public:
    void playSfx(const std::string&, int) override {}
    void playTashvigh() override {}
    void playTanbih() override {}
    void replySound(const std::string&, bool) override {}
};

// The one feedback every scene and board holds for the whole run: it passes each call on to its
// sink, which start-up switches from silent to the shell's sounds, so that whatever was built
// before the switch (a level entered first by its name) is heard after it.
class SwitchedFeedback : public Feedback {
public:
    explicit SwitchedFeedback(Feedback& sink) : sink_(&sink) {}
    void switchTo(Feedback& sink) { sink_ = &sink; }

    void playSfx(const std::string& name, int channel) override { sink_->playSfx(name, channel); }
    void playTashvigh() override { sink_->playTashvigh(); }
    void playTanbih() override { sink_->playTanbih(); }
    void replySound(const std::string& levelName, bool quiet) override { sink_->replySound(levelName, quiet); }

private:
    Feedback* sink_;
};

}  // namespace pebble
