#pragma once
// Texts that come from a server are bounded where they enter, before anything lays them out,
// draws them or saves them: a caption or a note longer than its limit is cut on a character
// boundary and ends in an ellipsis; a link that long is no link at all (a cut one would lead
// nowhere).
#include <cstddef>
#include <string>

namespace pebble {

// The house-ad board's caption: an app's name, a line under its picture.
constexpr std::size_t kMaxCaptionChars = 300;
// The change notes of a new version, shown in its alert.
constexpr std::size_t kMaxNoteChars = 3000;
// A link or a package name.
constexpr std::size_t kMaxLinkBytes = 2048;

// `text` when it has at most `maxChars` characters (UTF-8), else its first `maxChars - 1`
// characters and "…". A byte that does not begin a character counts with the one before it, so
// the cut never splits a character, whatever the bytes.
std::string capText(const std::string& text, std::size_t maxChars);

// Whether a link or a package name is short enough to be taken.
inline bool linkFits(const std::string& link) { return link.size() <= kMaxLinkBytes; }

}  // namespace pebble
