/*
 * An LRU cache over page handles, in which each entry owns its bitmap and is charged 4 bytes per
 * pixel.
 */
#include "engine/backend/web/bitmap_cache.hpp"

#include "engine/backend/web/canvas_api.hpp"

namespace eng::web {

BitmapCache::Owned::~Owned() {
  // A moved-from Owned has handle 0, so a bitmap is released once, by its last holder.
  if (bitmap_.handle > 0) lkweb_release(bitmap_.handle);
}

BitmapCache::BitmapCache(std::size_t maxEntries, std::size_t byteBudget)
    : bitmaps_(maxEntries, byteBudget) {}

const Bitmap* BitmapCache::Find(const std::string& key) {
  const Owned* found = bitmaps_.Find(key);
  return found ? &found->bitmap() : nullptr;
}

const Bitmap& BitmapCache::Insert(const std::string& key, Bitmap bitmap) {
  const std::size_t bytes = static_cast<std::size_t>(bitmap.width) * bitmap.height * 4;
  ++made_;
  return bitmaps_.Insert(key, Owned(bitmap), bytes).bitmap();
}

}  // namespace eng::web
