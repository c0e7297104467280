/*
 * Runs the HTTP client against servers on the same machine and checks what callers get back, on
 * success and on failure. A call moves in two steps: `Wait` lets the transfers finish, but a call
 * only counts as done after the next `Poll`, and the tests rely on that order.
 */
#include "platform/http.h"

#include <gtest/gtest.h>

#include <thread>

#include "support/holding_server.h"
#include "support/loopback_server.h"

namespace palvoro::platform {
namespace {

using Reply = LoopbackServer::Reply;

// Sends one request through a client of its own and returns a copy of the finished call, which
// stays valid after the client is gone.
HttpCall Fetch(const HttpRequest& request) {
  Http http;
  const auto call = http.Send(request);
  http.Wait();
  EXPECT_FALSE(call->Done()) << "answered before the next poll";
  http.Poll();
  EXPECT_TRUE(call->Done());
  return *call;
}

TEST(Http, CarriesBodiesAndHeadersBothWays) {
  LoopbackServer server(Reply{.body = "pong", .headers = {{"Date", "Sat, 07 Mar 2026 05:00:00 GMT"}}});
  // No method is given: having a body is what makes this a POST. The reply's header is later
  // looked up in other letter case.
  const HttpCall call =
      Fetch({.url = server.Url("/hook"), .body = "ping", .headers = {"Accept: text/x-test"}});

  EXPECT_TRUE(call.Ok());
  EXPECT_EQ(call.body, "pong");
  EXPECT_EQ(ParseHttpDate(call.Header("DATE")), UtcTime(std::chrono::seconds(1'772'859'600)));
  const auto request = server.Requests().at(0);
  EXPECT_EQ(request.method, "POST");
  EXPECT_EQ(request.body, "ping");
  EXPECT_EQ(request.headers.at("Accept"), "text/x-test");
}

TEST(Http, ADateBeyondTheCalendarIsNoDate) {
  // The last second that a four-digit year can hold is still accepted.
  EXPECT_EQ(ParseHttpDate("Fri, 31 Dec 9999 23:59:59 GMT"), UtcTime(std::chrono::seconds(253'402'300'799)));
  // Found by the fuzzer: year 888,888,888 overflowed the clock's milliseconds.
  for (const char* date : {"Sun!Nov (7 0888888888n8:4", "Sat, 01 Jan 10000 00:00:00 GMT", "", "soon"})
    EXPECT_EQ(ParseHttpDate(date), std::nullopt) << date;
}

TEST(Http, FollowsARedirect) {
  LoopbackServer server([](const auto& request) {
    // The second reply echoes its path, so the body shows that the relative location was really
    // requested.
    return request.path == "/old" ? Reply{.status = 302, .headers = {{"Location", "/new"}}}
                                  : Reply{.body = request.path};
  });
  EXPECT_EQ(Fetch({.url = server.Url("/old")}).body, "/new");
}

TEST(Http, EveryKindOfTroubleEndsAsAFailure) {
  const std::pair<const char*, Reply> cases[] = {
      {"an error status", {.status = 404}},
      {"no answer", {.hang = true}},
      {"too long", {.body = std::string(101, 'x')}},
      {"a redirect to a file", {.status = 302, .headers = {{"Location", "file:///dev/null"}}}},
      {"endless redirects", {.status = 302, .headers = {{"Location", "/"}}}},
  };
  for (const auto& [name, reply] : cases) {
    LoopbackServer server(reply);
    // Only the hanging server gets the short timeout, so that a slow machine cannot make the other
    // cases fail for the wrong reason. The long body is 101 bytes, one over the limit.
    EXPECT_FALSE(
        Fetch({.url = server.Url("/"), .timeoutSeconds = reply.hang ? 0.1 : 30, .maxBytes = 100}).Ok())
        << name;
  }
  EXPECT_FALSE(Fetch({.url = "file:///dev/null"}).Ok());
}

TEST(Http, OfflineNothingIsSentAndBuiltInAnswersFailToo) {
  LoopbackServer server(Reply{});
  Http http;
  // Answered before going offline, so it still succeeds although it is delivered afterwards.
  const auto before = http.Answer("fine");
  http.offline = true;
  const auto calls = {http.Answer("fine"), http.Send({.url = server.Url("/")})};
  http.Wait();
  http.Poll();
  EXPECT_TRUE(before->Ok());
  for (const auto& call : calls) EXPECT_TRUE(call->Done() && !call->Ok());
  EXPECT_TRUE(server.Requests().empty());
}

TEST(Http, ACancelledCallEndsAtOnceAndClosesItsConnection) {
  const HoldingServer server;
  Http http;
  const auto held = http.Send({.url = server.Url()}), other = http.Send({.url = server.Url()});
  // Polls for at least five seconds (1000 tries, 5 ms apart) before giving up, then returns the
  // condition's final value.
  const auto until = [&](auto done) {
    for (int tries = 0; tries < 1000 && !done(); ++tries) {
      http.Poll();
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return done();
  };
  ASSERT_TRUE(until([&] { return server.Open() == 2; }));
  http.Cancel(held);
  // Cancelling takes the call out of flight at once, but its end is delivered by the next poll
  // like that of any other call.
  EXPECT_EQ(http.InFlight(), 1u);
  EXPECT_FALSE(held->Done());
  http.Poll();
  EXPECT_TRUE(held->Done());
  EXPECT_EQ(held->error, "cancelled");
  EXPECT_TRUE(until([&] { return server.Open() == 1; }));
  EXPECT_FALSE(other->Done());
  http.Cancel(other);
  // Cancelling twice must do no harm.
  http.Cancel(other);
  EXPECT_TRUE(until([&] { return server.Open() == 0; }));
  EXPECT_EQ(http.InFlight(), 0u);
}

TEST(Http, AnEncodedPartCannotChangeTheAddress) {
  EXPECT_EQ(EncodeUrlPart("a/b?c#d é.x"), "a%2Fb%3Fc%23d%20%C3%A9.x");
  LoopbackServer server(Reply{});
  // The dot in the name above stays as it is, but a part that is just `..` is escaped, since it
  // would otherwise mean a step up the path. The doubled slash at the join becomes one.
  Fetch({.url = JoinUrl(server.Url("/base/"), "/coupon/" + EncodeUrlPart("..") + "/me")});
  EXPECT_EQ(server.Requests().at(0).target, "/base/coupon/%2E%2E/me");
}

}  // namespace
}  // namespace palvoro::platform
