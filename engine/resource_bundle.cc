#include "engine/resource_bundle.h"

#include <algorithm>
#include <string_view>

namespace lx::engine {
namespace {

// Layout (all little-endian):
//   header   "GVariant", u32 version 0, u32 options 0, root pointer {u32 start, u32 end}
//   root     u32 bloom words (0), u32 buckets (1), u32 first item of the bucket (0), items
//   item     u32 hash, u32 parent (none), u32 key start, u16 key size, char type 'v', 0,
//            value pointer {u32 start, u32 end}
//   keys     the full paths
//   values   8-aligned GVariant "v" holding "(uuay)": size, flags 0, the file's bytes and a
//            zero byte (GLib leaves that byte off what it returns for an uncompressed file)
constexpr std::size_t kHeaderSize = 24;
constexpr std::size_t kItemSize = 24;
constexpr std::uint32_t kNoParent = 0xFFFFFFFF;
constexpr std::string_view kValueType = "(uuay)";

void SetLe32(std::vector<std::uint8_t>& out, std::size_t at, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) out[at + i] = static_cast<std::uint8_t>(v >> (8 * i));
}

void SetLe16(std::vector<std::uint8_t>& out, std::size_t at, std::uint16_t v) {
  out[at] = static_cast<std::uint8_t>(v);
  out[at + 1] = static_cast<std::uint8_t>(v >> 8);
}

void AppendLe32(std::vector<std::uint8_t>& out, std::uint32_t v) {
  out.resize(out.size() + 4);
  SetLe32(out, out.size() - 4, v);
}

// GVDB's key hash: djb2 over the key's bytes taken as signed chars.
std::uint32_t KeyHash(std::string_view key) {
  std::uint32_t hash = 5381;
  for (const char c : key) {
    hash = hash * 33 +
           static_cast<std::uint32_t>(static_cast<std::int32_t>(static_cast<signed char>(c)));
  }
  return hash;
}

}  // namespace

std::vector<std::uint8_t> BuildResourceBundle(std::span<const BundleFile> files) {
  const std::size_t root_start = kHeaderSize;
  const std::size_t items_start = root_start + 12;
  const std::size_t root_end = items_start + kItemSize * files.size();

  std::vector<std::uint8_t> out(root_end, 0);
  const std::string_view signature = "GVariant";
  std::copy(signature.begin(), signature.end(), out.begin());
  SetLe32(out, 16, static_cast<std::uint32_t>(root_start));
  SetLe32(out, 20, static_cast<std::uint32_t>(root_end));
  SetLe32(out, root_start, 0);      // no bloom filter
  SetLe32(out, root_start + 4, 1);  // one bucket, starting at item 0
  SetLe32(out, root_start + 8, 0);

  for (std::size_t i = 0; i < files.size(); ++i) {
    const BundleFile& file = files[i];
    const std::size_t item = items_start + kItemSize * i;

    const std::size_t key_start = out.size();
    out.insert(out.end(), file.path.begin(), file.path.end());

    while (out.size() % 8 != 0) out.push_back(0);
    const std::size_t value_start = out.size();
    AppendLe32(out, static_cast<std::uint32_t>(file.bytes.size()));
    AppendLe32(out, 0);  // flags: stored as is
    out.insert(out.end(), file.bytes.begin(), file.bytes.end());
    out.push_back(0);  // the file's terminating zero
    out.push_back(0);  // a variant's value is followed by a zero byte and its type
    out.insert(out.end(), kValueType.begin(), kValueType.end());

    SetLe32(out, item, KeyHash(file.path));
    SetLe32(out, item + 4, kNoParent);
    SetLe32(out, item + 8, static_cast<std::uint32_t>(key_start));
    SetLe16(out, item + 12, static_cast<std::uint16_t>(file.path.size()));
    out[item + 14] = 'v';
    SetLe32(out, item + 16, static_cast<std::uint32_t>(value_start));
    SetLe32(out, item + 20, static_cast<std::uint32_t>(out.size()));
  }
  return out;
}

}  // namespace lx::engine
