// Each two-panel level played through the real binary for 200 puzzles by a child who taps at
// random and then right: every puzzle is solved and followed by the next, no console line, a clean
// exit.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "tests/support/driver_client.h"

using namespace pebble::test;

TEST(TwoPanelSoak, EachLevelPlaysTwoHundredPuzzles) {
    struct Case {
        std::string level;
        double delay;
    } cases[] = {{"game1-7", 250}, {"game3-6", 500}, {"game4-1", 500}, {"game2-4", 500}, {"game3-1", 500},
                 {"game6-2", 500}, {"game4-4", 500}, {"game4-6", 500}, {"game5-6", 500}};
    // The fixed seed repeats the run's random taps, but one generator serves all the levels, so
    // reordering or adding a case changes the taps of those after it.
    std::mt19937 child(11);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.level);
        DriverClient d({"--start-scene", c.level, "--simulator"});
        std::vector<std::uint64_t> last;
        for (int puzzle = 0; puzzle < 200; ++puzzle) {
            d.advance(1500);
            Json t = d.tree();
            std::vector<Json> boxes(6);
            std::vector<std::uint64_t> pictures;
            int answer[2] = {-1, -1};
            for (auto& o : t["objects"]) {
                const Json& f = o["fields"];
                std::string name = f.value("name", "");
                // The index field counts from 1, so box 4, the first of panel 2, lands in slot 3.
                if (name == "box") boxes[f["index"].get<int>() - 1] = o;
                if (name == "panelPicture") {
                    answer[f["panel"].get<int>() - 1] = f["answer"];
                    pictures.push_back(o["id"]);
                }
            }
            // On the first pass last is empty, so this fails only if no picture was found; from
            // then on, unchanged ids mean the solve led to no new build.
            ASSERT_NE(pictures, last) << "puzzle " << puzzle + 1 << " was not built";
            last = pictures;
            std::uniform_int_distribution<int> anyBox(0, 5), howMany(0, 4);
            // These taps may hit right boxes too, even both, so the puzzle can be solved before
            // the loop below.
            for (int k = howMany(child); k > 0; --k) {
                const Json& b = boxes[anyBox(child)];
                d.tap(b["x"], b["y"]);
            }
            // Slots 0 to 2 take answer[0] and 3 to 5 answer[1]: i = 4 gives 4 / 3 = 1.
            for (int i = 0; i < 6; ++i)
                if (boxes[i]["fields"]["num"] == answer[i / 3]) d.tap(boxes[i]["x"], boxes[i]["y"]);
            d.advance(c.delay);
        }
        // front() runs only when the check fails, so never on an empty list.
        EXPECT_TRUE(d.prints().empty()) << d.prints().front();
        EXPECT_EQ(d.quit(), 0);
    }
}
