#include "core/codec/zip_tool.h"

#define ZLIB_CONST
#include <zlib.h>

#include <array>

#include "core/codec/base64.h"
#include "platform/log.h"

namespace palvoro {
namespace {

constexpr int kGzipWindowBits = MAX_WBITS + 16;
constexpr int kMemoryLevel = 8;
// A save is a few hundred kilobytes at most; this stops a crafted one from filling the memory.
constexpr size_t kMaxTextBytes = 32 << 20;

// Runs the whole input through `step`, which is deflate or inflate. Empty unless the stream ends properly.
std::string Pump(z_stream& stream, std::string_view input, int (*step)(z_streamp, int), int flush) {
  stream.next_in = reinterpret_cast<const Bytef*>(input.data());
  stream.avail_in = static_cast<uInt>(input.size());
  std::string output;
  std::array<char, 32 << 10> chunk;
  int status = Z_OK;
  while (status == Z_OK && output.size() <= kMaxTextBytes) {
    stream.next_out = reinterpret_cast<Bytef*>(chunk.data());
    stream.avail_out = chunk.size();
    status = step(&stream, flush);
    output.append(chunk.data(), chunk.size() - stream.avail_out);
  }
  return status == Z_STREAM_END ? output : "";
}

// A save is written at every change of the shared record, several times in a stage. The compressor's tables
// (some 260 kB) are made once for each thread and used again, rather than taken from the system and handed
// back each time; they hold nothing from one text to the next.
class Compressor {
 public:
  Compressor() {
    // Saves are made between two frames, so speed counts for more than size.
    ready = deflateInit2(&stream, Z_BEST_SPEED, Z_DEFLATED, kGzipWindowBits, kMemoryLevel,
                         Z_DEFAULT_STRATEGY) == Z_OK;
  }
  ~Compressor() {
    if (ready) deflateEnd(&stream);
  }
  Compressor(const Compressor&) = delete;
  Compressor& operator=(const Compressor&) = delete;

  std::string Zip(std::string_view text) {
    if (!ready || deflateReset(&stream) != Z_OK) return "";
    return Pump(stream, text, deflate, Z_FINISH);
  }

 private:
  z_stream stream{};
  bool ready = false;
};

}  // namespace

std::string ZipTool::Zip(std::string_view text) {
  if (text.empty()) return "";
  thread_local Compressor compressor;
  const std::string packed = compressor.Zip(text);
  if (packed.empty()) LogError("Zip: the text could not be compressed");
  return ToBase64(packed);
}

std::string ZipTool::Unzip(std::string_view text) {
  if (text.empty() || IsPlainJson(text)) return std::string(text);
  std::string unpacked;
  z_stream stream{};
  if (const auto packed = FromBase64(text); packed && inflateInit2(&stream, kGzipWindowBits) == Z_OK) {
    unpacked = Pump(stream, *packed, inflate, Z_NO_FLUSH);
    inflateEnd(&stream);
  }
  if (unpacked.empty()) LogError("Unzip: the text is not gzip data in Base64");
  return unpacked;
}

}  // namespace palvoro
