#pragma once
// The last few skin files put in force, each with what was made of it, so that going back to a
// skin shown a moment ago (the user trying skins from the menu) costs no unpacking, parsing or
// style sheet again: only GTK's restyle. A skin is known by its whole file, byte for byte; two
// files that differ anywhere are two skins. Toolkit-free.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <list>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

namespace lx::engine {

template <typename Prepared>
class RecentSkins {
 public:
  explicit RecentSkins(std::size_t capacity) : capacity_(capacity) {}

  // What was made of this very file, or null; a hit becomes the most recent entry.
  Prepared* Find(std::span<const std::uint8_t> file) {
    const std::size_t hash = Hash(file);
    for (auto it = entries_.begin(); it != entries_.end(); ++it) {
      if (it->hash == hash && std::ranges::equal(it->file, file)) {
        entries_.splice(entries_.begin(), entries_, it);
        return &entries_.front().prepared;
      }
    }
    return nullptr;
  }

  // Remembers what was made of `file` as the most recent entry; the least recent one goes
  // when there are more than the capacity. The file is copied: the caller's bytes are only
  // lent for the call. Throws std::bad_alloc, and then changes nothing.
  void Add(std::span<const std::uint8_t> file, Prepared prepared) {
    if (capacity_ == 0) return;
    std::vector<std::uint8_t> copy(file.begin(), file.end());
    entries_.push_front(Entry{Hash(file), std::move(copy), std::move(prepared)});
    while (entries_.size() > capacity_) entries_.pop_back();
  }

  std::size_t size() const { return entries_.size(); }

 private:
  struct Entry {
    std::size_t hash;
    std::vector<std::uint8_t> file;
    Prepared prepared;
  };

  static std::size_t Hash(std::span<const std::uint8_t> file) {
    return std::hash<std::string_view>{}(
        std::string_view(reinterpret_cast<const char*>(file.data()), file.size()));
  }

  std::size_t capacity_;
  std::list<Entry> entries_;  // most recent first
};

}  // namespace lx::engine
