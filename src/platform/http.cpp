/*
 * Runs web requests through libcurl's multi interface on the caller's own thread, so transfers
 * move only while Poll or Wait is running. Each request or built-in answer becomes a Transfer in
 * one list, which gathers its outcome privately. A live `easy` handle marks a transfer as under
 * way; once that is gone, the next Poll moves the outcome into the shared call and drops the
 * transfer. Refused and cancelled requests take the same path, so callers learn of failure and
 * success in one way.
 */
#include "platform/http.h"

#include <curl/curl.h>
#include <fmt/core.h>

#include <algorithm>
#include <cctype>
#include <list>

#include "platform/owned.h"

namespace palvoro::platform {
namespace {

constexpr long kMostRedirects = 5;
constexpr int kWaitMilliseconds = 100;
constexpr const char* kProtocols = "http,https";
constexpr const char* kOffline = "the device is offline";

std::string LowerCase(std::string_view text) {
  std::string lower(text);
  // std::tolower is undefined for negative values, which a plain char can hold, hence the cast.
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return lower;
}

// An empty text means success to HttpCall::Ok. Integer division takes in 200 to 299: 204 gives "",
// 404 gives "HTTP status 404".
std::string StatusError(int status) { return status / 100 == 2 ? "" : fmt::format("HTTP status {}", status); }

// One request. Its caller sees nothing of `result` until it is delivered.
struct Transfer {
  std::shared_ptr<HttpCall> call = std::make_shared<HttpCall>();
  HttpCall result;
  size_t maxBytes = 0;
  // libcurl does not copy this list, so it must outlive `easy`. Members are destroyed in reverse
  // order, so it has to be declared first.
  Owned<curl_slist, curl_slist_free_all> headers;
  Owned<CURL, curl_easy_cleanup> easy;  // none once it has ended

  void Prepare(const HttpRequest& request);
  void End(CURLcode code);
};

size_t OnBody(char* bytes, size_t, size_t count, Transfer* transfer) {
  // Taking fewer bytes than offered makes libcurl stop with CURLE_WRITE_ERROR, which End reports
  // as too long. With a limit of 65536 and 60000 held, a chunk of 6000 is refused; a body of
  // exactly the limit passes.
  if (transfer->result.body.size() + count > transfer->maxBytes) return 0;
  transfer->result.body.append(bytes, count);
  return count;
}

int OnProgress(Transfer* transfer, curl_off_t total, curl_off_t received, curl_off_t, curl_off_t) {
  // The total is 0 while the length is unknown, and progress then stays where it was. This goes
  // straight to the shared call, ahead of delivery.
  if (total > 0) transfer->call->progress = static_cast<float>(received) / static_cast<float>(total);
  return 0;
}

void Transfer::Prepare(const HttpRequest& request) {
  maxBytes = request.maxBytes;
  for (const std::string& header : request.headers) {
    // A line break would start another header line in the request, so such a header is left out
    // and the rest are sent.
    if (header.find_first_of("\r\n") != std::string::npos) continue;
    // Appending returns the list's head. The old pointer is released first, or reset would free
    // the list that the new head belongs to.
    headers.reset(curl_slist_append(headers.release(), header.c_str()));
  }
  easy.reset(curl_easy_init());
  // curl_easy_setopt is variadic and converts nothing, so numbers must already be long. The
  // timeout is at least 1 ms because libcurl takes 0 for no limit.
  const auto set = [&](CURLoption option, auto value) { curl_easy_setopt(easy.get(), option, value); };
  set(CURLOPT_URL, request.url.c_str());
  set(CURLOPT_PROTOCOLS_STR, kProtocols);
  set(CURLOPT_REDIR_PROTOCOLS_STR, kProtocols);
  set(CURLOPT_FOLLOWLOCATION, 1L);
  set(CURLOPT_MAXREDIRS, kMostRedirects);
  set(CURLOPT_TIMEOUT_MS, std::max(1L, static_cast<long>(request.timeoutSeconds * 1000)));
  set(CURLOPT_NOSIGNAL, 1L);
  set(CURLOPT_HTTPHEADER, headers.get());
  set(CURLOPT_WRITEFUNCTION, OnBody);
  set(CURLOPT_WRITEDATA, this);
  set(CURLOPT_NOPROGRESS, 0L);
  set(CURLOPT_XFERINFOFUNCTION, OnProgress);
  set(CURLOPT_XFERINFODATA, this);
  // A proxy would take this for its own loopback address.
  if (request.url.starts_with("http://127.0.0.1:")) set(CURLOPT_PROXY, "");
  // An empty body still makes a POST. The size is set before the data, because libcurl copies that
  // many bytes at once and would otherwise stop at the first zero byte.
  if (request.body) {
    set(CURLOPT_POSTFIELDSIZE, static_cast<long>(request.body->size()));
    set(CURLOPT_COPYPOSTFIELDS, request.body->data());
  }
}

void Transfer::End(CURLcode code) {
  long status = 0;
  curl_easy_getinfo(easy.get(), CURLINFO_RESPONSE_CODE, &status);
  result.status = static_cast<int>(status);
  // The -1 picks the last response, so headers of redirects on the way are not mixed in. A name
  // that is repeated keeps its last value.
  for (curl_header* header = nullptr;
       (header = curl_easy_nextheader(easy.get(), CURLH_HEADER, -1, header));) {
    result.headers[LowerCase(header->name)] = header->value;
  }
  result.error = code == CURLE_OK            ? StatusError(result.status)
                 : code == CURLE_WRITE_ERROR ? "the reply is too long"
                                             : curl_easy_strerror(code);
  // Comes last, since the status and headers are read from the handle. From here on the transfer
  // counts as ended.
  easy.reset();
}

}  // namespace

struct Http::State {
  ~State() {
    // Handles must leave `multi` before they are freed, and `transfers` is destroyed before
    // `multi`.
    for (Transfer& transfer : transfers) {
      if (transfer.easy) curl_multi_remove_handle(multi.get(), transfer.easy.get());
    }
  }

