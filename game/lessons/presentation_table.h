#pragma once
// What the first step of each lesson shows: its background and its counted groups, each with its
// pictures, its highlight, its caption and its noun clip.
#include <string>
#include <vector>

namespace pebble {

enum class Highlight { Blink, Pulse };

// Where a picture stands: x across, and y from the top edge, from the middle line (negative is
// higher) or above the bottom edge of the visible area.
enum class Edge { Top, Middle, Bottom };

struct PresentationPicture {
    std::string file;  // in "education/items/"
    double x = 0, y = 0;
    Edge edge = Edge::Bottom;
    double scale = 0.4;
    double rotation = 0;  // degrees clockwise
    bool mirrored = false;
    double alpha = 1;
};

struct PresentationGroup {
    std::vector<PresentationPicture> pictures;
    Highlight highlight = Highlight::Blink;
    std::string noun;      // the caption's word for the thing
    std::string nounClip;  // in "sounds/duble/edu/1/", without ".ogg"
    bool tabletLift = false;
};

struct PresentationLesson {
    std::string background;  // in "education/background/"
    std::vector<PresentationGroup> groups;
};

// Lesson n, 1 to 9.
const PresentationLesson& presentationLesson(int n);
// The Persian word for n, 1 to 9.
const std::string& numberWord(int n);
// The caption of a group: the number's word, a space, the thing's word.
std::string captionText(int n, const PresentationGroup& group);
// Its x in content units: the places are laid out on a 480-unit-wide screen and spread evenly
// over a narrower one.
double pictureX(const PresentationPicture& p, double contentWidth);
// Its y in content units on a visible area of the given height, with the tablet's lift.
double pictureY(const PresentationPicture& p, double contentHeight, double lift);

}  // namespace pebble
