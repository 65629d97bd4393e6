#include "game/lessons/presentation_table.h"

#include <array>

namespace pebble {

namespace {

using P = PresentationPicture;
constexpr Edge T = Edge::Top, M = Edge::Middle, B = Edge::Bottom;

PresentationGroup group(std::vector<P> pictures, Highlight h, std::string noun, std::string clip, bool lift = false) {
    return PresentationGroup{std::move(pictures), h, std::move(noun), std::move(clip), lift};
}

std::vector<PresentationLesson> makeLessons() {
    constexpr Highlight blink = Highlight::Blink, pulse = Highlight::Pulse;
    std::vector<PresentationLesson> all;
    all.push_back({"jangal.jpg",
                   {group({P{"shir.png", 90, 65, B, 0.6}}, blink, "شیر", "anim shir"),
                    group({P{"carrot.png", 290, 45, B, 0.4, 30}}, blink, "هویج", "veg havij"),
                    group({P{"zarafe.png", 370, 90, B, 0.6, 0, true}}, blink, "زرافه", "anim zarrafe"),
                    group({P{"baloon.png", 85, 95, T, 0.6}}, blink, "بادکنک", "obj baloon")}});
    all.push_back({"darya.jpg",
                   {group({P{"mahi1.png", 85, 100, T, 0.55}, P{"mahi1.png", 85, 70, B, 0.55}}, blink, "ماهی",
                          "anim mahi"),
                    // right of the caption and short of the next arrow on a 400-unit-wide screen
                    group({P{"zirdaryaee.png", 378, -50, M, 0.6}, P{"zirdaryaee.png", 378, 50, B, 0.6}}, blink,
                          "زیردریایی", "obj zirdaryayi"),
                    group({P{"hashtpa1.png", 195, 55, B, 0.65}, P{"hashtpa2.png", 290, 55, B, 0.65}}, blink,
                          "هشت‌پا", "anim 8pa")}});
    // The cows apart from each other and from the hens on a 400-unit-wide screen too; the chick
    // on top stands left of the next arrow and the hen on top right of the caption on a low screen.
    all.push_back({"mazrae.jpg",
                   {group({P{"juje1.png", 428, 33, B, 0.45}, P{"juje2.png", 462, 30, B, 0.4},
                           P{"juje4.png", 412, 102, B, 0.45}},
                          blink, "جوجه", "anim jooje"),
                    group({P{"chicken.png", 298, 42, B, 0.55}, P{"chicken.png", 374, 42, B, 0.55},
                           P{"chicken.png", 330, 120, B, 0.55}},
                          blink, "مرغ", "anim morgh"),
                    group({P{"gaav.png", 128, 126, B, 0.45}, P{"gaav.png", 58, 46, B, 0.6},
                           P{"gaav.png", 188, 46, B, 0.6}},
                          blink, "گاو", "anim gav")}});
    all.push_back({"chamanzar.jpg",
                   {group({P{"butterfly.png", 47, 95, T, 0.5}, P{"butterfly2.png", 117, 88, T, 0.5},
                           P{"butterfly.png", 67, 145, T, 0.5}, P{"butterfly2.png", 137, 140, T, 0.5}},
                          pulse, "پروانه", "anim parvane"),
                    group({P{"gilas.png", 350, 95, T, 0.35}, P{"gilas.png", 400, 95, T, 0.35},
                           P{"gilas.png", 350, 138, T, 0.35, 0, true}, P{"gilas.png", 400, 138, T, 0.35, 0, true}},
                          pulse, "گیلاس", "veg gilas"),
                    group({P{"rubah2.png", 120, 50, B, 0.5}, P{"rubah.png", 200, 50, B, 0.5},
                           P{"rubah2.png", 280, 50, B, 0.5, 0, true}, P{"rubah.png", 360, 50, B, 0.5, 0, true}},
                          pulse, "روباه", "anim roobah")}});
    all.push_back({"jangal.jpg",
                   {group({P{"gharch1.png", 40, 40, B, 0.35}, P{"gharch1.png", 80, 40, B, 0.35},
                           P{"gharch1.png", 120, 40, B, 0.35}, P{"gharch1.png", 60, 80, B, 0.35},
                           P{"gharch1.png", 100, 80, B, 0.35}},
                          pulse, "قارچ", "veg gharch"),
                    // The upper two under the caption on a low screen.
                    group({P{"meimun.png", 185, 32, B, 0.5}, P{"meimun2.png", 245, 32, B, 0.5},
                           P{"meimun.png", 305, 32, B, 0.5}, P{"meimun3.png", 215, 92, B, 0.5},
                           P{"meimun3.png", 275, 92, B, 0.5}},
                          pulse, "میمون", "anim meymoon"),
                    // The upper row below the next arrow on a low screen.
                    group({P{"banana.png", 370, 40, B, 0.3}, P{"banana.png", 410, 40, B, 0.3},
                           P{"banana.png", 450, 40, B, 0.3}, P{"banana.png", 390, 68, B, 0.3},
                           P{"banana.png", 430, 68, B, 0.3}},
                          pulse, "موز", "veg moz")}});
    {
        std::vector<P> cherries, eggs;
        for (int i = 0; i < 6; ++i) {
            // Right of the caption where the screen is low, under it where it is higher (the rows
            // keep to the middle line); the upper row above the next arrow, the lower one short of it.
            cherries.push_back(P{"gilas.png", (i < 3 ? 336.0 : 330.0) + 38 * (i % 3), i < 3 ? -37.0 : 3.0, M, 0.3, 0,
                                 false, 0.8});
            eggs.push_back(P{"egg1.png", 30.0 + 45 * i, 42, B, 0.4, 20.0 + 10 * i});
        }
        all.push_back({"mazrae.jpg",
                       {group(cherries, pulse, "گیلاس", "veg gilas", true),
                        group(eggs, pulse, "تخم‌مرغ", "anim tokhm morgh"),
                        group({P{"juje1.png", 325, 40, B, 0.4}, P{"juje1.png", 370, 40, B, 0.4},
                               P{"juje1.png", 415, 40, B, 0.4}, P{"juje2.png", 458, 40, B, 0.4},
                               P{"juje2.png", 350, 88, B, 0.4}, P{"juje4.png", 400, 88, B, 0.4}},
                              pulse, "جوجه", "anim jooje")}});
    }
    {
        std::vector<P> apples, birds, carrots;
        // Both groups of the upper part keep to the middle line: right and left of the caption where
        // the screen is low, under it where it is higher.
        for (int i = 0; i < 7; ++i) {
            apples.push_back(i < 4 ? P{"apple1.png", 325.0 + 30 * i, -40, M, 0.26}
                                   : P{"apple1.png", 340.0 + 30 * (i - 4), -5, M, 0.26});
            carrots.push_back(P{"carrot.png", 60.0 + 60 * i, 45, B, 0.45, -(20.0 + 25.0 * i / 6)});
        }
        for (int i = 0; i < 3; ++i) birds.push_back(P{"parandeh4.png", 80.0 + 55 * i, 8, M, 0.4});
        for (int i = 0; i < 4; ++i) birds.push_back(P{"parandeh3.png", 27.0 + 42 * i, -42, M, 0.4});
        all.push_back({"chamanzar.jpg",
                       {group(apples, blink, "سیب", "veg sib", true), group(birds, blink, "پرنده", "anim parande"),
                        group(carrots, blink, "هویج", "veg havij")}});
    }
    {
        // The five on the right keep to the middle line: right of the caption where the screen is
        // low, under it where it is higher; three above the next arrow and left of the home
        // button, two short of the arrow.
        std::vector<P> pears{P{"golabi.png", 50, 95, T, 0.3},  P{"golabi.png", 92, 95, T, 0.3},
                             P{"golabi.png", 71, 135, T, 0.3}, P{"golabi.png", 336, -37, M, 0.3},
                             P{"golabi.png", 374, -37, M, 0.3}, P{"golabi.png", 412, -37, M, 0.3},
                             P{"golabi.png", 355, 3, M, 0.3},  P{"golabi.png", 393, 3, M, 0.3}};
        std::vector<P> mushrooms;
        const char* files[] = {"gharch2.png", "gharch2.png", "gharch2.png", "gharch3.png",
                               "gharch3.png", "gharch3.png", "gharch4.png", "gharch5.png"};
        for (int i = 0; i < 8; ++i) mushrooms.push_back(P{files[i], 45.0 + 55 * i, 40, B, 0.4});
        all.push_back({"jangal.jpg",
                       {group(pears, pulse, "گلابی", "veg golabi"), group(mushrooms, blink, "قارچ", "veg gharch")}});
    }
    // Across the lower half, by their height above the bottom edge, so that a low screen keeps them.
    all.push_back({"darya.jpg",
                   {group({P{"mahi3.png", 80, 115, B, 0.5}, P{"mahi3.png", 210, 100, B, 0.5},
                           P{"mahi3.png", 340, 120, B, 0.5}, P{"mahi4.png", 140, 60, B, 0.4, 0, true},
                           P{"mahi4.png", 270, 55, B, 0.4, 0, true}, P{"mahi4.png", 400, 65, B, 0.4, 0, true},
                           P{"mahi4.png", 60, 40, B, 0.4, 0, true}, P{"mahi2.png", 200, 25, B, 0.4},
                           P{"mahi2.png", 420, 20, B, 0.4}},
                          pulse, "ماهی", "anim mahi")}});
    return all;
}

}  // namespace

const PresentationLesson& presentationLesson(int n) {
    static const std::vector<PresentationLesson> lessons = makeLessons();
    if (n < 1) n = 1;
    if (n > 9) n = 9;
    return lessons[static_cast<std::size_t>(n - 1)];
}

const std::string& numberWord(int n) {
    static const std::array<std::string, 9> words{"یک", "دو", "سه", "چهار", "پنج", "شش", "هفت", "هشت", "نُه"};
    if (n < 1) n = 1;
    if (n > 9) n = 9;
    return words[static_cast<std::size_t>(n - 1)];
}

std::string captionText(int n, const PresentationGroup& group) { return numberWord(n) + " " + group.noun; }

double pictureX(const PresentationPicture& p, double contentWidth) { return p.x * contentWidth / 480; }

double pictureY(const PresentationPicture& p, double contentHeight, double lift) {
    double y = 0;
    switch (p.edge) {
        case Edge::Top: y = p.y; break;
        case Edge::Middle: y = contentHeight / 2 + p.y; break;
        case Edge::Bottom: y = contentHeight - p.y; break;
    }
    return y - lift;
}

}  // namespace pebble
