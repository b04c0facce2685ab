#pragma once
// The page's bitmaps by what they show, forgetting the least recently used beyond a count or
// a byte budget; a forgotten bitmap is released in the page at once.

#include <cstddef>
#include <string>

#include "engine/core/lru_cache.hpp"

namespace eng::web {

struct Bitmap {
  int handle = 0;
  int width = 0;
  int height = 0;
};

class BitmapCache {
 public:
  BitmapCache(std::size_t maxEntries, std::size_t byteBudget);

  // Now the most recently used; null when absent.
  const Bitmap* Find(const std::string& key);
  // Keeps `bitmap` (owned from now on) and forgets old ones beyond the budgets, never this one.
  const Bitmap& Insert(const std::string& key, Bitmap bitmap);

  std::size_t size() const { return bitmaps_.size(); }
  std::size_t bytes() const { return bitmaps_.bytes(); }
  int madeCount() const { return made_; }

 private:
  // Releases its bitmap in the page when it goes.
  class Owned {
   public:
    explicit Owned(Bitmap bitmap) : bitmap_(bitmap) {}
    Owned(Owned&& other) noexcept : bitmap_(other.bitmap_) { other.bitmap_.handle = 0; }
    Owned& operator=(Owned&&) = delete;
    ~Owned();
    const Bitmap& bitmap() const { return bitmap_; }

   private:
    Bitmap bitmap_;
  };

  LruCache<Owned> bitmaps_;
  int made_ = 0;
};

}  // namespace eng::web
