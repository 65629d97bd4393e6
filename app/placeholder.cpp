// the game library is never empty, whatever areas have landed
