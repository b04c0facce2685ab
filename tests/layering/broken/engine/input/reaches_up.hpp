#pragma once
// Deliberately wrong: the layering check must refuse these includes.
#include "engine/ui/canvas.hpp"
#include "game/common/stored_keys.hpp"
