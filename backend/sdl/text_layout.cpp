/*
 * Turns a string and its style into wrapped lines, a size in content units and a
 * white-on-transparent surface. lines() splits at newlines and wraps at spaces; visualRuns() puts
 * a line's direction runs into left-to-right order and pieces() cuts them where the font changes.
 * lineWidth() and renderLine() both walk those pieces, so wrapping and drawing agree on order and
 * fonts. Wrapping and measuring use a fixed scale, while render() opens the font for its own
 * resolution and spaces the lines by the measured height. Opened faces and the path chosen for
 * each font name stay in two shared maps.
 */
#include "backend/sdl/text_layout.h"

#include <SDL.h>
#include <SDL_ttf.h>
#include <fribidi.h>

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "runtime/core/trace.h"
#include "runtime/display/utf8.h"

namespace pebble {
namespace {

constexpr int kMeasureScale = 4;  // measuring resolution: pixels per content unit

// SDL_ttf is started on the first call and the outcome kept, so a failed start is not tried again
// and font() goes on returning null.
bool ttfReady() {
    static bool ok = TTF_Init() == 0;
    return ok;
}

// The last line is pushed even when empty, so the result has at least one element: "" gives one
// empty line, and "a\r\n\nb" gives "a", "" and "b".
std::vector<std::string> splitLines(const std::string& text) {
    std::vector<std::string> out;
    std::string cur;
    for (char c : text) {
        if (c == '\n') {
            out.push_back(cur);
            cur.clear();
        } else if (c != '\r') {
            cur += c;
        }
    }
    out.push_back(cur);
    return out;
}

}  // namespace

std::string fallbackPersianFont() {
    // Tried in order, the first file that exists wins. With none of them the result is "", which
    // font() takes as having no face to open.
    static const char* candidates[] = {
        // Persian letters and digits, and Latin letters too.
        "/usr/share/fonts/truetype/farsiweb/nazli.ttf",
        "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
        "/usr/share/fonts/truetype/noto/NotoSansArabic-Regular.ttf",
    };
    for (const char* c : candidates) {
        // The error_code overload reports a failed lookup as false instead of throwing, so the
        // search goes on to the next candidate.
        std::error_code ec;
        if (std::filesystem::exists(c, ec)) return c;
    }
    return "";
}

// Latin letters, brackets and the rest that a Persian face may lack.
std::string spareFont() {
    // The order differs from fallbackPersianFont(): here the face tried first is the one wanted
    // for Latin letters and signs.
    static const char* candidates[] = {
        "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
        "/usr/share/fonts/truetype/farsiweb/nazli.ttf",
    };
    for (const char* c : candidates) {
        std::error_code ec;
        if (std::filesystem::exists(c, ec)) return c;
    }
    return fallbackPersianFont();
}

TextLayout::TextLayout(std::function<std::string(const std::string&)> findFont) : findFont_(std::move(findFont)) {}

TextLayout::~TextLayout() {
    // The map owns every face it holds; callers of font() only borrow the pointer and must not
    // close it.
    for (auto& [k, f] : fonts_) TTF_CloseFont(f);
}

namespace {

// Whether a face opens and gives the size of a digit: a file cut short or filled with junk may
// still open, and then draws nothing.
bool faceWorks(const std::string& path) {
    TTF_Font* f = TTF_OpenFont(path.c_str(), 24);
    if (!f) return false;
    int w = 0, h = 0;
    // The width and height tests matter as much as the return code, since a damaged face may
    // report success with an empty size.
    bool ok = TTF_SizeUTF8(f, "1", &w, &h) == 0 && w > 0 && h > 0;
    TTF_CloseFont(f);
    return ok;
}

std::string fileName(const std::string& path) { return std::filesystem::path(path).filename().string(); }

}  // namespace

// Looks for an open face of this name and size, then for the path settled for the name, and only
// then asks findFont_. Null means that SDL_ttf did not start, that there is no path, or that the
// file did not open.
TTF_Font* TextLayout::font(const std::string& name, int pixelSize) {
    if (!ttfReady()) return nullptr;
    // Clamped before the key is built, so sizes beyond either end share one entry: 0 and 1 both
    // open at 1.
    pixelSize = std::clamp(pixelSize, 1, 2000);
    auto key = std::make_pair(name, pixelSize);
    if (auto it = fonts_.find(key); it != fonts_.end()) return it->second;
    // A reserved name for the spare face. Its path is entered here directly, so the lookup below
    // finds it and neither findFont_ nor the console messages come into play.
    if (name == "\x01spare" && !paths_.count(name)) paths_[name] = spareFont();
    auto pit = paths_.find(name);
    if (pit == paths_.end()) {
        // Decided once for each name, so the console hears of a missing or broken face once.
        std::string path = findFont_ ? findFont_(name) : "";
        std::string spare = fallbackPersianFont();
        std::string instead = spare.empty() ? "no spare font is installed" : "using " + fileName(spare);
        if (path.empty()) {
            consoleLine("Font \"" + name + "\" not found; " + instead);
            path = spare;
        } else if (!faceWorks(path)) {
            consoleLine("Font \"" + name + "\" cannot be read (" + path + "); " + instead);
            path = spare;
        }
        // The path is remembered even when it is empty, so the next request skips the search and
        // the message.
        pit = paths_.emplace(name, path).first;
    }
    TTF_Font* f = pit->second.empty() ? nullptr : TTF_OpenFont(pit->second.c_str(), pixelSize);
    if (f) TTF_SetFontHinting(f, TTF_HINTING_LIGHT);
    // Many sizes of one font may be asked for; keep the cache bounded.
    if (fonts_.size() > 64) {
        for (auto& [k, ff] : fonts_) TTF_CloseFont(ff);
        fonts_.clear();
    }
    if (f) fonts_[key] = f;
    return f;
}

// Gives the line's runs in the order they stand on screen from left to right. The characters
// inside a run stay in logical order, because shaping with the run's direction arranges them
// later.
std::vector<TextLayout::Run> TextLayout::visualRuns(const std::string& line) const {
    std::vector<Run> runs;
    if (line.empty()) return runs;
    // UTF-8 spends at least one byte on a character, so the byte count is room enough for the code
    // points.
    std::vector<FriBidiChar> u(line.size() + 1);
    FriBidiStrIndex n = fribidi_charset_to_unicode(FRIBIDI_CHAR_SET_UTF8, line.c_str(),
                                                   static_cast<FriBidiStrIndex>(line.size()), u.data());
    if (n <= 0) return runs;
    std::vector<FriBidiCharType> types(n);
    std::vector<FriBidiBracketType> brackets(n);
    std::vector<FriBidiLevel> levels(n);
    fribidi_get_bidi_types(u.data(), n, types.data());
    fribidi_get_bracket_types(u.data(), n, types.data(), brackets.data());
    // Only the starting value: the first strongly directional character decides, and this
    // direction holds when there is none, as in a line of digits.
    FriBidiParType base = FRIBIDI_PAR_WRTL;  // a text of the game is Persian unless it starts otherwise
    // When the levels cannot be worked out the whole line is kept as one right-to-left run, so its
    // text is still drawn.
    if (!fribidi_get_par_embedding_levels_ex(types.data(), brackets.data(), n, &base, levels.data())) {
        return {Run{line, true}};
    }
    // Logical runs of one level.
    struct LRun {
        int start, len;
        FriBidiLevel level;
    };
    std::vector<LRun> lr;
    for (int i = 0; i < n;) {
        int j = i;
        while (j < n && levels[j] == levels[i]) ++j;
        lr.push_back({i, j - i, levels[i]});
        i = j;
    }
    // Reverse, from the highest level down to the lowest odd one, every stretch at that level or above.
    FriBidiLevel maxLevel = 0, minOdd = 255;
    for (auto& r : lr) {
        maxLevel = std::max(maxLevel, r.level);
        if (r.level % 2) minOdd = std::min(minOdd, r.level);
    }
    // A Persian sentence with a number in the middle has runs A, B, C at levels 1, 2, 1. At level
    // 2 the stretch is B alone and stays put; at level 1 all three are reversed into C, B, A, so
    // the sentence starts on the right and the number keeps its place between its neighbours.
    for (int lvl = maxLevel; lvl >= minOdd && lvl > 0; --lvl) {
        for (size_t i = 0; i < lr.size();) {
            if (lr[i].level >= lvl) {
                size_t j = i;
                while (j < lr.size() && lr[j].level >= lvl) ++j;
                std::reverse(lr.begin() + static_cast<long>(i), lr.begin() + static_cast<long>(j));
                i = j;
            } else {
                ++i;
            }
        }
    }
    for (auto& r : lr) {
        // Four bytes is the longest UTF-8 form of a character, and the extra one holds the
        // terminating zero that the string constructor below relies on.
        std::vector<char> buf(static_cast<size_t>(r.len) * 4 + 1);
        fribidi_unicode_to_charset(FRIBIDI_CHAR_SET_UTF8, u.data() + r.start, r.len, buf.data());
        // Odd levels read right to left and even ones left to right, so a number at level 2 is not
        // marked rtl.
        runs.push_back(Run{std::string(buf.data()), (r.level % 2) == 1});
    }
    return runs;
}

// Cuts each visual run into stretches of one font, keeping screen order across the whole line.
std::vector<TextLayout::Piece> TextLayout::pieces(TTF_Font* f, int pixelSize, const std::string& line) {
    std::vector<Piece> out;
    TTF_Font* spare = nullptr;
    for (auto& r : visualRuns(line)) {
        // Split the run where the style's font lacks a character; those stretches use the spare font.
        std::vector<FriBidiChar> u(r.utf8.size() + 1);
        FriBidiStrIndex n = fribidi_charset_to_unicode(FRIBIDI_CHAR_SET_UTF8, r.utf8.c_str(),
                                                       static_cast<FriBidiStrIndex>(r.utf8.size()), u.data());
        std::vector<Piece> runPieces;
        int start = 0;
        // Emits the characters from start up to end as one piece. An empty stretch is ignored, so
        // a run without characters adds nothing.
        auto flush = [&](int end, TTF_Font* font) {
            if (end <= start) return;
            std::vector<char> buf(static_cast<size_t>(end - start) * 4 + 1);
            fribidi_unicode_to_charset(FRIBIDI_CHAR_SET_UTF8, u.data() + start, end - start, buf.data());
            runPieces.push_back(Piece{std::string(buf.data()), r.rtl, font});
        };
        TTF_Font* current = nullptr;
        for (int i = 0; i < n; ++i) {
            TTF_Font* want = f;
            // Spaces and control characters stay with the style's font even when it has no glyph
            // for them. A character that neither font has stays there too.
            if (!TTF_GlyphIsProvided32(f, u[i]) && u[i] > 0x20) {
                // Opened on the first lacking character and at the same pixel size, so lines the
                // style's font covers never ask for it.
                if (!spare) spare = font(std::string("\x01spare"), pixelSize);
                if (spare && TTF_GlyphIsProvided32(spare, u[i])) want = spare;
            }
            // The piece is closed before this character, which then starts the next one; current
            // is null only at the first character, where there is nothing to close.
            if (current && want != current) {
                flush(i, current);
                start = i;
            }
            current = want;
        }
        flush(n, current ? current : f);
        // A right-to-left run reads from its end on the left.
        if (r.rtl) std::reverse(runPieces.begin(), runPieces.end());
        for (auto& p : runPieces) out.push_back(std::move(p));
    }
    return out;
}

// Adds up the piece widths as renderLine() will set them side by side. A piece that cannot be
// sized counts as zero.
int TextLayout::lineWidth(TTF_Font* f, int pixelSize, const std::string& line) {
    int total = 0;
    for (auto& p : pieces(f, pixelSize, line)) {
        // Direction and script are settings of the face, and one face serves runs of both kinds,
        // so they are set again before each piece.
        TTF_SetFontDirection(p.font, p.rtl ? TTF_DIRECTION_RTL : TTF_DIRECTION_LTR);
        TTF_SetFontScriptName(p.font, p.rtl ? "Arab" : "Latn");
        int w = 0, h = 0;
        if (TTF_SizeUTF8(p.font, p.utf8.c_str(), &w, &h) == 0) total += w;
    }
    return total;
}

std::vector<std::string> TextLayout::breakWord(TTF_Font* f, int pixelSize, const std::string& word, int limit,
                                               std::string& rest) {
    // Whole characters: the longest start that fits, found by doubling and then halving, so
    // that a long word costs a few measurements a line rather than one a character.
    const std::vector<std::size_t> starts = characterStarts(word);
    std::vector<std::string> out;
    // The last entry of starts is used as the end of the word, so entries from and to bound a
    // substring without a special case.
    std::size_t from = 0;  // index into starts
    const std::size_t last = starts.size() - 1;
    auto fits = [&](std::size_t to) {
        return lineWidth(f, pixelSize, word.substr(starts[from], starts[to] - starts[from])) <= limit;
    };
    // With room for 10 equal characters, a word of 25 gives pieces of 10 and 10 and leaves 5 in
    // rest. For the first piece good grows 1, 2, 4, 8; 16 fails, and halving between 8 and 16
    // tries 12, 10 and 11 and settles on 10.
    while (from < last && !fits(last)) {
        std::size_t good = from + 1, step = 1;  // one character always goes, even when it is wider
        while (good + step <= last && fits(good + step)) {
            good += step;
            step *= 2;
        }
        // The upper bound does not fit: either the doubling just failed there, or it is the word's
        // end, which the outer loop has tested. Halving keeps good as the longest start known to
        // fit.
        std::size_t bad = std::min(good + step, last);
        while (bad - good > 1) {
            std::size_t mid = (good + bad) / 2;
            if (fits(mid)) good = mid;
            else bad = mid;
        }
        out.push_back(word.substr(starts[from], starts[good] - starts[from]));
        from = good;
    }
    // Empty when the last character was itself too wide and went out as a piece.
    rest = word.substr(starts[from]);
    return out;
}

// Greedy wrapping: each word joins the current line if the joined text still fits. Whole trial
// lines are measured rather than word widths added up, since shaping and run order depend on
// neighbours.
std::vector<std::string> TextLayout::lines(const std::string& text, const TextStyle& style) {
    auto paragraphs = splitLines(text);
    if (style.width <= 0) return paragraphs;
    const int kMeasurePx = static_cast<int>(std::lround(style.size * kMeasureScale));
    TTF_Font* f = font(style.font, kMeasurePx);
    if (!f) return paragraphs;
    int limit = static_cast<int>(style.width * kMeasureScale);
    std::vector<std::string> out;
    for (auto& p : paragraphs) {
        std::string cur;
        size_t i = 0;
        // The bound includes p.size() so that an empty paragraph and the empty word after a
        // trailing space also take a turn.
        while (i <= p.size()) {
            size_t sp = p.find(' ', i);
            if (sp == std::string::npos) sp = p.size();
            std::string word = p.substr(i, sp - i);
            // An empty cur takes no joining space, so spaces at the start of a paragraph are
            // dropped in wrapped text, while doubled spaces between words survive.
            std::string trial = cur.empty() ? word : cur + " " + word;
            if (lineWidth(f, kMeasurePx, trial) > limit) {
                if (!cur.empty()) out.push_back(cur);
                // A word wider than the line by itself is broken between its characters.
                std::string rest;
                // A word that does fit by itself yields no pieces and comes back whole in rest, so
                // both cases continue the same way.
                for (auto& piece : breakWord(f, kMeasurePx, word, limit, rest)) out.push_back(std::move(piece));
                cur = rest;
            } else {
                cur = trial;
            }
            i = sp + 1;
        }
        out.push_back(cur);
    }
    return out;
}

std::pair<double, double> TextLayout::measure(const std::string& text, const TextStyle& style) {
    const int measurePx = static_cast<int>(std::lround(style.size * kMeasureScale));
    TTF_Font* f = font(style.font, measurePx);
    auto ls = lines(text, style);
    // Without a face the size is an estimate: half the font size for each byte and 1.2 times the
    // font size for each line.
    if (!f) return {style.size * 0.5 * static_cast<double>(text.size()), style.size * 1.2 * static_cast<double>(ls.size())};
    int w = 0;
    for (auto& l : ls) w = std::max(w, lineWidth(f, measurePx, l));
    int h = TTF_FontLineSkip(f) * static_cast<int>(ls.size());
    // A style with a width reports that width, not the widest line, so alignment has the full box
    // to work in.
    double width = style.width > 0 ? style.width : w / static_cast<double>(kMeasureScale);
    return {width, h / static_cast<double>(kMeasureScale)};
}

SDL_Surface* TextLayout::renderLine(TTF_Font* f, int pixelSize, const std::string& line) {
    // Pieces in other fonts sit on the same baseline as the style's font.
    struct Part {
        SDL_Surface* s;
        int ascent;
    };
    std::vector<Part> parts;
    int w = 0, ascent = TTF_FontAscent(f);
    for (auto& p : pieces(f, pixelSize, line)) {
        TTF_SetFontDirection(p.font, p.rtl ? TTF_DIRECTION_RTL : TTF_DIRECTION_LTR);
        TTF_SetFontScriptName(p.font, p.rtl ? "Arab" : "Latn");
        SDL_Surface* s = TTF_RenderUTF8_Blended(p.font, p.utf8.c_str(), SDL_Color{255, 255, 255, 255});
        if (!s) continue;
        parts.push_back({s, TTF_FontAscent(p.font)});
        w += s->w;
        ascent = std::max(ascent, TTF_FontAscent(p.font));
    }
    // Starts from the style font's height, so a line without pieces still gets a surface of normal
    // height.
    int h = TTF_FontHeight(f);
    // With a style ascent of 30 and a spare ascent of 36 the common baseline is at 36: style
    // pieces start 6 pixels down, spare ones at the top.
    for (auto& p : parts) h = std::max(h, ascent - p.ascent + p.s->h);
    SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, std::max(w, 1), std::max(h, 1), 32, SDL_PIXELFORMAT_ARGB8888);
    if (!out) {
        for (auto& p : parts) SDL_FreeSurface(p.s);
        return nullptr;
    }
    SDL_FillRect(out, nullptr, SDL_MapRGBA(out->format, 255, 255, 255, 0));
    int x = 0;
    for (auto& p : parts) {
        // Copies colour and alpha as they are instead of mixing them with the transparent
        // background.
        SDL_SetSurfaceBlendMode(p.s, SDL_BLENDMODE_NONE);
        SDL_Rect dst{x, ascent - p.ascent, p.s->w, p.s->h};
        SDL_BlitSurface(p.s, nullptr, out, &dst);
        x += p.s->w;
        SDL_FreeSurface(p.s);
    }
    return out;
}

