#include "game/marking/picture_chart_picture.h"

#include <array>

namespace pebble {

namespace {
// Two columns, the right one half a step lower, so the picture stays narrow enough to stand
// between the back arrow and a chart on a 400-unit-wide screen. Six leave the middle free. The
// kinds are spread over the places in an order that mixes them, so no kind sits in one corner.
constexpr std::array<ChartPlace, 7> seven{{{-28, -84, 0.4},
                                           {28, -56, 0.42},
                                           {-28, -28, 0.38},
                                           {28, 0, 0.45},
                                           {-28, 28, 0.36},
                                           {28, 56, 0.43},
                                           {-28, 84, 0.4}}};
constexpr std::array<std::size_t, 7> sevenOrder{0, 4, 5, 3, 1, 6, 2};
constexpr std::array<std::size_t, 6> sixOrder{0, 4, 5, 1, 6, 2};  // the middle stays empty
}  // namespace

std::string chartItemPicture(const std::string& name) { return name.empty() ? "" : "game/1-2/" + name + ".png"; }

std::shared_ptr<Image> newChartFrame(Media& media, Group* parent) {
    auto f = newImage(media, parent, chartFramePicture);
    f->xScale = f->yScale = chartFrameScale;
    f->fill = chartFrameBlue;
    f->setField("name", "chartPictureFrame");
    return f;
}

std::vector<ChartPlace> chartPlaces(std::size_t n) {
    std::vector<ChartPlace> out;
    if (n == 7) {
        for (auto i : sevenOrder) out.push_back(seven[i]);
    } else if (n == 6) {
        for (auto i : sixOrder) out.push_back(seven[i]);
    } else {
        for (std::size_t i = 0; i < n; ++i)
            out.push_back({-80 + 160.0 * static_cast<double>(i) / static_cast<double>(n > 1 ? n - 1 : 1), 0, 0.35});
    }
    return out;
}

ChartPicture buildChartPicture(Media& media, Group* parent, const std::shared_ptr<Image>& frame,
                               const std::vector<ChartObjects>& objects, double x, double y) {
    ChartPicture pic;
    pic.group = newGroup(parent);
    pic.group->x = x;
    pic.group->y = y;
    pic.group->xScale = pic.group->yScale = chartPictureScale;
    pic.group->setField("name", "chartPicture");
    if (frame) {
        pic.group->insert(frame);
        frame->x = frame->y = 0;
    }

    struct One {
        const std::string* name;
        bool shown, mirrored;
    };
    std::vector<One> list;
    // Shown objects first, hidden ones take the last places.
    for (const auto& o : objects)
        for (int k = 0; k < o.shown; ++k) list.push_back({&o.name, true, k < o.mirrored});
    for (const auto& o : objects)
        for (int k = 0; k < o.hidden; ++k) list.push_back({&o.name, false, false});

    auto places = chartPlaces(list.size());
    for (std::size_t i = 0; i < list.size(); ++i) {
        auto img = newImage(media, pic.group.get(), chartItemPicture(*list[i].name));
        img->x = places[i].x;
        img->y = places[i].y;
        img->xScale = list[i].mirrored ? -places[i].scale : places[i].scale;
        img->yScale = places[i].scale;
        img->alpha = list[i].shown ? 1 : 0;
        img->setField("name", "chartObject");
        img->setField("kind", *list[i].name);
        img->setField("shown", list[i].shown);
        pic.objects.push_back(img);
    }
    return pic;
}

int shownCount(const std::vector<ChartObjects>& objects, const std::string& name) {
    int n = 0;
    for (const auto& o : objects)
        if (o.name == name) n += o.shown;
    return n;
}

}  // namespace pebble
