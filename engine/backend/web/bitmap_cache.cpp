#include "engine/backend/web/bitmap_cache.hpp"

#include <iterator>

#include "engine/backend/web/canvas_api.hpp"

namespace eng::web {

BitmapCache::BitmapCache(std::size_t maxEntries, std::size_t byteBudget)
    : maxEntries_(maxEntries), byteBudget_(byteBudget) {}

BitmapCache::~BitmapCache() {
  for (const Node& node : order_) lkweb_release(node.bitmap.handle);
}

const Bitmap* BitmapCache::Find(const std::string& key) {
  const auto it = index_.find(key);
  if (it == index_.end()) return nullptr;
  order_.splice(order_.begin(), order_, it->second);
  return &it->second->bitmap;
}

const Bitmap& BitmapCache::Insert(const std::string& key, Bitmap bitmap) {
  if (const auto old = index_.find(key); old != index_.end()) Forget(old->second);
  const std::size_t bytes = static_cast<std::size_t>(bitmap.width) * bitmap.height * 4;
  order_.push_front(Node{key, bitmap, bytes});
  index_[key] = order_.begin();
  bytes_ += bytes;
  ++made_;
  while (order_.size() > 1 && (order_.size() > maxEntries_ || bytes_ > byteBudget_)) {
    Forget(std::prev(order_.end()));
  }
  return order_.front().bitmap;
}

void BitmapCache::Forget(std::list<Node>::iterator node) {
  lkweb_release(node->bitmap.handle);
  bytes_ -= node->bytes;
  index_.erase(node->key);
  order_.erase(node);
}

}  // namespace eng::web
