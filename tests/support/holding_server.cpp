/*
 * Accepts loopback connections on a thread of its own and leaves each response one byte short, so
 * that a client goes on waiting. State::Serve polls the listening socket, a wake-up pipe and the
 * clients together. The counts reach the test's thread through atomics, and the destructor ends
 * the loop by writing to the pipe.
 */
#include "support/holding_server.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <stdexcept>
#include <thread>
#include <vector>

namespace palvoro {
namespace {

constexpr size_t kBodyBytes = 1000;

}  // namespace

struct HoldingServer::State {
  // The list is rebuilt each round: entry 0 is the listening socket, entry 1 the pipe and the rest
  // are clients. A client accepted in this round is first read in the next. Walking this list
  // rather than clients lets the loop below erase from clients as it goes.
  void Serve() {
    std::vector<int> clients;
    while (true) {
      std::vector<pollfd> watched{{listening, POLLIN, 0}, {wake[0], POLLIN, 0}};
      for (int client : clients) watched.push_back({client, POLLIN, 0});
      if (poll(watched.data(), watched.size(), -1) < 0) continue;
      if (watched[1].revents) break;
      if (watched[0].revents & POLLIN) {
        if (const int client = accept(listening, nullptr, nullptr); client >= 0) {
          clients.push_back(client);
          ++made;
        }
      }
      for (size_t i = 2; i < watched.size(); ++i) {
        if (!watched[i].revents) continue;
        char buffer[4096];
        const ssize_t got = recv(watched[i].fd, buffer, sizeof buffer, 0);
        // Zero means that the other end has closed the connection, a negative result that it
        // failed; either way it is dropped.
        if (got <= 0) {
          close(watched[i].fd);
          std::erase(clients, watched[i].fd);
          continue;
        }
        // The request is taken to be whole once it has begun: the game's are small.
        const std::string reply =
            "HTTP/1.1 200 OK\r\nContent-Type: image/png\r\nContent-Length: " + std::to_string(kBodyBytes) +
            "\r\n\r\n" + std::string(kBodyBytes - 1, 'x');
        // Without MSG_NOSIGNAL, writing to a connection that the client has already closed would
        // raise SIGPIPE and end the test program.
        send(watched[i].fd, reply.data(), reply.size(), MSG_NOSIGNAL);
      }
      // Stored once a round, after both arrivals and departures, so Made() can briefly run ahead
      // of Open().
      open = clients.size();
      mostOpen = std::max(mostOpen.load(), open.load());
    }
    for (int client : clients) close(client);
  }

  int listening = -1;
  int wake[2] = {-1, -1};
  int port = 0;
  std::atomic<size_t> open = 0, mostOpen = 0, made = 0;
  std::thread thread;
};

HoldingServer::HoldingServer() : state(std::make_unique<State>()) {
  state->listening = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{
      .sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(INADDR_LOOPBACK)}, .sin_zero = {}};
  socklen_t size = sizeof address;
  // Port 0 lets the system choose one, which getsockname then reads back. The socket listens and
  // the pipe exists before the thread starts, as Serve uses both at once.
  if (bind(state->listening, reinterpret_cast<sockaddr*>(&address), size) != 0 ||
      listen(state->listening, 512) != 0 ||
      getsockname(state->listening, reinterpret_cast<sockaddr*>(&address), &size) != 0 ||
      pipe(state->wake) != 0)
    throw std::runtime_error("no loopback port is free");
  state->port = ntohs(address.sin_port);
  state->thread = std::thread([this] { state->Serve(); });
}

HoldingServer::~HoldingServer() {
  // The byte wakes a poll that has no timeout. The descriptors are closed only after the join,
  // when the thread has stopped using them.
  [[maybe_unused]] const ssize_t written = write(state->wake[1], "x", 1);
  state->thread.join();
  for (int fd : {state->listening, state->wake[0], state->wake[1]}) close(fd);
}

std::string HoldingServer::Url(const std::string& path) const {
  return "http://127.0.0.1:" + std::to_string(state->port) + path;
}

size_t HoldingServer::Open() const { return state->open; }
size_t HoldingServer::MostOpen() const { return state->mostOpen; }
size_t HoldingServer::Made() const { return state->made; }

}  // namespace palvoro
