/*
 * Reads the pixel size of a picture from the first bytes of its file and picks the denser variant
 * of a picture for a given content scale. SdlMedia answers size questions with these: the resolver
 * turns a folder and name into a path, the header gives the size, and resource sizes are
 * remembered in sizes_. Text sizes are passed on to the text layout, which finds its fonts through
 * the same resolver.
 */
#include "backend/sdl/sdl_media.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <vector>

#include "runtime/display/picture_header.h"

namespace pebble {

namespace {

// Enough for a PNG header and for the JPEG headers before the frame in all but odd files; a JPEG
// whose frame header comes later is read further, up to the download limit.
constexpr std::size_t kHeadBytes = 64 * 1024;
constexpr std::size_t kMaxHeaderBytes = 8 * 1024 * 1024;

// The result is cut to the bytes really read, so one shorter than n means the file ended.
std::string readHead(std::ifstream& in, std::size_t n) {
    std::string out(n, '\0');
    in.read(out.data(), static_cast<std::streamsize>(n));
    out.resize(static_cast<std::size_t>(in.gcount()));
    return out;
}

}  // namespace

std::optional<std::pair<int, int>> readImageHeaderSize(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    std::string head = readHead(in, kHeadBytes);
    auto size = pictureHeaderSize(head);
    // A full first block means the file may go on, and also that head[0] exists. The stream stands
    // right after that block, so the appended bytes continue it without a gap, up to 8 MiB
    // together.
    if (!size && head.size() == kHeadBytes && head[0] == '\xff') {
        head += readHead(in, kMaxHeaderBytes - kHeadBytes);
        size = pictureHeaderSize(head);
    }
    if (!size) return std::nullopt;
    return std::make_pair(size->width, size->height);
}

PictureFile pictureVariant(const PathResolver& resolve, Folder folder, const std::string& name, double contentScale) {
    std::string base = resolve(folder, name);
    if (base.empty()) return {};
    auto dot = name.rfind('.');
    if (dot != std::string::npos && contentScale >= 1.5) {
        std::error_code ec;
        for (int factor : {4, 2}) {
            if ((factor == 4 && contentScale < 3) ) continue;
            std::string v = resolve(folder, name.substr(0, dot) + "@" + std::to_string(factor) + "x" + name.substr(dot));
            if (!v.empty() && std::filesystem::exists(v, ec)) return {v, factor};
        }
    }
    return {base, 1};
}

SdlMedia::SdlMedia(PathResolver resolve)
    : resolve_(std::move(resolve)), text_([this](const std::string& font) {
          std::string p = resolve_(Folder::Resource, font);
          std::error_code ec;
          return (!p.empty() && std::filesystem::exists(p, ec)) ? p : std::string();
      }) {}

std::optional<std::pair<double, double>> SdlMedia::imageSize(const std::string& path, Folder folder) {
    auto key = std::make_pair(static_cast<int>(folder), path);
    // Pictures of the temporary folder change under the same name (downloads); never cache them.
    if (folder == Folder::Resource) {
        if (auto it = sizes_.find(key); it != sizes_.end()) return it->second;
    }
    std::optional<std::pair<double, double>> out;
    std::string file = resolve_(folder, path);
    if (!file.empty()) {
        if (auto s = readImageHeaderSize(file)) out = std::make_pair(double(s->first), double(s->second));
    }
    // Failures are stored too, so an unreadable resource stays without a size and is not opened
    // again.
    if (folder == Folder::Resource) sizes_[key] = out;
    return out;
}

std::pair<double, double> SdlMedia::textSize(const std::string& text, const TextStyle& style) {
    return text_.measure(text, style);
}

}  // namespace pebble
