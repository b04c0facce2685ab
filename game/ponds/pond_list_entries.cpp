/*
 * Reads a pond's bought state from the store; a missing pond counts as not bought.
 */
#include "game/ponds/pond_list_entries.hpp"

namespace game {

bool PondBought(const eng::SettingsStore& store,
                const std::vector<eng::Ref<eng::GameObject>>& ponds, std::size_t i) {
  return i < ponds.size() && ponds[i] && store.GetInt(ponds[i]->name()) != 0;
}

}  // namespace game
