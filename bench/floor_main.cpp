// The bench's floor: a bare SDL program in the game's window, that no part of the game is in.

#include "floor.h"

int main() { return bench::RunFloor(); }
