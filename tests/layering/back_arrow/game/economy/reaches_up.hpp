#pragma once
// Deliberately wrong: the ground must not include the floor above it.
#include "game/economy/fine.hpp"
#include "game/merge/board.hpp"
