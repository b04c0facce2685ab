#pragma once
// A late-game save, written by code: all six ponds bought, renovated and automated with their
// stands far along, money to spend, the restaurant open with its furniture raised, and a full
// merge board of equal pairs. For the long-running tests and the frame benchmarks alike.

namespace eng {
class SettingsStore;
}

namespace lk_test {

// Writes the save's keys into `store` (and saves).
void WriteLateGameSave(eng::SettingsStore& store);

}  // namespace lk_test
