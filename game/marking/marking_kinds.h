#pragma once
// The kinds of counting-by-marking level, plugged into the level frame, and the select-then-place
// boards that the pattern puzzles build on.
namespace pebble {

void registerMarkingKinds();
void registerChartKinds();       // picture chart and tally table
void registerMatchCountKinds();  // match count, count left, make five, bar sum
void registerCountPairKind();    // count pair

}  // namespace pebble
