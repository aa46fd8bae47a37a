#include "engine/she_format.h"

#include <lzma.h>

#include <algorithm>
#include <array>
#include <new>
#include <utility>

namespace lx::engine {
namespace {

constexpr std::array<std::uint8_t, 4> kMagic = {'.', 'S', 'H', 'E'};
constexpr std::array<std::uint8_t, 2> kVersion = {0x00, 0x03};
// lc 3, lp 0, pb 2 as one byte ((pb * 5 + lp) * 9 + lc), then the 8 MiB dictionary.
constexpr std::array<std::uint8_t, 5> kProperties = {0x5D, 0x00, 0x00, 0x80, 0x00};

std::uint32_t ReadLe32(const std::uint8_t* p) {
  return static_cast<std::uint32_t>(p[0]) | static_cast<std::uint32_t>(p[1]) << 8 |
         static_cast<std::uint32_t>(p[2]) << 16 | static_cast<std::uint32_t>(p[3]) << 24;
}

}  // namespace

const char* Describe(SheError error) {
  switch (error) {
    case SheError::kNone: return "no error";
    case SheError::kTooShort: return "shorter than the skin file header";
    case SheError::kBadMagic: return "not a skin file (magic)";
    case SheError::kBadVersion: return "unknown skin file version";
    case SheError::kBadProperties: return "unexpected LZMA properties";
    case SheError::kEmptyContent: return "stated content length is 0";
    case SheError::kTooLarge: return "stated content length above the engine's limit";
    case SheError::kTruncatedStream: return "the stream ends before the stated length";
    case SheError::kCorruptStream: return "corrupt stream or wrong stated length";
    case SheError::kTrailingBytes: return "bytes after the end of the stream";
    case SheError::kOutOfMemory: return "out of memory";
  }
  return "unknown error";
}

SheError ReadSheHeader(std::span<const std::uint8_t> file, SheHeader& header) {
  if (file.size() < kSheHeaderSize) return SheError::kTooShort;
  if (!std::equal(kMagic.begin(), kMagic.end(), file.begin())) return SheError::kBadMagic;
  if (!std::equal(kVersion.begin(), kVersion.end(), file.begin() + 4)) return SheError::kBadVersion;
  if (!std::equal(kProperties.begin(), kProperties.end(), file.begin() + 10)) {
    return SheError::kBadProperties;
  }
  const std::uint32_t size = ReadLe32(file.data() + 6);
  if (size == 0) return SheError::kEmptyContent;
  if (size > kMaxUnpackedSize) return SheError::kTooLarge;
  header.unpacked_size = size;
  return SheError::kNone;
}

namespace {

// The decoder and its window, kept from one skin to the next. Made anew for every skin, they and
// the content took fresh pages from the kernel each time, and being handed (and zeroed) those
// pages took longer than the decoding itself. The window is the largest content the engine
// accepts, so that one allocation fits every skin; a skin touches only the part it reaches.
class Decoder {
 public:
  Decoder() = default;
  Decoder(const Decoder&) = delete;
  Decoder& operator=(const Decoder&) = delete;
  ~Decoder() { lzma_end(&stream_); }
  lzma_stream* get() { return &stream_; }

 private:
  lzma_stream stream_ = LZMA_STREAM_INIT;
};

SheError Decode(std::span<const std::uint8_t> file, std::uint32_t length,
                std::vector<std::uint8_t>& content) {
  try {
    content.resize(length);
  } catch (const std::bad_alloc&) {
    return SheError::kOutOfMemory;
  }

  // The raw LZMA1 decoder that is told the length: it stops there and accepts an end marker
  // only right at that point, so a stream that would give more or less is refused, and so is a
  // match that reaches back past the start of the output, whatever the window's size.
  lzma_options_lzma options{};
  options.dict_size = kMaxUnpackedSize;
  options.lc = 3;
  options.lp = 0;
  options.pb = 2;
  options.ext_flags = LZMA_LZMA1EXT_ALLOW_EOPM;
  lzma_set_ext_size(options, length);
  const std::array<lzma_filter, 2> filters = {{
      {LZMA_FILTER_LZMA1EXT, &options},
      {LZMA_VLI_UNKNOWN, nullptr},
  }};

  static thread_local Decoder decoder;
  lzma_stream* s = decoder.get();
  const lzma_ret init = lzma_raw_decoder(s, filters.data());
  if (init == LZMA_MEM_ERROR) return SheError::kOutOfMemory;
  if (init != LZMA_OK) return SheError::kCorruptStream;

  s->next_in = file.data() + kSheHeaderSize;
  s->avail_in = file.size() - kSheHeaderSize;
  s->next_out = content.data();
  s->avail_out = content.size();
  lzma_ret ret;
  do {
    ret = lzma_code(s, LZMA_FINISH);
  } while (ret == LZMA_OK);

  switch (ret) {
    case LZMA_STREAM_END:
      if (s->avail_in != 0) return SheError::kTrailingBytes;
      if (s->total_out != length) return SheError::kCorruptStream;
      return SheError::kNone;
    case LZMA_BUF_ERROR:
      // No progress with all input given: the stream stops short.
      return s->avail_in == 0 ? SheError::kTruncatedStream : SheError::kCorruptStream;
    case LZMA_MEM_ERROR: return SheError::kOutOfMemory;
    default: return SheError::kCorruptStream;
  }
}

}  // namespace

SheError UnpackSheFile(std::span<const std::uint8_t> file, std::vector<std::uint8_t>& content) {
  // Cleared, not freed: a caller that keeps its vector for the next skin keeps its memory too.
  content.clear();
  SheHeader header;
  if (const SheError error = ReadSheHeader(file, header); error != SheError::kNone) return error;
  const SheError error = Decode(file, header.unpacked_size, content);
  if (error != SheError::kNone) content.clear();
  return error;
}

}  // namespace lx::engine
