#pragma once
// A map that forgets its least recently used entries beyond a count or a byte budget.

#include <cstddef>
#include <functional>
#include <list>
#include <string>
#include <unordered_map>
#include <utility>

namespace eng {

template <class Value>
class LruCache {
 public:
  LruCache(std::size_t maxEntries, std::size_t maxBytes)
      : maxEntries_(maxEntries), maxBytes_(maxBytes) {}

  // The value under `key`, now the most recently used; null when absent.
  Value* Find(const std::string& key) {
    const auto it = index_.find(key);
    if (it == index_.end()) return nullptr;
    order_.splice(order_.begin(), order_, it->second);
    return &it->second->value;
  }

  // Stores a value of `bytes` under `key` and evicts old entries to stay within the budgets
  // (never the new one).
  Value& Insert(const std::string& key, Value value, std::size_t bytes) {
    Erase(key);
    order_.push_front(Node{key, std::move(value), bytes});
    index_[key] = order_.begin();
    bytes_ += bytes;
    while (order_.size() > 1 && (order_.size() > maxEntries_ || bytes_ > maxBytes_)) {
      EraseNode(std::prev(order_.end()));
    }
    return order_.front().value;
  }

  void Erase(const std::string& key) {
    const auto it = index_.find(key);
    if (it != index_.end()) EraseNode(it->second);
  }
  void Clear() {
    order_.clear();
    index_.clear();
    bytes_ = 0;
  }
  std::size_t size() const { return order_.size(); }
  std::size_t bytes() const { return bytes_; }

 private:
  struct Node {
    std::string key;
    Value value;
    std::size_t bytes;
  };
  void EraseNode(typename std::list<Node>::iterator node) {
    bytes_ -= node->bytes;
    index_.erase(node->key);
    order_.erase(node);
  }

  std::size_t maxEntries_;
  std::size_t maxBytes_;
  std::size_t bytes_ = 0;
  std::list<Node> order_;
  std::unordered_map<std::string, typename std::list<Node>::iterator> index_;
};

}  // namespace eng
