#pragma once
// Deliberately wrong: the layering check must refuse this include.
#include <SDL.h>
