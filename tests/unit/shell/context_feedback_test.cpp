// The context's feedback is one object for the run: what holds it from before the start-up (a
// board of the first level entered by its name) hears the shell's sounds after it.
#include <gtest/gtest.h>

#include "game/shell/context.h"
#include "tests/unit/shell/heard_feedback.h"
#include "tests/unit/shell/shell_fakes.h"

using namespace pebble;
using pebble::testing::FakeAudio;

TEST(ContextFeedback, WhatHeldTheFeedbackBeforeTheStartUpIsHeardAfterIt) {
    Runtime runtime{Options{.simulator = true}, ContentArea{480, 270}};
    FakeAudio audio;
    runtime.audio = &audio;
    Context context(runtime, nullptr);
    Feedback& held = context.feedback();
    held.playSfx("sfx_select");
    EXPECT_TRUE(audio.plays.empty()) << "silent before the start-up";
    context.startUp();
    held.playSfx("sfx_select");
    held.playPraise();
    EXPECT_EQ(audio.plays.size(), 2u);
    EXPECT_EQ(&held, &context.feedback());
}

TEST(ContextFeedback, ATestsOwnFeedbackStaysAfterTheStartUp) {
    Runtime runtime{Options{.simulator = true}, ContentArea{480, 270}};
    FakeAudio audio;
    runtime.audio = &audio;
    HeardFeedback ears;
    Context context(runtime, nullptr, &ears);
    context.startUp();
    context.feedback().playWarning();
    EXPECT_TRUE(audio.plays.empty());
    EXPECT_EQ(ears.warnings, 1);
}
