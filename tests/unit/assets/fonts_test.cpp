// Each of the three resource fonts draws every letter and digit of the game's texts,
// the whole Persian alphabet and the Persian digits, also for Latin digit labels.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_ttf.h>

#include <cstring>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace pebble {
namespace {

std::vector<Uint32> codepoints(const std::string& utf8) {
    std::vector<Uint32> out;
    for (size_t i = 0; i < utf8.size();) {
        const unsigned char c = utf8[i];
        const int len = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : 4;
        Uint32 cp = len == 1 ? c : c & (0x3F >> (len - 1));
        for (int k = 1; k < len && i + k < utf8.size(); ++k) cp = (cp << 6) | (utf8[i + k] & 0x3F);
        out.push_back(cp);
        i += len;
    }
    return out;
}

// Everything the game writes with these fonts: its fixed texts, the lesson captions'
// words, the digits of the number labels, and the alphabet for texts from the servers.
const char* const kTexts[] = {
    "بخش اول بازی", "بخش آموزش", "بخش دوم بازی", "برای پشتیبانی ۲ ثانیه دکمه را نگه دارید",
    "صدای گوشیتو بلند تر کن که صدای\n تولا بلوم رو بهتر بشنوی", "آفرین به تو", "می خوای از برنامه خارج بشی؟",
    "یک دو سه چهار پنج شش هفت هشت نه",
    "شیر هویج زرافه بادکنک ماهی زیردریایی هشت‌پا جوجه مرغ گاو پروانه گیلاس روباه قارچ میمون موز تخم‌مرغ سیب "
    "پرنده گلابی",
    "ا آ ب پ ت ث ج چ ح خ د ذ ر ز ژ س ش ص ض ط ظ ع غ ف ق ک گ ل م ن و ه ی ئ ء أ ؤ ، ؛ ؟ « »",
    "۰۱۲۳۴۵۶۷۸۹", "0123456789",
};

TEST(Fonts, EachFontHasAGlyphForEveryLetterAndDigitTheGameWrites) {
    const fs::path root(PEBBLE_RESOURCES);
    if (!fs::is_directory(root)) GTEST_SKIP() << "no built resource folder at " << root;
    ASSERT_EQ(TTF_Init(), 0) << TTF_GetError();
    std::set<Uint32> needed;
    for (const char* text : kTexts)
        for (Uint32 cp : codepoints(text))
            if (cp > ' ' && cp != 0x200C) needed.insert(cp);  // blanks, breaks and joiner marks have no glyph
    for (const char* name : {"BHoma.ttf", "BKoodak.ttf", "BYekan.ttf"}) {
        TTF_Font* font = TTF_OpenFont((root / name).string().c_str(), 24);
        ASSERT_NE(font, nullptr) << name << ": " << TTF_GetError();
        std::string missing;
        for (Uint32 cp : needed)
            if (!TTF_GlyphIsProvided32(font, cp)) missing += " U+" + std::to_string(cp);
        EXPECT_TRUE(missing.empty()) << name << " lacks" << missing;
        TTF_CloseFont(font);
    }
    TTF_Quit();
}

TEST(Fonts, LatinDigitsAreDrawnWithPersianShapes) {
    const fs::path root(PEBBLE_RESOURCES);
    if (!fs::is_directory(root)) GTEST_SKIP() << "no built resource folder at " << root;
    ASSERT_EQ(TTF_Init(), 0) << TTF_GetError();
    for (const char* name : {"BHoma.ttf", "BKoodak.ttf", "BYekan.ttf"}) {
        TTF_Font* font = TTF_OpenFont((root / name).string().c_str(), 40);
        ASSERT_NE(font, nullptr) << name << ": " << TTF_GetError();
        for (int d = 0; d <= 9; ++d) {
            // Same glyph, so same metrics and the same rendered pixels.
            const SDL_Color black{0, 0, 0, 255};
            SDL_Surface* latin = TTF_RenderGlyph32_Solid(font, Uint32('0' + d), black);
            SDL_Surface* persian = TTF_RenderGlyph32_Solid(font, Uint32(0x06F0 + d), black);
            ASSERT_TRUE(latin && persian) << name << " " << d;
            bool same = latin->w == persian->w && latin->h == persian->h && latin->pitch == persian->pitch;
            for (int y = 0; same && y < latin->h; ++y)
                same = std::memcmp(static_cast<Uint8*>(latin->pixels) + y * latin->pitch,
                                   static_cast<Uint8*>(persian->pixels) + y * persian->pitch, latin->w) == 0;
            EXPECT_TRUE(same) << name << ": digit " << d << " is not drawn as its Persian shape";
            SDL_FreeSurface(latin);
            SDL_FreeSurface(persian);
        }
        TTF_CloseFont(font);
    }
    TTF_Quit();
}

}  // namespace
}  // namespace pebble
