// One message on the event bus: its type, a few values that are read back in the order they were written, and
// a slot for one object of any kind. Reading more than was written gives 0, false or an empty text, so a
// handler may read a flag that only some senders write.
#pragma once

#include <any>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "core/events/game_event_type.h"

namespace palvoro {

class GameEvent {
 public:
  GameEvent() = default;
  explicit GameEvent(GameEventType type) : eventType(type) {}

  GameEventType eventType = GameEventType::Invalid;

  void Write(int32_t value);
  void Write(int64_t value);
  void Write(float value);
  void Write(double value);
  void Write(bool value);
  void Write(std::string_view value);
  void Write(const char* value) { Write(std::string_view(value)); }
  template <class E>
    requires std::is_enum_v<E>
  void Write(E value) {
    Write(static_cast<int32_t>(value));
  }
  // Any other pointer would silently be written as a bool.
  void Write(const void*) = delete;
  void WriteClass(std::any value) { object = std::move(value); }

  int32_t ReadInt();
  int64_t ReadLong();
  float ReadFloat();
  bool ReadBool();
  std::string ReadString();
  template <class E>
  E ReadEnum() {
    return static_cast<E>(ReadInt());
  }
  // Null when the slot is empty or holds something else.
  template <class T>
  const T* ReadClass() const {
    return std::any_cast<T>(&object);
  }

  // Goes back to the first value.
  void Reset() { position = 0; }
  // Drops the values and the object.
  void Close();

  const std::vector<uint8_t>& Bytes() const { return bytes; }

 private:
  void WriteBits(uint64_t bits, size_t byteCount);
  uint64_t ReadBits(size_t byteCount);

  std::vector<uint8_t> bytes;
  size_t position = 0;
  std::any object;
};

}  // namespace palvoro