SDL_Surface* TextLayout::render(const std::string& text, const TextStyle& style, double pixelsPerUnit, int maxWidth,
                               int maxHeight) {
    int px = std::max(1, static_cast<int>(std::lround(style.size * pixelsPerUnit)));
    TTF_Font* f = font(style.font, px);
    if (!f) return nullptr;
    auto [cw, ch] = measure(text, style);
    auto ls = lines(text, style);
    // The lines stand where measuring put them, so the picture has the size of the text's box
    // at this resolution and is copied one to one, not stretched.
    const double advance = ls.empty() ? 0 : ch * pixelsPerUnit / static_cast<double>(ls.size());
    // The small deduction keeps rounding noise from adding a pixel: 72.000001 stays 72, while 72.3
    // still becomes 73.
    int width = std::max(1, static_cast<int>(std::ceil(cw * pixelsPerUnit - 0.01)));
    int height = std::max(1, static_cast<int>(std::ceil(ch * pixelsPerUnit - 0.01)));
    if (maxWidth > 0) width = std::min(width, maxWidth);
    if (maxHeight > 0) height = std::min(height, maxHeight);
    SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!out) return nullptr;
    SDL_FillRect(out, nullptr, SDL_MapRGBA(out->format, 255, 255, 255, 0));
    for (std::size_t i = 0; i < ls.size(); ++i) {
        int y = static_cast<int>(std::lround(static_cast<double>(i) * advance));
        if (y >= height) break;  // lines below the picture's edge are not drawn at all
        if (SDL_Surface* s = renderLine(f, px, ls[i])) {
            int x = 0;
            // In a picture 200 wide a line of 120 starts at 40 when centred and at 80 when
            // right-aligned; any other align value leaves it at 0.
            if (style.align == "center") x = (width - s->w) / 2;
            else if (style.align == "right") x = width - s->w;
            SDL_SetSurfaceBlendMode(s, SDL_BLENDMODE_NONE);
            SDL_Rect dst{x, y, s->w, s->h};
            SDL_BlitSurface(s, nullptr, out, &dst);
            SDL_FreeSurface(s);
        }
    }
    return out;
}

}  // namespace pebble
