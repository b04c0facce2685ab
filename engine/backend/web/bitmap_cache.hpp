#pragma once
// The page's bitmaps by what they show, forgetting the least recently used beyond a count or
// a byte budget; a forgotten bitmap is released in the page at once.

#include <cstddef>
#include <list>
#include <string>
#include <unordered_map>

namespace eng::web {

struct Bitmap {
  int handle = 0;
  int width = 0;
  int height = 0;
};

class BitmapCache {
 public:
  BitmapCache(std::size_t maxEntries, std::size_t byteBudget);
  ~BitmapCache();
  BitmapCache(const BitmapCache&) = delete;
  BitmapCache& operator=(const BitmapCache&) = delete;

  // Now the most recently used; null when absent.
  const Bitmap* Find(const std::string& key);
  // Keeps `bitmap` (owned from now on) and forgets old ones beyond the budgets, never this one.
  const Bitmap& Insert(const std::string& key, Bitmap bitmap);

  std::size_t size() const { return order_.size(); }
  std::size_t bytes() const { return bytes_; }
  int madeCount() const { return made_; }

 private:
  struct Node {
    std::string key;
    Bitmap bitmap;
    std::size_t bytes;
  };
  void Forget(std::list<Node>::iterator node);

  std::size_t maxEntries_;
  std::size_t byteBudget_;
  std::size_t bytes_ = 0;
  int made_ = 0;
  std::list<Node> order_;
  std::unordered_map<std::string, std::list<Node>::iterator> index_;
};

}  // namespace eng::web
