#pragma once
// Persian text: FriBiDi finds the direction runs, HarfBuzz (inside SDL_ttf) shapes each run, and
// the runs are laid out left to right in visual order. A number or a Latin word inside a Persian
// sentence keeps its own reading order.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "runtime/display/media.h"

struct _TTF_Font;
struct SDL_Surface;

namespace pebble {

class TextLayout {
public:
    // `findFont` turns a resource font name into a file path ("" when there is none).
    explicit TextLayout(std::function<std::string(const std::string&)> findFont);
    ~TextLayout();

    // Size in content units, measured at a fixed resolution so that every backend agrees.
    std::pair<double, double> measure(const std::string& text, const TextStyle& style);
    // White glyphs on transparency, `pixelsPerUnit` pixels for each content unit, the size of the
    // measured box at that resolution; caller frees. A positive `maxWidth` or `maxHeight` bounds the
    // picture: what lies beyond is left out.
    SDL_Surface* render(const std::string& text, const TextStyle& style, double pixelsPerUnit, int maxWidth = 0,
                        int maxHeight = 0);

    // Lines after "\n" splits and wrapping to the style's width.
    std::vector<std::string> lines(const std::string& text, const TextStyle& style);

private:
    struct Run {
        std::string utf8;
        bool rtl;
    };
    // A stretch of one run drawn in one font: the style's, or the fallback for what it lacks.
    struct Piece {
        std::string utf8;
        bool rtl;
        _TTF_Font* font;
    };
    _TTF_Font* font(const std::string& name, int pixelSize);
    std::vector<Run> visualRuns(const std::string& line) const;
    std::vector<Piece> pieces(_TTF_Font* f, int pixelSize, const std::string& line);
    int lineWidth(_TTF_Font* f, int pixelSize, const std::string& line);
    // Lines of at most `limit` pixels cut from the start of a word too wide for one; what is left
    // over (it fits) goes into `rest`.
    std::vector<std::string> breakWord(_TTF_Font* f, int pixelSize, const std::string& word, int limit,
                                       std::string& rest);
    SDL_Surface* renderLine(_TTF_Font* f, int pixelSize, const std::string& line);

    std::function<std::string(const std::string&)> findFont_;
    std::map<std::pair<std::string, int>, _TTF_Font*> fonts_;
    std::map<std::string, std::string> paths_;
};

// A free Persian font of the system, for when a resource font is missing.
std::string fallbackPersianFont();

}  // namespace pebble
