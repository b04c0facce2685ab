#pragma once
// A game folder with no floor plan beside it: the check refuses the tree.
