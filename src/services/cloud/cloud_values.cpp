/*
 * Turns database texts into other types: each conversion parses into an optional, and OrZero makes
 * a plain value of it.
 */
#include "services/cloud/cloud_values.h"

#include "engine/base/strings.h"
#include "platform/log.h"

namespace palvoro {
namespace {

template <class T>
T OrZero(const std::optional<T>& value, std::string_view kind) {
  // The caller gets a plain zero either way, so only this line in the log tells an unreadable
  // value from a stored 0 or false.
  if (!value) LogWarning(fmt::format("A value in the cloud is not {}.", kind));
  return value.value_or(T{});
}

}  // namespace

std::string ConvertToString(const CloudValue& value) { return OrZero(value, "a text"); }

int ConvertToInt(const CloudValue& value) { return OrZero(ParseInt(value.value_or("")), "a number"); }

bool ConvertToBool(const CloudValue& value) {
  const std::string word = ToLower(value.value_or(""));
  // Letter case does not matter: "TRUE" gives true. "1" or "yes" is not known, so it is logged and
  // gives false.
  const bool known = word == "true" || word == "false";
  return OrZero(known ? std::optional(word == "true") : std::nullopt, "true or false");
}

DateTime ConvertToDateTime(const CloudValue& value) {
  return OrZero(DateTime::ParseIso(value.value_or("")), "a date");
}

E_QuestType FindQuestTypeByString(std::string_view name) {
  const E_QuestType type = ParseEnum<E_QuestType>(name).value_or(E_QuestType::None);
  // Last is answered with None, just like an unknown name, and neither is logged.
  return type == E_QuestType::Last ? E_QuestType::None : type;
}

void HandleValueChanged(const std::optional<std::string>& databaseError) {
  if (databaseError) LogError(*databaseError);
}

}  // namespace palvoro
