#include "backend/sdl/sdl_media.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <vector>

namespace pebble {

std::optional<std::pair<int, int>> readImageHeaderSize(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    unsigned char h[24] = {};
    in.read(reinterpret_cast<char*>(h), sizeof h);
    if (in.gcount() >= 24 && h[0] == 0x89 && h[1] == 'P' && h[2] == 'N' && h[3] == 'G') {
        auto be32 = [&](int o) { return (h[o] << 24) | (h[o + 1] << 16) | (h[o + 2] << 8) | h[o + 3]; };
        int w = be32(16), hh = be32(20);
        if (w > 0 && hh > 0) return std::make_pair(w, hh);
        return std::nullopt;
    }
    if (in.gcount() >= 2 && h[0] == 0xFF && h[1] == 0xD8) {
        // Walk the JPEG markers to the first frame header.
        in.clear();
        in.seekg(2);
        for (int guard = 0; guard < 512 && in; ++guard) {
            int c = in.get();
            while (c != 0xFF && in) c = in.get();
            int marker = in.get();
            while (marker == 0xFF) marker = in.get();
            if (!in) break;
            if (marker == 0xD8 || (marker >= 0xD0 && marker <= 0xD7) || marker == 0x01) continue;
            unsigned char len[2];
            in.read(reinterpret_cast<char*>(len), 2);
            int l = (len[0] << 8) | len[1];
            if (l < 2) break;
            if ((marker >= 0xC0 && marker <= 0xCF) && marker != 0xC4 && marker != 0xC8 && marker != 0xCC) {
                unsigned char sof[5];
                in.read(reinterpret_cast<char*>(sof), 5);
                int hh = (sof[1] << 8) | sof[2], w = (sof[3] << 8) | sof[4];
                if (w > 0 && hh > 0) return std::make_pair(w, hh);
                break;
            }
            in.seekg(l - 2, std::ios::cur);
        }
    }
    return std::nullopt;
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
    if (folder == Folder::Resource) sizes_[key] = out;
    return out;
}

std::pair<double, double> SdlMedia::textSize(const std::string& text, const TextStyle& style) {
    return text_.measure(text, style);
}

}  // namespace pebble
