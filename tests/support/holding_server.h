// A web server that answers each request with all of its body but the last byte, and then holds the
// connection until the other end closes it, as a hostile server might. It counts the connections.
#pragma once

#include <memory>
#include <string>

namespace palvoro {

class HoldingServer {
 public:
  HoldingServer();
  ~HoldingServer();

  // "http://127.0.0.1:PORT" and then the path; any path is answered alike.
  std::string Url(const std::string& path = "/") const;
  // Connections open now, the most open at once so far, and all that were ever made.
  size_t Open() const;
  size_t MostOpen() const;
  size_t Made() const;

 private:
  struct State;
  std::unique_ptr<State> state;
};

}  // namespace palvoro
