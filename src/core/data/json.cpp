#include "core/data/json.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/base/strings.h"

namespace palvoro {
namespace {

using Kind = JsonValue::Kind;

// Far beyond any record, and low enough that a hostile text cannot exhaust the stack.
constexpr size_t kMaxDepth = 64;
// A value takes a hundred bytes or more in the tree, and as little as two in the text. The save of a player
// who has finished every stage in the three languages holds about 13 400; seven times that, at most about
// 25 MB of tree, is no record of ours.
constexpr size_t kMostValues = 100'000;

class TreeBuilder final : public nlohmann::json_sax<nlohmann::json> {
 public:
  JsonValue root;

  bool null() override { return Add({}); }
  bool boolean(bool value) override { return Add({.kind = Kind::Bool, .integer = value}); }
  bool number_integer(int64_t value) override {
    return Add({.kind = Kind::Integer, .integer = value, .number = static_cast<double>(value)});
  }
  bool number_unsigned(uint64_t value) override {
    if (std::in_range<int64_t>(value)) return number_integer(static_cast<int64_t>(value));
    return number_float(static_cast<double>(value), {});
  }
  bool number_float(double value, const std::string&) override {
    return Add({.kind = Kind::Float, .number = value});
  }
  bool string(std::string& value) override { return Add({.kind = Kind::Text, .text = value}); }
  bool binary(binary_t&) override { return false; }
  bool key(std::string& name) override {
    nextName = name;
    return true;
  }
  bool start_object(size_t) override { return Open(Kind::Object); }
  bool start_array(size_t) override { return Open(Kind::Array); }
  bool end_object() override { return Close(); }
  bool end_array() override { return Close(); }
  bool parse_error(size_t, const std::string&, const nlohmann::json::exception&) override { return false; }

 private:
  bool Add(JsonValue&& value) {
    if (++values > kMostValues) return false;
    value.name = std::exchange(nextName, {});
    if (open.empty())
      root = std::move(value);
    else
      open.back()->children.push_back(std::move(value));
    return true;
  }
  bool Open(Kind kind) {
    if (!Add({.kind = kind})) return false;
    open.push_back(open.empty() ? &root : &open.back()->children.back());
    return open.size() <= kMaxDepth;
  }
  bool Close() {
    open.pop_back();
    return true;
  }

  std::vector<JsonValue*> open;
  std::string nextName;
  size_t values = 0;
};

template <class Number>
void AppendFinite(std::string& out, Number number) {
  out += std::isfinite(number) ? fmt::format("{}", number) : "0";
}

}  // namespace

const JsonValue* JsonValue::Member(std::string_view wanted) const {
  for (const JsonValue& child : children)
    if (child.name == wanted) return &child;
  for (const JsonValue& child : children)
    if (EqualsIgnoreCase(child.name, wanted)) return &child;
  return nullptr;
}

std::optional<JsonValue> ParseJson(std::string_view text, bool& flawed) {
  TreeBuilder builder;
  if (!nlohmann::json::sax_parse(text, &builder)) {
    flawed = true;
    if (builder.root.children.empty()) return std::nullopt;
  }
  return std::move(builder.root);
}

void AppendJsonText(std::string& out, std::string_view text) {
  const bool plain = std::ranges::all_of(
      text, [](unsigned char c) { return c >= ' ' && c <= '~' && c != '"' && c != '\\'; });
  if (plain)
    out.append(1, '"').append(text).append(1, '"');
  else
    out += nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

void AppendJsonNumber(std::string& out, float number) { AppendFinite(out, number); }
void AppendJsonNumber(std::string& out, double number) { AppendFinite(out, number); }

}  // namespace palvoro
