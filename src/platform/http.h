// Web requests that never block a frame. Send one, keep the call, and look at it once it is done:
//
//   auto call = Device().http->Send({.url = address, .timeoutSeconds = 5});
//   co_await Finished(call);
//   if (call->Ok()) Use(call->body);
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/clock.h"

namespace palvoro::platform {

struct HttpRequest {
  std::string url;                   // http or https, as must be any address it redirects to
  std::optional<std::string> body;   // with a body it is a POST, otherwise a GET
  std::vector<std::string> headers;  // each as "Name: value"
  double timeoutSeconds = 30;
  size_t maxBytes = 64 << 10;  // a longer reply is a failure; each service sets what fits its replies
};

struct HttpCall {
  bool Done() const { return done; }
  // Answered, and with a status of 2xx.
  bool Ok() const { return done && error.empty(); }
  // Names are matched in any case. Empty when the reply has no such header.
  std::string Header(std::string_view name) const;

  bool done = false;
  float progress = 0;  // of the download, from 0 to 1
  int status = 0;      // 0 when no answer came
  std::string body;
  std::string error;                           // fit for the log: it never holds the address
  std::map<std::string, std::string> headers;  // names in lower case
};

class Http {
 public:
  Http();
  ~Http();

  // The call is done in a later Poll, even one that cannot be sent. It goes on if the caller drops it.
  std::shared_ptr<const HttpCall> Send(const HttpRequest& request);
  // Stops a call that is under way at once and closes its connection; it is done in the next Poll, failed.
  // A call that has ended already is left as it is.
  void Cancel(const std::shared_ptr<const HttpCall>& call);
  // The calls under way on the network.
  size_t InFlight() const;
  // A built-in service's reply, delivered like a real one: in the next Poll, and failing while offline.
  std::shared_ptr<const HttpCall> Answer(std::string body, int status = 200);

  void Poll();
  // Blocks until every request under way has ended; the next Poll delivers them.
  void Wait();

  bool offline = false;

 private:
  struct State;
  std::unique_ptr<State> state;
};

// Makes any text safe as one segment of a path or one value of a query.
std::string EncodeUrlPart(std::string_view text);
// A base address and a path, with exactly one slash between them.
std::string JoinUrl(std::string_view base, std::string_view path);
bool IsWebAddress(std::string_view url);
// "Sat, 07 Mar 2026 05:00:00 GMT"
std::optional<UtcTime> ParseHttpDate(std::string_view text);

}  // namespace palvoro::platform
