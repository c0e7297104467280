// Records: plain structs whose fields can be walked by name. One declaration serves the code, the JSON mapper
// and the table loader:
//
//   struct Trip {
//     RECORD;
//     std::string FIELD(city);
//     int FIELD(days, 7);  // with a default; a field without one starts at zero
//   };
//
// A record stays an aggregate, so Trip{.city = "Rome"} works. Members declared without FIELD are not walked.
#pragma once

#include <string_view>
#include <type_traits>

// Each field adds an overload tagged with its distance in lines from RECORD, which is what orders them.
#define RECORD static constexpr int kRecordLine = __LINE__
#define FIELD(name, ...)                                                                                     \
  name{__VA_ARGS__};                                                                                         \
  template <class Self, class Visitor>                                                                       \
  static void VisitField(::palvoro::detail::FieldLine<__LINE__ - kRecordLine>, Self& self, Visitor& visit) { \
    visit(std::string_view(#name), self.name);                                                               \
  }                                                                                                          \
  static_assert(__LINE__ - kRecordLine < ::palvoro::detail::kMaxRecordLines)

namespace palvoro {

template <class T>
concept Record = requires { T::kRecordLine; };

namespace detail {
inline constexpr int kMaxRecordLines = 128;

template <int Line>
struct FieldLine {};

// Which lines hold a field is worked out once per record, so that empty lines cost nothing per visitor.
template <class T, int Line>
inline constexpr bool kHasField =
    requires(T& record, int& visit) { T::VisitField(FieldLine<Line>{}, record, visit); };

template <class T, int Line>
constexpr int NextFieldLine() {
  if constexpr (Line == kMaxRecordLines || kHasField<T, Line>)
    return Line;
  else
    return NextFieldLine<T, Line + 1>();
}

template <int From, class T, class Visitor>
void VisitFieldsFrom(T& record, Visitor& visit) {
  constexpr int line = NextFieldLine<std::remove_const_t<T>, From>();
  if constexpr (line < kMaxRecordLines) {
    T::VisitField(FieldLine<line>{}, record, visit);
    VisitFieldsFrom<line + 1>(record, visit);
  }
}
}  // namespace detail

// Calls visit(std::string_view name, auto& field) for every field, in declared order.
template <Record T, class Visitor>
void ForEachField(T& record, Visitor&& visit) {
  detail::VisitFieldsFrom<0>(record, visit);
}

}  // namespace palvoro
