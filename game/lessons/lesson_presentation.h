#pragma once
// The first step of a lesson, "edu1": the number shown in counted groups of pictures, one group
// every 3000 ms with its highlight, caption and narration, then on to the basket by itself.
#include <memory>
#include <vector>

#include "game/lessons/caption_toast.h"
#include "game/lessons/lesson_frame.h"
#include "game/lessons/presentation_table.h"

namespace pebble {

inline constexpr double presentationFirstWait = 1000;
inline constexpr double presentationFirstWaitAfterTitle = 3900;
inline constexpr double presentationGroupStep = 3000;
inline constexpr double captionLife = 1500;
inline constexpr double presentationMoveWait = 2000;
inline constexpr double tabletLift = 40;

class LessonPresentation : public LessonFrame {
public:
    explicit LessonPresentation(Context& context);

protected:
    std::string backgroundPath() override;
    void buildContent() override;
    void leaving() override;
    void left() override;

private:
    void startGroup(std::size_t k);
    void animObject(Highlight kind, const std::shared_ptr<Image>& picture);
    void playNumberAndNoun(const std::string& numberClip, const std::string& nounClip);

    int n_ = 1;
    std::vector<std::vector<std::shared_ptr<Image>>> groups_;
    TimerHandle groupTimer_, moveWait_;
    CaptionToast caption_;
};

}  // namespace pebble
