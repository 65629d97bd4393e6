#pragma once
// What the scenarios share when they drive the game from outside: the objects of the tree and taps on
// them, the road a child takes from the main menu into a level, the sounds, scene changes and tags as
// words, the tints of objects, the arguments of a run, and small files.
#include <string>
#include <utility>
#include <vector>

#include "tests/support/driver_client.h"

namespace pebble::test {

// The level frame in the 480 x 270 content area of the default 960 x 540 screen: its arrows and its
// header buttons.
inline constexpr double nextX = 450, backX = 30, arrowY = 135;
inline constexpr double homeX = 452, replayX = 28, headerY = 28;

struct Point {
    double x = 0, y = 0;
};

// The middle of an object's bounds.
Point centreOf(const Json& o);
// The middle of the first object whose field holds the value; a failure, and (0, 0), when there is none.
Point centreOf(DriverClient& d, const std::string& field, const Json& value);
Point centreNamed(DriverClient& d, const std::string& name);

// A tap on the middle of an object's bounds, or on its position.
void tapCentre(DriverClient& d, const Json& o);
void tapAt(DriverClient& d, const Json& o);
// A tap on the middle of the first object whose field holds the value; a failure, and no tap, when
// there is none.
void tapOn(DriverClient& d, const std::string& field, const Json& value);
void tapNamed(DriverClient& d, const std::string& name);

// The objects of a tree, or of the current one, whose field `name` is the name, in paint order.
std::vector<Json> objectsNamed(const Json& tree, const std::string& name);
std::vector<Json> named(DriverClient& d, const std::string& name);
std::vector<Json> sortedBy(std::vector<Json> v, const std::string& field);
// The first object of the current tree that shows the image, or null.
Json objectWithImage(DriverClient& d, const std::string& image);

// The virtual time now, in whole milliseconds.
int now(DriverClient& d);
// "game3-2" for level 2 of home 3.
std::string levelName(int home, int level);

// The main menu's game sign tapped once the menu has stood `waitMs`, then `enterMs` for the game menu's
// entrance. False, with a failure, when there is no sign.
bool openGameMenu(DriverClient& d, double waitMs = 4000, double enterMs = 3000);
// House `home` of the game menu tapped `below` under its middle. False, with a failure, when there is none.
bool tapHouse(DriverClient& d, int home, double below = 0);
// The time of the creation of the scene among the events so far, or -1.
double createdAt(const DriverClient& d, const std::string& scene);
// From the main menu through the game menu into a home, as a child goes, so that start-up has run
// (sounds, tags, the back key). The events are cleared just before the house is tapped. Returns the
// time the home's first level was created, or -1.
double enterHome(DriverClient& d, int home);
// From the main menu into level `level` (from 1) of a home and on by the next arrows, each tapped near
// its outer edge, clear of anything a level puts close to it; `settleMs` is waited after the house and
// after each arrow. Returns whether the level is on screen.
bool enterLevel(DriverClient& d, int home, int level, double settleMs = 1500);
// From the main menu through home `home`, whose last level is its `levels`-th, by the next arrows to
// the overlay over that last level. Returns whether the overlay is up.
bool finishHome(DriverClient& d, int home, int levels);

// Scene events as "ev name [phase] [effect time] @t"; with `effects` false the effect and its time
// are left out.
std::vector<std::string> sceneEvents(const DriverClient& d, bool effects = true);
// The scene changes asked for, as "name effect time".
std::vector<std::string> gotos(const DriverClient& d);

// The clips begun on a channel, as "file @t".
std::vector<std::string> playsOn(const DriverClient& d, int channel);
// The plays of one file.
std::vector<Json> playsOf(const DriverClient& d, const std::string& file);
int countPlays(const DriverClient& d, const std::string& file);
// A play on the narrator's channel that is not one of the levels' questions: praise or a warning.
bool isSpokenFeedback(const Json& play);

// How heardAndLogged() puts what is heard into words.
struct HeardWords {
    // For each clip begun, the word of every part of its file's path that it holds, in this order.
    std::vector<std::pair<std::string, std::string>> clips;
    // Then this word when it is spoken feedback; nothing when empty.
    std::string narrator;
    // This word for each stop of the effects channel; nothing when empty.
    std::string effectsStop;
};
// The sounds and the analytics tags, as words in order; each tag stands as itself.
std::vector<std::string> heardAndLogged(const DriverClient& d, const HeardWords& words);

// The header's home button pressed and released during the wait for a level's next puzzle, then
// 3000 ms: checks that the game menu stands with no object named `piece` left, that `level` was the
// last scene destroyed, that the game printed nothing among the events kept, and that it quits cleanly.
void expectHomeButtonEndsLevel(DriverClient& d, const std::string& level, const std::string& piece);

// The game's console lines that tell of an error, a missing thing or a thing not found.
std::vector<std::string> errorPrints(const DriverClient& d);

struct Rgb {
    double r, g, b;
};
// Whether the object's fill is the colour, within 1e-3 in each part.
bool hasTint(const Json& o, const Rgb& c);

// A run on a device with its own data folder, a fixed clock and more arguments, or one in the simulator.
std::vector<std::string> deviceArgs(const TempDir& dir, std::vector<std::string> more = {});
std::vector<std::string> simulatorArgs(const TempDir& dir, std::vector<std::string> more = {});

std::string readFile(const std::string& path);
void writeFile(const std::string& path, const std::string& content);

}  // namespace pebble::test
