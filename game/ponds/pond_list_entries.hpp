#pragma once
// The pond lists (renovation, fish) hold one entry per pond, in pond order: a bought pond shows
// its entry and hides its placeholder; a pond not bought yet shows its placeholder, and its
// entry keeps the activity it has.

#include <cstddef>
#include <vector>

#include "engine/core/game_object.hpp"
#include "engine/core/object.hpp"
#include "engine/store/settings_store.hpp"

namespace game {

// Whether pond i (0-based) is bought: its object's name is its open key.
bool PondBought(const eng::SettingsStore& store,
                const std::vector<eng::Ref<eng::GameObject>>& ponds, std::size_t i);

// Shows the bought ponds' entries as above; returns whether a shown entry is `affordable`.
template <class Entry, class Affordable>
bool ShowBoughtPondEntries(const eng::SettingsStore& store,
                           const std::vector<eng::Ref<eng::GameObject>>& ponds,
                           const std::vector<eng::Ref<Entry>>& entries,
                           const std::vector<eng::Ref<eng::GameObject>>& placeholders,
                           Affordable&& affordable) {
  bool affordableShown = false;
  for (std::size_t i = 0; i < entries.size(); ++i) {
    Entry* entry = entries[i].get();
    eng::GameObject* placeholder = i < placeholders.size() ? placeholders[i].get() : nullptr;
    if (PondBought(store, ponds, i)) {
      if (entry) entry->gameObject().SetActive(true);
      if (placeholder) placeholder->SetActive(false);
    } else if (placeholder) {
      placeholder->SetActive(true);
    }
    if (entry && entry->gameObject().activeSelf() && affordable(*entry)) affordableShown = true;
  }
  return affordableShown;
}

}  // namespace game
