/*
 * Serves GET and POST requests on loopback by recording each one and passing it to the test's
 * handler. One mutex covers the record, the handler call and the closing flag, so handlers run in
 * turn although the library may call from several threads. The destructor releases hanging replies
 * before it stops the server.
 */
#include "support/loopback_server.h"

#include <httplib.h>

#include <condition_variable>
#include <mutex>
#include <thread>

namespace palvoro {

struct LoopbackServer::State {
  // The handler runs with the mutex held, so it must not call Requests(), which locks the same
  // mutex.
  void Serve(const httplib::Request& in, httplib::Response& out) {
    std::unique_lock lock(mutex);
    requests.push_back({in.method, in.path, in.target, {in.headers.begin(), in.headers.end()}, in.body});
    const Reply reply = handler(requests.back());
    // Waiting releases the mutex, so other requests are served while this one hangs.
    if (reply.hang) closed.wait(lock, [this] { return closing; });
    out.status = reply.status;
    out.body = reply.body;
    out.headers.insert(reply.headers.begin(), reply.headers.end());
  }

  Handler handler;
  httplib::Server server;
  int port = 0;
  std::thread thread;

  std::mutex mutex;
  std::vector<Request> requests;
  std::condition_variable closed;
  bool closing = false;
};

LoopbackServer::LoopbackServer(Handler handler) : state(std::make_unique<State>()) {
  state->handler = std::move(handler);
  auto& server = state->server;
  const auto serve = [this](const httplib::Request& in, httplib::Response& out) { state->Serve(in, out); };
  // The pattern matches any path, even one with a line break, which a plain dot would not match.
  server.Get(R"([\s\S]*)", serve).Post(R"([\s\S]*)", serve);
  // A connection kept open would hold up the server's end.
  server.set_keep_alive_max_count(1);
  state->port = server.bind_to_any_port("127.0.0.1");
  if (state->port < 0) throw std::runtime_error("no loopback port is free");
  // The wait that follows makes sure that the destructor's stop() finds a running server to stop.
  state->thread = std::thread([&server] { server.listen_after_bind(); });
  while (!server.is_running()) std::this_thread::yield();
}

LoopbackServer::LoopbackServer(Reply always)
    : LoopbackServer(Handler([always](const Request&) { return always; })) {}

// The flag is set under the mutex so that a reply about to wait cannot miss the notification. A
// reply left hanging would hold up the join.
LoopbackServer::~LoopbackServer() {
  {
    const std::lock_guard lock(state->mutex);
    state->closing = true;
  }
  state->closed.notify_all();
  state->server.stop();
  state->thread.join();
}

std::string LoopbackServer::Url(const std::string& path) const {
  return "http://127.0.0.1:" + std::to_string(state->port) + path;
}

std::vector<LoopbackServer::Request> LoopbackServer::Requests() const {
  const std::lock_guard lock(state->mutex);
  return state->requests;
}

}  // namespace palvoro
