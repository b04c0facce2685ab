#pragma once
// Downwards: allowed.
#include "game/economy/fine.hpp"
