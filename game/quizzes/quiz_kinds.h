#pragma once
// The kinds of counting quiz, plugged into the level frame.
namespace pebble {

void registerQuizKinds();
void registerTwoPanelPickKind();  // the nine two-panel levels
void registerHandCardKinds();     // hand cards, one-panel pick, missing count

}  // namespace pebble