  // Moves the transfers on and tells whether any is still under way.
  bool Perform() {
    // There is no multi handle while only built-in answers or refused requests were made, and Wait
    // then returns at once.
    if (!multi) return false;
    int running = 0;
    int queued = 0;
    curl_multi_perform(multi.get(), &running);
    while (const CURLMsg* message = curl_multi_info_read(multi.get(), &queued)) {
      // Copied now, because the message does not survive removing its handle.
      const CURLcode code = message->data.result;
      auto ended =
          std::ranges::find(transfers, message->easy_handle, [](auto& each) { return each.easy.get(); });
      curl_multi_remove_handle(multi.get(), ended->easy.get());
      ended->End(code);
    }
    return running > 0;
  }

  Owned<CURLM, curl_multi_cleanup> multi;  // made by the first real request, which most runs never send
  // A list, because libcurl holds each transfer's address for its callbacks and elements must not
  // move.
  std::list<Transfer> transfers;
};

std::string HttpCall::Header(std::string_view name) const {
  const auto header = headers.find(LowerCase(name));
  return header == headers.end() ? "" : header->second;
}

Http::Http() : state(std::make_unique<State>()) {}
Http::~Http() = default;

std::shared_ptr<const HttpCall> Http::Send(const HttpRequest& request) {
  Transfer& transfer = state->transfers.emplace_back();
  if (offline || !IsWebAddress(request.url)) {
    transfer.result.error = offline ? kOffline : "not an http or https address";
    return transfer.call;
  }
  transfer.Prepare(request);
  if (!state->multi) state->multi.reset(curl_multi_init());
  // Only registers the request; the network is first touched in Perform. If registering fails, the
  // transfer ends here and the next Poll delivers the failure.
  if (curl_multi_add_handle(state->multi.get(), transfer.easy.get()) != CURLM_OK)
    transfer.End(CURLE_FAILED_INIT);
  return transfer.call;
}

void Http::Cancel(const std::shared_ptr<const HttpCall>& call) {
  const auto transfer =
      std::ranges::find(state->transfers, call, [](const Transfer& each) { return each.call; });
  if (transfer == state->transfers.end() || !transfer->easy) return;
  // Taken away before its end, the transfer's connection is closed rather than kept for another.
  curl_multi_remove_handle(state->multi.get(), transfer->easy.get());
  // Replaces the whole result, so a partly received body is dropped and the status is 0.
  transfer->result = {.error = "cancelled"};
  transfer->easy.reset();
}

size_t Http::InFlight() const {
  return std::ranges::count_if(state->transfers, [](const Transfer& each) { return each.easy != nullptr; });
}

std::shared_ptr<const HttpCall> Http::Answer(std::string body, int status) {
  Transfer& transfer = state->transfers.emplace_back();
  transfer.result = offline
                        ? HttpCall{.error = kOffline}
                        : HttpCall{.status = status, .body = std::move(body), .error = StatusError(status)};
  return transfer.call;
}

void Http::Poll() {
  if (state->transfers.empty()) return;
  // Runs before the sweep, so a transfer that ends now is delivered in this same Poll.
  state->Perform();
  state->transfers.remove_if([](Transfer& transfer) {
    if (transfer.easy) return false;
    *transfer.call = std::move(transfer.result);
    // Set after the move, which overwrites the whole call, including `done` and `progress`, with
    // the result's defaults.
    transfer.call->done = true;
    transfer.call->progress = 1;
    return true;
  });
}

void Http::Wait() {
  while (state->Perform()) curl_multi_poll(state->multi.get(), nullptr, 0, kWaitMilliseconds, nullptr);
}

std::string EncodeUrlPart(std::string_view text) {
  // A segment of "." or ".." is a step within a path, so its dots are encoded too: ".." becomes
  // "%2E%2E", while "v1.2" stays as it is.
  const bool climbs = text == "." || text == "..";
  std::string encoded;
  for (unsigned char c : text) {
    const bool plain =
        (c < 0x80 && std::isalnum(c)) || c == '-' || c == '_' || c == '~' || (c == '.' && !climbs);
    encoded += plain ? std::string(1, static_cast<char>(c)) : fmt::format("%{:02X}", c);
  }
  return encoded;
}

std::string JoinUrl(std::string_view base, std::string_view path) {
  while (base.ends_with('/')) base.remove_suffix(1);
  while (path.starts_with('/')) path.remove_prefix(1);
  // "base//" and "/path" give "base/path"; an empty path leaves "base/".
  return fmt::format("{}/{}", base, path);
}

bool IsWebAddress(std::string_view url) {
  const std::string lower = LowerCase(url);
  // Refuses a bare scheme, and any space or control character. The host itself is not examined.
  return (lower.starts_with("http://") || lower.starts_with("https://")) && !lower.ends_with("://") &&
         std::ranges::none_of(url, [](unsigned char c) { return c <= ' '; });
}

std::optional<UtcTime> ParseHttpDate(std::string_view text) {
  // The calendar ends with the year 9999; a server's date past it is no date, and would overflow the clock.
  constexpr time_t kLastSecond = 253'402'300'799;
  // The copy supplies the closing zero that a string_view may lack. Text that is no date gives -1,
  // so dates before 1970 are refused along with it.
  const time_t seconds = curl_getdate(std::string(text).c_str(), nullptr);
  if (seconds < 0 || seconds > kLastSecond) return std::nullopt;
  return UtcTime(std::chrono::seconds(seconds));
}

}  // namespace palvoro::platform
