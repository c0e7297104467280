/*
 * Keeps the counters by which a Handle tells whether its object still exists. Each Tracked object
 * borrows one, raises it when it goes and returns it for reuse.
 */
#include "engine/base/handle.h"

#include <cxxabi.h>

#include <cstdlib>
#include <deque>
#include <string>
#include <vector>

namespace palvoro {
namespace {

struct Counters {
  // A deque, because growing it at the end leaves the addresses of its elements valid.
  std::deque<uint64_t> all;
  std::vector<uint64_t*> unused;
};

Counters& TheCounters() {
  static auto* counters = new Counters;  // outlives every static that might hold a handle
  return *counters;
}

std::string Readable(const std::type_info& type) {
  char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr);
  std::string name = demangled ? demangled : type.name();
  std::free(demangled);
  return name;
}

}  // namespace

MissingObject::MissingObject(const std::type_info& type) : logic_error(Readable(type)) {}

Tracked::Tracked() {
  auto& [all, unused] = TheCounters();
  if (unused.empty()) unused.push_back(&all.emplace_back());
  generation = unused.back();
  unused.pop_back();
}

Tracked::~Tracked() {
  // The number only rises, so a handle that expects 3 stays empty when a new object takes the
  // counter over at 4.
  Expire();
  TheCounters().unused.push_back(generation);
}

}  // namespace palvoro
