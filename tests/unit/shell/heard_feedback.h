#pragma once
// The ears of a test: a context whose feedback writes down what a scene played and said, in order,
// in place of the shell's sounds.
#include <string>
#include <utility>
#include <vector>

#include "game/shell/context.h"
#include "game/shell/feedback.h"

namespace pebble {

class HeardFeedback : public Feedback {
public:
    std::vector<std::string> heard;                      // "sfx_select", "praise", "warning", ...
    std::vector<std::pair<std::string, int>> effects;    // each effect with its channel
    std::vector<std::pair<std::string, bool>> questions;  // level, quiet
    int praises = 0, warnings = 0;

    void playSfx(const std::string& name, int channel) override {
        heard.push_back(name);
        effects.emplace_back(name, channel);
    }
    void playPraise() override {
        heard.push_back("praise");
        ++praises;
    }
    void playWarning() override {
        heard.push_back("warning");
        ++warnings;
    }
    void playQuestion(const std::string& level, bool quiet) override { questions.emplace_back(level, quiet); }
};

// A context of the simulator (no bridge) that hears through `ears`.
struct HeardContext {
    explicit HeardContext(Runtime& runtime) : context(runtime, nullptr, &ears) {}
    HeardFeedback ears;
    Context context;
};

}  // namespace pebble
