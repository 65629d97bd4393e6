#pragma once
// The main menu, "mainmenu": the first screen and the hub the other menus return to. Loading its
// module runs the app's start-up; it is never removed, so its create runs once per launch.
#include <memory>
#include <vector>

#include "game/menus/house_ad_board.h"
#include "game/shell/context.h"
#include "runtime/display/display.h"
#include "runtime/scene/scene.h"

namespace pebble {

// The module's top level, as the scene is first gone to: start-up of the shell through the
// context, then the one key listener. Once per run.
void loadMainMenuModule(Context& context);

// The back key's exit question takes the house-ad board off the screen.
void removeMainMenuBoard(SceneManager& scenes);

// Touch handlers of the two signs.
bool gotoGameMenu(Context& context, const TouchEvent& e);
bool gotoEduMenu(Context& context, const TouchEvent& e);

class MainMenu : public Scene {
public:
    explicit MainMenu(Context& context);
    ~MainMenu() override;

    void create(const SceneEvent&) override;
    void show(const SceneEvent&) override;
    void hide(const SceneEvent&) override;
    void destroy(const SceneEvent&) override;

    void removeBoard();

private:
    struct BottomImages {
        std::shared_ptr<Image> up, down;
        std::string name;
    };

    void makeSigns(const nlohmann::json& settings);
    void makeBottomButtons();
    void setMusicState();
    bool touchSoundButton(const TouchEvent& e);
    bool touchForButtons(const TouchEvent& e, BottomImages& button);
    void runButtonAction(const std::string& name);
    void supportHold();
    void logSessionStart();
    void volumeHint();
    void logoDrop();
    void signWobble(const std::vector<ObjectPtr>& objects);
    void cloudDrift(const std::shared_ptr<Image>& cloud);
    void sunSpin();

    Context& ctx;
    std::shared_ptr<Group> soundGroup;
    std::shared_ptr<Image> soundOn, soundOff;
    bool musicPlays = false;  // where the sound switch stands; its group is named after it
    std::shared_ptr<Image> background, logo, sun, cloud1, cloud2;
    std::shared_ptr<Image> gameSign, lessonSign, partTwoSign;
    std::shared_ptr<Text> gameCaption, lessonCaption, partTwoCaption;
    std::vector<BottomImages> buttons;
    std::shared_ptr<Group> board;
    HouseAdBoard adBoard;
    bool supportHoldFlag = false;
    WaitSlot holdTimer;
    WaitSlot sunTimer;
};

}  // namespace pebble
