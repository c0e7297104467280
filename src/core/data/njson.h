// The JSON mapper: turns records (record.h) into compact JSON text and back. Fields may be numbers, bools,
// texts, enumerations, dates, other records, and optionals, vectors and ordered maps of those. Reading is
// forgiving: a member that is missing, unknown or of the wrong type is passed over and the rest is still
// read. Include it from .cpp files only.
#pragma once

#include <concepts>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/data/d_int32.h"
#include "core/data/json.h"
#include "core/data/ordered_map.h"
#include "core/data/record.h"
#include "core/time/date_time.h"
#include "engine/base/enum.h"
#include "engine/base/strings.h"

namespace palvoro {
namespace detail {

template <class T>
concept Enumeration = std::is_enum_v<T>;

class JsonWriter {
 public:
  std::string out;

  void Write(bool value) { out += value ? "true" : "false"; }
  void Write(std::integral auto value) { out += std::to_string(value); }
  void Write(std::floating_point auto value) { AppendJsonNumber(out, value); }
  void Write(Enumeration auto value) { Write(static_cast<int>(value)); }
  void Write(D_Int32 value) { Write(static_cast<int>(value)); }
  void Write(const char* value) { AppendJsonText(out, value); }
  void Write(const std::string& value) { AppendJsonText(out, value); }
  void Write(const DateTime& value) { AppendJsonText(out, value.ToIso()); }

  template <class T>
  void Write(const std::optional<T>& value) {
    if (value)
      Write(*value);
    else
      out += "null";
  }

  template <class T>
  void Write(const std::vector<T>& list) {
    out += '[';
    for (const T& item : list) {
      Separate();
      Write(item);
    }
    out += ']';
  }

  template <class Key, class Value>
  void Write(const OrderedMap<Key, Value>& map) {
    out += '{';
    for (const auto& [key, value] : map) WriteMember(KeyText(key), value);
    out += '}';
  }

  void Write(const Record auto& record) {
    out += '{';
    ForEachField(record, [this](std::string_view name, const auto& field) { WriteMember(name, field); });
    out += '}';
  }

 private:
  static const std::string& KeyText(const std::string& key) { return key; }
  static std::string KeyText(int key) { return std::to_string(key); }
  static std::string KeyText(NamedEnum auto key) { return EnumName(key); }

  void Separate() {
    if (out.back() != '[' && out.back() != '{') out += ',';
  }

  void WriteMember(std::string_view name, const auto& value) {
    Separate();
    AppendJsonText(out, name);
    out += ':';
    Write(value);
  }
};

// Each Read tells whether the value was taken; the target is left alone when it was not.
class JsonReader {
 public:
  // Something was skipped or had to be converted.
  bool flawed = false;

  bool Read(const JsonValue& json, bool& target);
  bool Read(const JsonValue& json, int& target);
  bool Read(const JsonValue& json, int64_t& target);
  bool Read(const JsonValue& json, float& target);
  bool Read(const JsonValue& json, double& target);
  bool Read(const JsonValue& json, D_Int32& target);
  bool Read(const JsonValue& json, std::string& target);
  bool Read(const JsonValue& json, DateTime& target);

  template <Enumeration E>
  bool Read(const JsonValue& json, E& target) {
    int number = 0;
    if (!Read(json, number)) return false;
    target = static_cast<E>(number);
    return true;
  }

  template <class T>
  bool Read(const JsonValue& json, std::optional<T>& target) {
    if (json.kind == Kind::Null) {
      target.reset();
      return true;
    }
    T value = target.value_or(T{});
    if (!Read(json, value)) return false;
    target = std::move(value);
    return true;
  }

  template <class T>
  bool Read(const JsonValue& json, std::vector<T>& list) {
    if (!Expect(json, Kind::Array)) return false;
    for (const JsonValue& child : json.children)
      if (T item{}; Read(child, item)) list.push_back(std::move(item));
    return true;
  }

  template <class Key, class Value>
  bool Read(const JsonValue& json, OrderedMap<Key, Value>& map) {
    if (!Expect(json, Kind::Object)) return false;
    for (const JsonValue& child : json.children) {
      const std::optional<Key> key = ParseKey<Key>(child.name);
      if (!key)
        Reject();
      else if (Value value{}; Read(child, value))
        map[*key] = std::move(value);
    }
    return true;
  }

  bool Read(const JsonValue& json, Record auto& record) {
    if (!Expect(json, Kind::Object)) return false;
    ForEachField(record, [&](std::string_view name, auto& field) {
      if (const JsonValue* member = json.Member(name)) Read(*member, field);
    });
    return true;
  }

 private:
  using Kind = JsonValue::Kind;

  template <class Key>
  static std::optional<Key> ParseKey(const std::string& text) {
    if constexpr (std::same_as<Key, std::string>) {
      return text;
    } else {
      if constexpr (NamedEnum<Key>)
        if (auto member = ParseEnum<Key>(text)) return member;
      const std::optional<int> number = ParseInt(text);
      return number ? std::optional(static_cast<Key>(*number)) : std::nullopt;
    }
  }

  bool Reject() {
    flawed = true;
    return false;
  }

  // A null in place of a container, a record or a text is an absence and no flaw.
  bool Expect(const JsonValue& json, Kind kind) {
    return json.kind == kind || (json.kind != Kind::Null && Reject());
  }
};

}  // namespace detail

class NJson {
 public:
  template <class T>
  static std::string Encode(const T& value) {
    detail::JsonWriter writer;
    writer.Write(value);
    return std::move(writer.out);
  }

  // Nothing when the text is empty, is not JSON or is not a T at all. `flawed`, when given, learns whether
  // any part of the text was malformed or of the wrong type.
  template <class T>
  static std::optional<T> Decode(std::string_view text, bool* flawed = nullptr) {
    detail::JsonReader reader;
    std::optional<T> value;
    if (const auto json = ParseJson(text, reader.flawed)) reader.Read(*json, value);
    if (flawed) *flawed = reader.flawed;
    return value;
  }
};

}  // namespace palvoro
