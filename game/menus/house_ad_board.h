#pragma once
// The house-ad board of the main menu: the chosen ad's picture behind a frame, with its shade and
// its caption, turning to the next downloaded picture every 4000 ms; a touch opens the ad's link.
// The board reads only the picture files and the settings record, never the network.
#include <memory>
#include <string_view>

#include "runtime/display/display.h"
#include "runtime/scene/scene.h"

namespace pebble {

class Context;

// Whether the bytes are a PNG or a JPEG picture whose header gives a size of at most 4096 pixels
// a side; anything else is not shown.
bool looksLikePicture(std::string_view bytes);

// The main menu's board, made with the menu and gone with it; its waits belong to the menu's scope.
class HouseAdBoard {
public:
    HouseAdBoard(Context& context, Scene& menu);
    ~HouseAdBoard();
    HouseAdBoard(const HouseAdBoard&) = delete;
    HouseAdBoard& operator=(const HouseAdBoard&) = delete;

    // Main menu show, before the change: at the first show of the run the old pictures are
    // deleted, the list is asked for and the board is built 5000 ms later; at every later show at
    // once.
    void show(Group* boardGroup, bool firstShow);
    // Main menu hide, before the change: the rotation, the pending build and the menu's own exchange.
    void stop();
    // The board leaves the screen: its four objects and its rotation.
    void remove();

private:
    struct State;
    // Shared with the picture's touch, which holds it weakly.
    std::shared_ptr<State> state_;
};

}  // namespace pebble
