// A web server on this machine for tests to talk to.
//
//   LoopbackServer server([](const auto& request) { return LoopbackServer::Reply{.body = request.path}; });
//   device.settings.couponUrl = server.Url();
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace palvoro {

class LoopbackServer {
 public:
  struct Request {
    std::string method;
    std::string path;    // decoded, without the query
    std::string target;  // as it was sent, with the query
    std::map<std::string, std::string> headers;
    std::string body;
  };
  struct Reply {
    int status = 200;
    std::string body;
    std::map<std::string, std::string> headers;
    bool hang = false;  // never answers
  };
  // Runs on another thread, one request at a time.
  using Handler = std::function<Reply(const Request&)>;

  explicit LoopbackServer(Handler handler);
  explicit LoopbackServer(Reply always);
  ~LoopbackServer();

  // "http://127.0.0.1:PORT" and then the path.
  std::string Url(const std::string& path = "") const;
  std::vector<Request> Requests() const;

 private:
  struct State;
  std::unique_ptr<State> state;
};

}  // namespace palvoro
