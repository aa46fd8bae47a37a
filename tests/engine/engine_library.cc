/*
 * Loads the built skin engine with dlopen and binds its attach entry point, then calls it either
 * with a private copy of the bytes or with a raw pointer and count. RefusedCalls derives every
 * call the engine must refuse from carried skin 12, and Call sends each one through whichever of
 * the two paths its fields select. Attach and AttachRaw call attach_ directly, so they need
 * loaded() to be true first.
 */
#include "tests/engine/engine_library.h"

#include <dlfcn.h>
#include <gtest/gtest.h>

#include <memory>
#include <random>

#include "engine/attach_result.h"
#include "engine/she_format.h"
#include "tests/engine/she_test_files.h"
#include "tests/engine/skin_content_builder.h"

namespace lx::engine::test {

EngineLibrary::EngineLibrary() {
  // RTLD_NOW resolves every symbol at load, so a missing dependency shows here as a load error
  // rather than at the first call. RTLD_LOCAL keeps the library's symbols out of the global
  // namespace.
  handle_ = dlopen(LX_SKIN_ENGINE_LIBRARY, RTLD_NOW | RTLD_LOCAL);
  if (handle_ == nullptr) {
    // The dlerror text is kept for error(), and attach_ stays null, so loaded() reports false.
    error_ = dlerror();
    return;
  }
  attach_ = reinterpret_cast<AttachResFn>(dlsym(handle_, "SkinH_AttachRes"));
  if (attach_ == nullptr) error_ = "SkinH_AttachRes not exported";
}

EngineLibrary::~EngineLibrary() {
  if (handle_ != nullptr) dlclose(handle_);
}

int EngineLibrary::Attach(const std::vector<std::uint8_t>& skin) const {
  static const char kEmptyText[] = "";
  // make_unique of zero elements still gives a non-null pointer, so an empty skin reaches the
  // engine as a pointer with count 0, not as a null pointer.
  const auto copy = std::make_unique<unsigned char[]>(skin.size());
  std::copy(skin.begin(), skin.end(), copy.get());
  return attach_(copy.get(), static_cast<int>(skin.size()), kEmptyText, 0, 0, 0);
}

int EngineLibrary::AttachRaw(const unsigned char* skin, int count) const {
  return attach_(skin, count, "", 0, 0, 0);
}

// A count equal to the bytes' length goes through Attach, as the program calls it. Any other count
// goes raw with the vector's data, so "pointer with count 0" passes the whole skin's address with
// count 0.
int Call(const EngineLibrary& engine, const RefusedCall& call) {
  if (call.null_pointer) return engine.AttachRaw(nullptr, call.count);
  if (call.count == static_cast<int>(call.bytes.size())) return engine.Attach(call.bytes);
  return engine.AttachRaw(call.bytes.data(), call.count);
}

std::vector<RefusedCall> RefusedCalls() {
  using Bytes = std::vector<std::uint8_t>;
  const Bytes skin = ReadCarriedSkin(12);
  // A missing or short file would make the stated-size read at offsets 6 to 9, and the copies up
  // to the header's end, run past the file.
  if (skin.size() < kSheHeaderSize) {
    ADD_FAILURE() << "carried skin 12 missing";
    return {};
  }
  const auto size = static_cast<int>(skin.size());
  // The stated unpacked size, stored little-endian at offsets 6 to 9 as PutLe32 writes it, is the
  // base for the two off-by-one cases.
  const std::uint32_t stated = skin[6] | skin[7] << 8 | skin[8] << 16 | skin[9] << 24;
  std::vector<RefusedCall> calls;
  // add sets the count to the bytes' own length, so these cases go through Attach. Cases pushed
  // directly choose their own count.
  const auto add = [&](std::string what, Bytes bytes, int expected) {
    const int count = static_cast<int>(bytes.size());
    calls.push_back({std::move(what), std::move(bytes), false, count, expected});
  };
  // Every spoiled file starts from a fresh copy of skin 12, so each differs from the good file in
  // one way only.
  const auto spoiled = [&](auto spoil) {
    Bytes copy = skin;
    spoil(copy);
    return copy;
  };

  // The count is the real file size, so the refusal must come from the null pointer alone.
  calls.push_back({"null pointer with a count", {}, true, size, kAttachBadArguments});
  calls.push_back({"negative count", skin, false, -1, kAttachBadArguments});
  calls.push_back({"most negative count", skin, false, INT32_MIN, kAttachBadArguments});
  calls.push_back({"pointer with count 0", skin, false, 0, kAttachBadHeader});
  add("header cut short", Bytes(skin.begin(), skin.begin() + 10), kAttachBadHeader);
  add("header only", Bytes(skin.begin(), skin.begin() + kSheHeaderSize), kAttachBadStream);
  add("half the stream", Bytes(skin.begin(), skin.begin() + size / 2), kAttachBadStream);
  add("one byte short", Bytes(skin.begin(), skin.end() - 1), kAttachBadStream);
  add("one byte extra", spoiled([](Bytes& f) { f.push_back(0); }), kAttachBadStream);
  add("wrong magic", spoiled([](Bytes& f) { f[0] = 'X'; }), kAttachBadHeader);
  add("wrong version bytes", spoiled([](Bytes& f) { f[5] = 0x04; }), kAttachBadHeader);
  add("wrong properties", spoiled([](Bytes& f) { f[10] = 0x5C; }), kAttachBadHeader);
  add("wrong dictionary size", spoiled([](Bytes& f) { f[14] = 0x01; }), kAttachBadHeader);
  add("stated size above the cap", spoiled([](Bytes& f) { PutLe32(f, 6, kMaxUnpackedSize + 1); }),
      kAttachBadHeader);
  add("stated size one less than the stream gives",
      spoiled([&](Bytes& f) { PutLe32(f, 6, stated - 1); }), kAttachBadStream);
  add("stated size one more than the stream gives",
      spoiled([&](Bytes& f) { PutLe32(f, 6, stated + 1); }), kAttachBadStream);
  // The fixed seed gives the same noise on every run, so the expected results stay reproducible.
  std::mt19937 random(33);
  Bytes noise(skin.size());
  for (auto& b : noise) b = static_cast<std::uint8_t>(random());
  add("random bytes", noise, kAttachBadHeader);
  // The file's real header is kept and everything after it is replaced with noise. The header
  // check passes and the stream must fail.
  add("random bytes after a good header", spoiled([&](Bytes& f) {
        std::copy(noise.begin() + kSheHeaderSize, noise.end(), f.begin() + kSheHeaderSize);
      }),
      kAttachBadStream);
  // PackSheFile wraps 5000 noise bytes in a well-formed stream, so unpacking succeeds and the
  // refusal has to come from reading the content.
  add("garbage content inside a valid stream",
      PackSheFile(Bytes(noise.begin(), noise.begin() + 5000)), kAttachBadContent);
  ContentDraft bad_font = ValidContent();
  // The FONT record's payload becomes bytes that include a double quote and a semicolon. The file
  // still unpacks, so the refusal must come from the content stage.
  bad_font.Find("FONT")->payload = {10, 'A', '"', ';'};
  add("content with an unsafe font name", PackSheFile(bad_font.Encode()), kAttachBadContent);
  return calls;
}

}  // namespace lx::engine::test
