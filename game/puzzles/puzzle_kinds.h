#pragma once
// The kinds of pattern and colour puzzle, plugged into the level frame.
namespace pebble {

void registerPuzzleKinds();
void registerGridKinds();         // the select-then-place boards, fill-blanks and the Latin grid
void registerPatternKinds();      // pattern row and train colouring
void registerSingleBoardKinds();  // pattern choice, repeating row

}  // namespace pebble
