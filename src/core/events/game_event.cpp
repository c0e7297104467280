/*
 * Packs values into a byte list without any type marks and unpacks them again from a read
 * position. Writes append at the end and leave that position alone, so the reader has to ask for
 * the same types in the same order. Whole numbers go through WriteBits and ReadBits, and
 * floating-point values travel as the integer with the same bits.
 */
#include "core/events/game_event.h"

#include <bit>

namespace palvoro {
namespace {

// A text's length takes seven bits a byte, the eighth saying that another byte follows.
constexpr int kLengthBits = 7;
constexpr uint8_t kMoreFollows = 1 << kLengthBits;

}  // namespace

void GameEvent::Write(int32_t value) { WriteBits(value, sizeof value); }
void GameEvent::Write(int64_t value) { WriteBits(value, sizeof value); }
void GameEvent::Write(float value) { Write(std::bit_cast<int32_t>(value)); }
void GameEvent::Write(double value) { Write(std::bit_cast<int64_t>(value)); }
void GameEvent::Write(bool value) { bytes.push_back(value); }

void GameEvent::Write(std::string_view value) {
  size_t length = value.size();
  // A length of 300 becomes the bytes 172 and 2: 300 % 128 is 44, plus 128 as the mark, then 300
  // >> 7 is 2. ReadString adds 44 and 2 << 7 to get 300 again.
  for (; length >= kMoreFollows; length >>= kLengthBits) WriteBits(length | kMoreFollows, 1);
  WriteBits(length, 1);
  bytes.insert(bytes.end(), value.begin(), value.end());
}

int32_t GameEvent::ReadInt() { return static_cast<int32_t>(ReadBits(sizeof(int32_t))); }
int64_t GameEvent::ReadLong() { return static_cast<int64_t>(ReadBits(sizeof(int64_t))); }
float GameEvent::ReadFloat() { return std::bit_cast<float>(ReadInt()); }
bool GameEvent::ReadBool() { return ReadBits(1) != 0; }

std::string GameEvent::ReadString() {
  size_t length = 0;
  // Takes five bytes at most, with shifts from 0 to 28, even if the last one still has its mark
  // set.
  for (int shift = 0; shift < 32; shift += kLengthBits) {
    const uint64_t byte = ReadBits(1);
    length |= byte % kMoreFollows << shift;
    if (byte < kMoreFollows) break;
  }
  // The length bytes stay consumed here, while the text itself is not.
  if (length > bytes.size() - position) return {};
  std::string text(bytes.begin() + position, bytes.begin() + position + length);
  position += length;
  return text;
}

// Assigning a fresh event also sets the read position back to 0; only the type survives.
void GameEvent::Close() { *this = GameEvent(eventType); }

void GameEvent::WriteBits(uint64_t bits, size_t byteCount) {
  // Lowest byte first, which ReadBits relies on. A negative int32_t is widened with its sign, but
  // its four low bytes are enough to restore it.
  for (size_t i = 0; i < byteCount; ++i) bytes.push_back(static_cast<uint8_t>(bits >> 8 * i));
}

uint64_t GameEvent::ReadBits(size_t byteCount) {
  // Too few bytes left gives 0 and does not move the position, so a shorter value can still be
  // read.
  if (byteCount > bytes.size() - position) return 0;
  uint64_t bits = 0;
  for (size_t i = 0; i < byteCount; ++i) bits |= uint64_t{bytes[position++]} << 8 * i;
  return bits;
}

}  // namespace palvoro
