#pragma once
// What a tap on a number box comes to, in every kind that has them.
namespace pebble {

enum class BoxVerdict {
    Ignored,  // closed, or no such box: nothing happens
    Wrong,
    Right,
};

}  // namespace pebble
