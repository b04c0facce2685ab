#pragma once
// The plot of a bot run: coins, income per minute and crystals on a log scale above, the
// ponds, the restaurant's level and the dishes below, the breaks shaded, the ponds and levels
// marked where they came.

#include <filesystem>
#include <string>

namespace app {

class BotJournal;

// Draws the stretch [from, to] seconds of the run into a PNG; throws std::runtime_error.
void WritePlot(const BotJournal& journal, double from, double to, const std::string& title,
               const std::filesystem::path& file);

}  // namespace app
