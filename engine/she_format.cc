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

// Ends a liblzma stream whatever way the decoding leaves.
class LzmaStream {
 public:
  LzmaStream() = default;
  LzmaStream(const LzmaStream&) = delete;
  LzmaStream& operator=(const LzmaStream&) = delete;
  ~LzmaStream() { lzma_end(&stream_); }
  lzma_stream* get() { return &stream_; }

 private:
  lzma_stream stream_ = LZMA_STREAM_INIT;
};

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

SheError UnpackSheFile(std::span<const std::uint8_t> file, std::vector<std::uint8_t>& content) {
  content.clear();
  SheHeader header;
  if (const SheError error = ReadSheHeader(file, header); error != SheError::kNone) return error;

  std::vector<std::uint8_t> out;
  try {
    out.resize(header.unpacked_size);
  } catch (const std::bad_alloc&) {
    return SheError::kOutOfMemory;
  }

  // The raw LZMA1 decoder that is told the length: it stops there and accepts an end marker
  // only right at that point, so a stream that would give more or less is refused. The window
  // need not exceed the content: no match can reach further back than the start of the output,
  // so a window of the content's length decodes every valid stream and keeps the decoder's own
  // memory within the same cap as the content.
  lzma_options_lzma options{};
  options.dict_size = std::max<std::uint32_t>(LZMA_DICT_SIZE_MIN, header.unpacked_size);
  options.lc = 3;
  options.lp = 0;
  options.pb = 2;
  options.ext_flags = LZMA_LZMA1EXT_ALLOW_EOPM;
  lzma_set_ext_size(options, header.unpacked_size);
  const std::array<lzma_filter, 2> filters = {{
      {LZMA_FILTER_LZMA1EXT, &options},
      {LZMA_VLI_UNKNOWN, nullptr},
  }};

  LzmaStream stream;
  const lzma_ret init = lzma_raw_decoder(stream.get(), filters.data());
  if (init == LZMA_MEM_ERROR) return SheError::kOutOfMemory;
  if (init != LZMA_OK) return SheError::kCorruptStream;

  lzma_stream* s = stream.get();
  s->next_in = file.data() + kSheHeaderSize;
  s->avail_in = file.size() - kSheHeaderSize;
  s->next_out = out.data();
  s->avail_out = out.size();
  lzma_ret ret;
  do {
    ret = lzma_code(s, LZMA_FINISH);
  } while (ret == LZMA_OK);

  switch (ret) {
    case LZMA_STREAM_END:
      if (s->avail_in != 0) return SheError::kTrailingBytes;
      if (s->total_out != header.unpacked_size) return SheError::kCorruptStream;
      break;
    case LZMA_BUF_ERROR:
      // No progress with all input given: the stream stops short.
      return s->avail_in == 0 ? SheError::kTruncatedStream : SheError::kCorruptStream;
    case LZMA_MEM_ERROR: return SheError::kOutOfMemory;
    default: return SheError::kCorruptStream;
  }
  content = std::move(out);
  return SheError::kNone;
}

}  // namespace lx::engine
