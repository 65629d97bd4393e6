#pragma once
// The house-ad board of the main menu: the chosen ad's picture behind a frame, with its shade and
// its caption, turning to the next downloaded picture every 4000 ms; a touch opens the ad's link.
// The board reads only the picture files and the settings record, never the network.
#include <string_view>

#include "runtime/display/display.h"
#include "runtime/scene/scene.h"

namespace pebble {

class Context;

// Whether the bytes are a PNG or a JPEG picture whose header gives a size of at most 4096 pixels
// a side; anything else is not shown.
bool looksLikePicture(std::string_view bytes);

// Main menu show, before the change: at the first show of the run the old pictures are deleted,
// the list is asked for and the board is built 5000 ms later; at every later show at once.
void showHouseAdBoard(Context& context, Scene& menu, Group* boardGroup, bool firstShow);
// Main menu hide, before the change: the rotation, the pending build and the menu's own exchange.
void stopHouseAdBoard();
// The board leaves the screen: its four objects and its rotation timer.
void removeHouseAdBoard();

}  // namespace pebble
