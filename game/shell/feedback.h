#pragma once
// What a scene hears back from the shell: the effect sounds and the narrator. The app's one is the
// shell's sounds (`ShellSounds`); a test hands the context one that writes down what it heard.
#include <string>

namespace pebble {

class Feedback {
public:
    static constexpr int sfxChannel = 3;       // effects
    static constexpr int narratorChannel = 4;  // the narrator (the dubbing's channel, `dubleChannel`)

    virtual ~Feedback() = default;

    // An effect by its name ("sfx_nextPage"), on the effect channel unless another is given.
    virtual void playSfx(const std::string& name, int channel = sfxChannel) = 0;
    // Praise of a solved puzzle: one of the narrator's six praise clips (`playTashvigh`).
    virtual void playPraise() = 0;
    // Warning after a wrong answer: one of the narrator's four warning clips (`playTanbih`).
    virtual void playWarning() = 0;
    // The level's spoken question (`replySound`); not quiet, the replay click and its tag come
    // first.
    virtual void playQuestion(const std::string& levelName, bool quiet) = 0;
};

// Before start-up has loaded the sounds: nothing plays and nothing is logged.
class SilentFeedback : public Feedback {
public:
    void playSfx(const std::string&, int) override {}
    void playPraise() override {}
    void playWarning() override {}
    void playQuestion(const std::string&, bool) override {}
};

// The one feedback every scene and board holds for the whole run: it passes each call on to its
// sink, which start-up switches from silent to the shell's sounds, so that whatever was built
// before the switch (a level entered first by its name) is heard after it.
class SwitchedFeedback : public Feedback {
public:
    explicit SwitchedFeedback(Feedback& sink) : sink_(&sink) {}
    void switchTo(Feedback& sink) { sink_ = &sink; }

    void playSfx(const std::string& name, int channel) override { sink_->playSfx(name, channel); }
    void playPraise() override { sink_->playPraise(); }
    void playWarning() override { sink_->playWarning(); }
    void playQuestion(const std::string& levelName, bool quiet) override { sink_->playQuestion(levelName, quiet); }

private:
    Feedback* sink_;
};

}  // namespace pebble
