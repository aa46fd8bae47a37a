#include "bench/skin/lzma_floor.h"

#include <lzma.h>

#include <algorithm>
#include <array>

namespace lx::bench {

namespace {
constexpr std::size_t kHeaderSize = 15;
}  // namespace

std::uint32_t StatedLength(std::span<const std::uint8_t> file) {
  if (file.size() < kHeaderSize) return 0;
  return static_cast<std::uint32_t>(file[6]) | static_cast<std::uint32_t>(file[7]) << 8 |
         static_cast<std::uint32_t>(file[8]) << 16 | static_cast<std::uint32_t>(file[9]) << 24;
}

bool DecodeSheStream(std::span<const std::uint8_t> file, std::span<std::uint8_t> out) {
  if (file.size() < kHeaderSize) return false;
  // The stream's own properties (lc 3, lp 0, pb 2), a window no larger than the content and the
  // known length: the same decoder set-up as any reader of these files needs.
  lzma_options_lzma options{};
  options.dict_size = std::max<std::uint32_t>(LZMA_DICT_SIZE_MIN, static_cast<std::uint32_t>(out.size()));
  options.lc = 3;
  options.lp = 0;
  options.pb = 2;
  options.ext_flags = LZMA_LZMA1EXT_ALLOW_EOPM;
  lzma_set_ext_size(options, out.size());
  const std::array<lzma_filter, 2> filters = {{
      {LZMA_FILTER_LZMA1EXT, &options},
      {LZMA_VLI_UNKNOWN, nullptr},
  }};
  lzma_stream stream = LZMA_STREAM_INIT;
  if (lzma_raw_decoder(&stream, filters.data()) != LZMA_OK) return false;
  stream.next_in = file.data() + kHeaderSize;
  stream.avail_in = file.size() - kHeaderSize;
  stream.next_out = out.data();
  stream.avail_out = out.size();
  lzma_ret ret;
  do {
    ret = lzma_code(&stream, LZMA_FINISH);
  } while (ret == LZMA_OK);
  const bool whole = ret == LZMA_STREAM_END && stream.total_out == out.size();
  lzma_end(&stream);
  return whole;
}

}  // namespace lx::bench
