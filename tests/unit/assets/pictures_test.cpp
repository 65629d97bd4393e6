// Every picture of the built resource folder comes in three sizes, 1:2:4,
// and every picture the game names is there.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace pebble {
namespace {

// Width and height in pixels. The readers below never return a size with a zero in it; they return
// nullopt instead.
struct PixelSize {
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    bool operator==(const PixelSize&) const = default;
};

// Reads up to four bytes, highest first: 0x01 0x68 becomes 1 * 256 + 104 = 360. The range is not
// checked here, so the caller must know that at + bytes lies within b.
std::uint32_t bigEndian(const std::vector<unsigned char>& b, std::size_t at, int bytes) {
    std::uint32_t v = 0;
    for (int i = 0; i < bytes; ++i) v = (v << 8) | b[at + static_cast<std::size_t>(i)];
    return v;
}

// PNG: the IHDR chunk follows the signature and holds width and height.
std::optional<PixelSize> pngSize(const std::vector<unsigned char>& b) {
    static constexpr std::array<unsigned char, 8> sig{0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    // 24 bytes are the signature (8), the chunk's length (4), its type (4), the width (4) and the
    // height (4). The length test stands first because the comparison and the reads below rely on
    // it.
    if (b.size() < 24 || !std::equal(sig.begin(), sig.end(), b.begin())) return std::nullopt;
    if (std::string(b.begin() + 12, b.begin() + 16) != "IHDR") return std::nullopt;
    PixelSize s{bigEndian(b, 16, 4), bigEndian(b, 20, 4)};
    // PNG allows no zero dimension, so this header counts as broken.
    if (s.width == 0 || s.height == 0) return std::nullopt;
    return s;
}

// JPEG: walk the marker segments up to the first start-of-frame.
std::optional<PixelSize> jpgSize(const std::vector<unsigned char>& b) {
    // A JPEG starts with the marker FF D8, which has no length field; the walk starts right behind
    // it.
    if (b.size() < 4 || b[0] != 0xFF || b[1] != 0xD8) return std::nullopt;
    std::size_t at = 2;
    // Here at stands on the FF of a marker. Four bytes must be left for the marker and its length
    // field.
    while (at + 4 <= b.size()) {
        if (b[at] != 0xFF) return std::nullopt;
        const unsigned char marker = b[at + 1];
        // A marker may have extra FF bytes before it as filling. Moving on by one keeps at on an
        // FF until the real marker code follows.
        if (marker == 0xFF) { ++at; continue; }
        // The length counts its own two bytes but not the two of the marker. Less than 2 is
        // therefore impossible in a sound file.
        const std::size_t len = bigEndian(b, at + 2, 2);
        if (len < 2) return std::nullopt;
        // C0 to CF start a frame, except C4 (Huffman tables), C8 (reserved) and CC (arithmetic
        // coding settings), which lie in the same range but hold no picture size.
        const bool sof = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (sof) {
            // Marker (2), length (2), sample precision (1), height (2) and width (2) make the nine
            // bytes needed.
            if (at + 9 > b.size()) return std::nullopt;
            // JPEG stores the height before the width, the reverse of PNG, so the width is read
            // from the later offset.
            PixelSize s{bigEndian(b, at + 7, 2), bigEndian(b, at + 5, 2)};
            if (s.width == 0 || s.height == 0) return std::nullopt;
            return s;
        }
        // Steps over marker and segment: at 2 with a length of 4 the next marker is at 2 + 2 + 4 =
        // 8.
        at += 2 + len;
    }
    return std::nullopt;
}

// Reads the size from the file's head without decoding the picture. Missing files, other
// extensions and broken headers all give nullopt, so a result means that the file is there and its
// header reads.
std::optional<PixelSize> imageSize(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    // 64 KiB are enough for a PNG header. A JPEG whose frame header lies further in, behind long
    // metadata, gives nullopt.
    std::vector<unsigned char> head(64 * 1024);
    in.read(reinterpret_cast<char*>(head.data()), static_cast<std::streamsize>(head.size()));
    // Cut down to what was really read, or the zeros behind a short file would be taken for its
    // content.
    head.resize(static_cast<std::size_t>(in.gcount()));
    const auto ext = file.extension().string();
    return ext == ".png" ? pngSize(head) : ext == ".jpg" ? jpgSize(head) : std::nullopt;
}

fs::path variant(const fs::path& base, const std::string& suffix) {
    return base.parent_path() / (base.stem().string() + suffix + base.extension().string());
}

// Tells the larger sizes from the base pictures by the end of the name, before the extension.
bool isVariant(const fs::path& p) {
    const auto stem = p.stem().string();
    return stem.ends_with("@2x") || stem.ends_with("@4x");
}

// The pictures the game names, by resource path.
const std::vector<std::string> kPicturePaths = {
    "background/a2.jpg",
    "background/a3.jpg",
    "background/a4.jpg",
    "background/game1.jpg",
    "education/background/chamanzar.jpg",
    "education/background/darya.jpg",
    "education/background/jangal.jpg",
    "education/background/mazrae.jpg",
    "education/items/Bastani1.png",
    "education/items/Bastani2.png",
    "education/items/apple1.png",
    "education/items/apple2.png",
    "education/items/ball1.png",
    "education/items/ball2.png",
    "education/items/baloon.png",
    "education/items/banana.png",
    "education/items/butterfly.png",
    "education/items/butterfly2.png",
    "education/items/cake5.png",
    "education/items/candy.png",
    "education/items/candy2.png",
    "education/items/carrot.png",
    "education/items/chicken.png",
    "education/items/egg1.png",
    "education/items/frame1.png",
    "education/items/gaav.png",
    "education/items/gharch1.png",
    "education/items/gharch2.png",
    "education/items/gharch3.png",
    "education/items/gharch4.png",
    "education/items/gharch5.png",
    "education/items/gilas.png",
    "education/items/golabi.png",
    "education/items/hashtpa1.png",
    "education/items/hashtpa2.png",
    "education/items/juje1.png",
    "education/items/juje2.png",
    "education/items/juje4.png",
    "education/items/kebrit.png",
    "education/items/mahi1.png",
    "education/items/mahi2.png",
    "education/items/mahi3.png",
    "education/items/mahi4.png",
    "education/items/meimun.png",
    "education/items/meimun2.png",
    "education/items/meimun3.png",
    "education/items/parandeh3.png",
    "education/items/parandeh4.png",
    "education/items/pencil.png",
    "education/items/rubah.png",
    "education/items/rubah2.png",
    "education/items/sabad.png",
    "education/items/setare.png",
    "education/items/shir.png",
    "education/items/watermelon.png",
    "education/items/zarafe.png",
    "education/items/zirdaryaee.png",
    "game/1-1/charkh.png",
    "game/1-1/color.png",
    "game/1-1/color_helper.png",
    "game/1-1/mile.png",
    "game/1-1/rect.png",
    "game/1-1/train.png",
    "game/1-2/frame1.png",
    "game/1-2/frame2.png",
    "game/1-2/item1.png",
    "game/1-2/item10.png",
    "game/1-2/item11.png",
    "game/1-2/item111.png",
    "game/1-2/item2.png",
    "game/1-2/item22.png",
    "game/1-2/item222.png",
    "game/1-2/item3.png",
    "game/1-2/item33.png",
    "game/1-2/item333.png",
    "game/1-2/item4.png",
    "game/1-2/item44.png",
    "game/1-2/item444.png",
    "game/1-2/item5.png",
    "game/1-2/item55.png",
    "game/1-2/item555.png",
    "game/1-2/item6.png",
    "game/1-2/item66.png",
    "game/1-2/item7.png",
    "game/1-2/item8.png",
    "game/1-2/item9.png",
    "game/1-3/item1.png",
    "game/1-3/item11.png",
    "game/1-3/item111.png",
    "game/1-3/item2.png",
    "game/1-3/item22.png",
    "game/1-3/item222.png",
    "game/1-3/item3.png",
    "game/1-3/item33.png",
    "game/1-3/item4.png",
    "game/1-3/item44.png",
    "game/1-3/item5.png",
    "game/1-3/item55.png",
    "game/1-4/frame1.png",
    "game/1-4/hand1.png",
    "game/1-4/hand11.png",
    "game/1-4/hand2.png",
    "game/1-4/hand22.png",
    "game/1-4/hand3.png",
    "game/1-4/hand33.png",
    "game/1-4/hand4.png",
    "game/1-4/hand44.png",
    "game/1-4/hand5.png",
    "game/1-4/item1.png",
    "game/1-4/item2.png",
    "game/1-4/item3.png",
    "game/1-4/item4.png",
    "game/1-5/1.png",
    "game/1-5/11.png",
    "game/1-5/111.png",
    "game/1-5/1111.png",
    "game/1-5/11111.png",
    "game/1-5/2.png",
    "game/1-5/22.png",
    "game/1-5/222.png",
    "game/1-5/2222.png",
    "game/1-5/22222.png",
    "game/1-5/3.png",
    "game/1-5/33.png",
    "game/1-5/333.png",
    "game/1-5/3333.png",
    "game/1-5/33333.png",
    "game/1-5/4.png",
    "game/1-5/44.png",
    "game/1-5/444.png",
    "game/1-5/4444.png",
    "game/1-5/44444.png",
    "game/1-5/5.png",
    "game/1-5/55.png",
    "game/1-5/555.png",
    "game/1-5/5555.png",
    "game/1-5/55555.png",
    "game/1-5/frame1.png",
    "game/1-6/frame.png",
    "game/1-6/item1.png",
    "game/1-6/item2.png",
    "game/1-6/item3.png",
    "game/1-7/box.png",
    "game/2-2/1.png",
    "game/2-2/2.png",
    "game/2-2/3.png",
    "game/2-2/frame1.png",
    "game/2-2/frame2.png",
    "game/2-3/frame1.png",
    "game/2-3/mile.png",
    "game/2-4/a.png",
    "game/2-4/b.png",
    "game/3-2/apple1.png",
    "game/3-2/apple2.png",
    "game/3-2/apple3.png",
    "game/3-2/frame1.png",
    "game/3-5/baloon1.png",
    "game/3-5/baloon2.png",
    "game/3-5/baloon3.png",
    "game/3-5/baloon4.png",
    "game/4-2/1.png",
    "game/4-2/2.png",
    "game/4-2/3.png",
    "game/4-2/4.png",
    "game/4-2/5.png",
    "game/4-2/frame1.png",
    "game/4-3/apple1.png",
    "game/4-3/apple2.png",
    "game/4-3/apple3.png",
    "game/4-3/barg.png",
    "game/4-4/item1.png",
    "game/4-4/item11.png",
    "game/4-4/item2.png",
    "game/4-4/item22.png",
    "game/4-4/item3.png",
    "game/4-4/item33.png",
    "game/4-4/item4.png",
    "game/4-4/item44.png",
    "game/4-4/item5.png",
    "game/4-4/item55.png",
    "game/5-1/frame1.png",
    "game/5-6/1.png",
    "game/5-6/2.png",
    "game/5-6/3.png",
    "game/5-6/4.png",
    "game/5-6/5.png",
    "game/5-6/6.png",
    "game/5-7/cake.png",
    "game/5-7/frame.png",
    "game/5-7/gilas.png",
    "game/5-7/star.png",
    "game/5-7/watermelon.png",
    "game/6-3/frame.png",
    "game/6-5/frame5.png",
    "main/button/apps.png",
    "main/button/apps2.png",
    "main/button/comment.png",
    "main/button/comment2.png",
    "main/button/home.png",
    "main/button/home2.png",
    "main/button/question.png",
    "main/button/question2.png",
    "main/button/replaysound.png",
    "main/button/replaysound2.png",
    "main/button/share.png",
    "main/button/share2.png",
    "main/button/sound off2.png",
    "main/button/sound up.png",
    "main/mainmenu/1.png",
    "main/mainmenu/2.png",
    "main/mainmenu/3.png",
    "main/mainmenu/4.png",
    "main/mainmenu/5.png",
    "main/mainmenu/6.png",
    "main/mainmenu/7.png",
    "main/mainmenu/8.png",
    "main/mainmenu/9.png",
    "main/mainmenu/afteredu.png",
    "main/mainmenu/arrow.png",
    "main/mainmenu/cloud1.png",
    "main/mainmenu/cloud2.png",
    "main/mainmenu/exitframe.png",
    "main/mainmenu/home.png",
    "main/mainmenu/home1.png",
    "main/mainmenu/home2.png",
    "main/mainmenu/khune1 abr.png",
    "main/mainmenu/khune1.png",
    "main/mainmenu/khune2 abr.png",
    "main/mainmenu/khune2.png",
    "main/mainmenu/khune3 abr.png",
    "main/mainmenu/khune3.png",
    "main/mainmenu/khune4 abr.png",
    "main/mainmenu/khune4.png",
    "main/mainmenu/khune5 abr.png",
    "main/mainmenu/khune5.png",
    "main/mainmenu/khune6 abr.png",
    "main/mainmenu/khune6.png",
    "main/mainmenu/leftmenu.png",
    "main/mainmenu/logo.png",
    "main/mainmenu/next.png",
    "main/mainmenu/next2.png",
    "main/mainmenu/no.png",
    "main/mainmenu/no2.png",
    "main/mainmenu/retry.png",
    "main/mainmenu/retry2.png",
    "main/mainmenu/rightmenu.png",
    "main/mainmenu/star.png",
    "main/mainmenu/star2.png",
    "main/mainmenu/sun.png",
    "main/mainmenu/tablo.png",
    "main/mainmenu/tablo2.png",
    "main/mainmenu/tablo_ad.png",
    "main/mainmenu/tablo_shade.png",
    "main/mainmenu/yes.png",
    "main/mainmenu/yes2.png",
    "particles/star.png",
};

TEST(PictureSize, ReadsPngAndJpegHeadersAndRejectsBrokenOnes) {
    // Just the 24 bytes the reader needs, with 0x01E0 = 480 as width and 0x0168 = 360 as height.
    std::vector<unsigned char> png{0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n', 0, 0, 0, 13, 'I', 'H', 'D', 'R',
                                   0, 0, 1, 0xE0, 0, 0, 1, 0x68};
    EXPECT_EQ(pngSize(png), (PixelSize{480, 360}));
    // Index 14 is the D of IHDR: the signature still fits, but the chunk type no longer does.
    png[14] = 'X';
    EXPECT_FALSE(pngSize(png));
    EXPECT_FALSE(pngSize({0x89, 'P', 'N', 'G'}));

    // an APP0 segment comes before the frame header
    std::vector<unsigned char> jpg{0xFF, 0xD8, 0xFF, 0xE0, 0, 4, 'J', 'F', 0xFF, 0xC0, 0, 17, 8, 0x01, 0x68, 0x01, 0xE0};
    // The walk goes from 2 over the APP0 segment to 8, where FF C0 starts the frame. Its nine
    // bytes end exactly at the vector's size of 17, so this also tests the edge of the length
    // check.
    EXPECT_EQ(jpgSize(jpg), (PixelSize{480, 360}));
    // Twelve bytes still hold the frame's marker and length but not its size: 8 + 9 = 17 is more
    // than 12.
    jpg.resize(12);
    EXPECT_FALSE(jpgSize(jpg));
    // Where a marker should begin stands 0x12 and not FF.
    EXPECT_FALSE(jpgSize({0xFF, 0xD8, 0x12, 0x34, 0, 0}));
    // A segment length of 0 is smaller than the length field itself.
    EXPECT_FALSE(jpgSize({0xFF, 0xD8, 0xFF, 0xE0, 0, 0}));
}

TEST(Pictures, EveryPictureHasItsDoubleAndQuadrupleSizes) {
    const fs::path root(PEBBLE_RESOURCES);
    // The resources are a build product; without them the test is skipped and does not fail.
    if (!fs::is_directory(root)) GTEST_SKIP() << "no built resource folder at " << root;
    std::size_t seen = 0;
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        const auto& p = entry.path();
        const auto ext = p.extension().string();
        if (!entry.is_regular_file() || (ext != ".png" && ext != ".jpg") || isVariant(p)) continue;
        ++seen;
        const auto rel = fs::relative(p, root).string();
        const auto base = imageSize(p);
        // The base size is needed for the products below, so an unreadable one ends the test at
        // once.
        ASSERT_TRUE(base) << rel << ": unreadable picture";
        // A base of 480 x 360 needs 960 x 720 for "@2x" and 1920 x 1440 for "@4x", exact to the
        // pixel.
        for (const auto& [suffix, k] : {std::pair{std::string("@2x"), 2u}, std::pair{std::string("@4x"), 4u}}) {
            const auto v = imageSize(variant(p, suffix));
            ASSERT_TRUE(v) << rel << ": " << suffix << " missing or unreadable";
            EXPECT_EQ(*v, (PixelSize{base->width * k, base->height * k})) << rel << " " << suffix;
        }
    }
    // The folder must hold at least as many base pictures as the game names. This also keeps an
    // empty folder from passing with nothing compared.
    EXPECT_GE(seen, kPicturePaths.size());
}

// Goes from the list to the folder, where the test before goes through whatever the folder holds.
// A named picture must also have a readable header; being there is not enough.
TEST(Pictures, EveryNamedPictureIsBuilt) {
    const fs::path root(PEBBLE_RESOURCES);
    if (!fs::is_directory(root)) GTEST_SKIP() << "no built resource folder at " << root;
    // Gathered first and reported once, with the count and the first name.
    std::vector<std::string> missing;
    for (const auto& p : kPicturePaths)
        if (!imageSize(root / fs::path(p))) missing.push_back(p);
    EXPECT_TRUE(missing.empty()) << missing.size() << " missing, first: " << (missing.empty() ? "" : missing.front());
}

}  // namespace
}  // namespace pebble
