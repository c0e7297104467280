// Ownership of what the C libraries and the system hand out.
#pragma once

#include <unistd.h>

#include <memory>

namespace palvoro::platform {

template <auto Free>
struct Freeing {
  void operator()(auto* pointer) const { Free(pointer); }
};

template <class T, auto Free>
using Owned = std::unique_ptr<T, Freeing<Free>>;

class FileDescriptor {
 public:
  explicit FileDescriptor(int number) : number(number) {}
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;
  ~FileDescriptor() {
    if (Valid()) close(number);
  }

  bool Valid() const { return number >= 0; }
  int Number() const { return number; }

 private:
  int number;
};

}  // namespace palvoro::platform
