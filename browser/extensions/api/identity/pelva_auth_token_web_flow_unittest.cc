/*
 * Exercises the token web flow without a browser window. The fixture installs a start observer
 * that records a WebAuthFlow in started_ when it starts; a test then plays the provider's part by
 * reporting a redirect or a failure on it. The outcome comes back through two callbacks, one
 * counting into finished_ and one filling result_, and granted tokens are read back from the
 * profile's IdentityTokenCache. The state is made per flow, so a test must start the flow before
 * it can build a matching redirect. Tests that start several flows clear started_ in between,
 * because Start() expects exactly one entry.
 */
#include "browser/extensions/api/identity/pelva_auth_token_web_flow.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/functional/bind.h"
#include "base/strings/string_util.h"
#include "base/test/task_environment.h"
#include "base/time/time.h"
#include "browser/extensions/api/pelva_extension_functions.h"
#include "browser/extensions/pelva_extension_endpoints.h"
#include "chrome/browser/extensions/api/identity/identity_token_cache.h"
#include "chrome/test/base/testing_profile.h"
#include "net/base/url_util.h"

namespace extensions {
namespace {

using State = IdentityGetAuthTokenError::State;

constexpr char kExtensionId[] = "abcdefghijklmnopabcdefghijklmnop";
constexpr char kClientId[] = "client.example.app";
constexpr char kRedirect[] = "app.example.client:/";

// Gives the unescaped value, so a scope can be compared as "a b" however the space was encoded. A
// missing key records a failure naming it and gives an empty string; the test goes on.
std::string QueryValue(const GURL& url, const char* key) {
  std::string value;
  EXPECT_TRUE(net::GetValueForKeyInQuery(url, key, &value)) << key;
  return value;
}

class PelvaAuthTokenWebFlowTest : public testing::Test {
 protected:
  PelvaAuthTokenWebFlowTest() {
    // The observer is global to WebAuthFlow and holds a raw pointer to started_, so it has to be
    // removed before the fixture goes away.
    WebAuthFlow::SetStartObserverForTesting(base::BindRepeating(
        [](std::vector<WebAuthFlow*>* started, WebAuthFlow* flow) {
          started->push_back(flow);
        },
        &started_));
  }
  ~PelvaAuthTokenWebFlowTest() override {
    // Without this reset, a flow started by a later test would be pushed into a destroyed vector.
    WebAuthFlow::SetStartObserverForTesting({});
  }

  // Starts a flow and returns its window.
  WebAuthFlow* Start(bool interactive = true) {
    // Assigning here destroys the flow of an earlier call. Callers that loop must clear started_
    // first, or the size check below fails, and reset result_ so that an old answer cannot pass
    // for a new one.
    flow_ = std::make_unique<PelvaAuthTokenWebFlow>();
    flow_->Start(
        &profile_, base::BindOnce([](int* n) { ++*n; }, &finished_),
        base::BindOnce(
            [](std::optional<IdentityGetAuthTokenFunction::TokenResult>* out,
               IdentityGetAuthTokenFunction::TokenResult result) {
              out->emplace(std::move(result));
            },
            &result_),
        kExtensionId, OAuth2Info{kClientId, {"b", "a"}}, interactive);
    EXPECT_EQ(started_.size(), 1u);
    // Null when nothing started, so that a caller can assert on it instead of calling back() on an
    // empty vector.
    return started_.empty() ? nullptr : started_.back();
  }

  // The state the started flow sent.
  std::string SentState() {
    // Needs a started flow, since back() on an empty vector is undefined.
    return QueryValue(started_.back()->provider_url(), "state");
  }

  std::optional<IdentityTokenCache::CachedToken> Cached() {
    return IdentityTokenCache::Get(&profile_)->GetToken(
        {kExtensionId, {"a", "b"}});
  }

  // The mock clock stands still until a test moves it, which lets an expiry time be compared
  // exactly. Being declared first, the environment also outlives the profile and the flow.
  base::test::TaskEnvironment task_environment_{
      base::test::TaskEnvironment::TimeSource::MOCK_TIME};
  TestingProfile profile_;
  std::vector<WebAuthFlow*> started_;
  std::unique_ptr<PelvaAuthTokenWebFlow> flow_;
  int finished_ = 0;
  // Two layers: an empty optional means the flow has not answered yet, while the result inside
  // holds either a token or an error.
  std::optional<IdentityGetAuthTokenFunction::TokenResult> result_;
};

// The parts between dots are reversed and ":/" is appended. An id without dots keeps its text, and
// a hyphen does not split a part, so "123-x" moves as a whole.
TEST(PelvaAuthTokenRedirectUriTest, ReversesTheClientIdsParts) {
  struct Case {
    const char* client_id;
    const char* redirect_uri;
  } cases[] = {
      {"a.b.c", "c.b.a:/"},
      {"id", "id:/"},
      {"123-x.apps.example.com", "com.example.apps.123-x:/"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(PelvaAuthTokenWebFlow::GetRedirectUri(c.client_id),
              c.redirect_uri)
        << c.client_id;
  }
}

TEST_F(PelvaAuthTokenWebFlowTest, AsksTheEndpointInTheQueryOrder) {
  for (bool interactive : {true, false}) {
    // Drops the window of the previous mode, as Start() expects a single recorded flow.
    started_.clear();
    WebAuthFlow* window = Start(interactive);
    ASSERT_TRUE(window);
    EXPECT_EQ(window->mode(),
              interactive ? WebAuthFlow::INTERACTIVE : WebAuthFlow::SILENT);
    EXPECT_EQ(window->profile(), &profile_);
    const GURL& url = window->provider_url();
    EXPECT_TRUE(base::StartsWith(url.spec(),
                                 pelva::kOAuth2AuthorizationEndpoint))
        << url.spec();
    EXPECT_EQ(QueryValue(url, "client_id"), kClientId);
    EXPECT_EQ(QueryValue(url, "redirect_uri"), kRedirect);
    EXPECT_EQ(QueryValue(url, "response_type"), "token");
    EXPECT_EQ(QueryValue(url, "scope"), "a b");
    const std::string query = url.query();
    std::vector<size_t> positions;
    for (const char* key : {"client_id=", "redirect_uri=", "response_type=",
                            "scope=", "state="}) {
      // A key that is not found gives npos, the largest size_t, so a gap before a later key also
      // breaks the ascending order checked below.
      positions.push_back(query.find(key));
    }
    EXPECT_TRUE(std::is_sorted(positions.begin(), positions.end())) << query;
    EXPECT_EQ(SentState().size(), 32u);
  }
}

TEST_F(PelvaAuthTokenWebFlowTest, EachFlowSendsItsOwnState) {
  Start();
  const std::string first = SentState();
  // The first state was copied out above, so it can still be compared once its flow is replaced.
  started_.clear();
  Start();
  EXPECT_NE(SentState(), first);
}

TEST_F(PelvaAuthTokenWebFlowTest, AGrantedTokenIsCachedWithItsLifetime) {
  // The same grant in two pair orders: the result must not depend on where the state or the token
  // stands.
  for (const char* order : {"access_token=T&expires_in=3600&state=%s",
                            "expires_in=3600&state=%s&access_token=T"}) {
    started_.clear();
    result_.reset();
    WebAuthFlow* window = Start();
    std::string fragment = order;
    // The state is known only once the flow has started, hence the "%s" placeholder, whose two
    // characters are replaced here.
    fragment.replace(fragment.find("%s"), 2, SentState());
    window->ReportURLChange(GURL(std::string(kRedirect) + "#" + fragment));
    ASSERT_TRUE(result_.has_value()) << order;
    ASSERT_TRUE(result_->has_value()) << order;
    EXPECT_EQ(result_->value(), "T");
    std::optional<IdentityTokenCache::CachedToken> cached = Cached();
    ASSERT_TRUE(cached) << order;
    EXPECT_EQ(cached->token, "T");
    EXPECT_EQ(cached->expiration_time, base::Time::Now() + base::Seconds(3600));
  }
  // One finish per granted flow, and the loop ran two of them.
  EXPECT_EQ(finished_, 2);
  // Gone from the cache once it expires.
  task_environment_.FastForwardBy(base::Seconds(3600));
  // The clock now stands exactly at the expiry time, 3600 seconds after the grant, and the token
  // must already count as expired at that instant.
  EXPECT_FALSE(Cached());
}

// The flow waits for the scheme of its own redirect URI, "app.example.client". The second URL
// carries a token but has another scheme, so neither callback may run and the flow stays pending.
TEST_F(PelvaAuthTokenWebFlowTest, OtherSchemesAreIgnored) {
  WebAuthFlow* window = Start();
  window->ReportURLChange(GURL("https://accounts.example/consent"));
  window->ReportURLChange(GURL("app.example.other:/#access_token=T"));
  EXPECT_FALSE(result_.has_value());
  EXPECT_EQ(finished_, 0);
}

TEST_F(PelvaAuthTokenWebFlowTest, ABadRedirectGivesNoGrantAndCachesNothing) {
  // In order: a lifetime that is no number, no lifetime, no token, an empty token, no state, a
  // wrong state, a repeated key, a piece without "=", a negative lifetime, one too large for an
  // int, and an empty fragment.
  const char* fragments[] = {
      "access_token=T&expires_in=soon&state=%s",
      "access_token=T&state=%s",
      "expires_in=60&state=%s",
      "access_token=&expires_in=60&state=%s",
      "access_token=T&expires_in=60",
      "access_token=T&expires_in=60&state=0123",
      "access_token=T&expires_in=60&state=%s&access_token=U",
      "access_token=T&expires_in=60&state=%s&junk",
      "access_token=T&expires_in=-60&state=%s",
      "access_token=T&expires_in=99999999999999999999&state=%s",
      "",
  };
  for (const char* f : fragments) {
    started_.clear();
    result_.reset();
    WebAuthFlow* window = Start();
    std::string fragment = f;
    // Entries without the placeholder are sent as they stand; they are the ones testing an absent
    // or wrong state, and the empty fragment.
    if (size_t at = fragment.find("%s"); at != std::string::npos) {
      fragment.replace(at, 2, SentState());
    }
    window->ReportURLChange(GURL(std::string(kRedirect) + "#" + fragment));
    ASSERT_TRUE(result_.has_value()) << f;
    ASSERT_FALSE(result_->has_value()) << f;
    EXPECT_EQ(result_->error(), State::kNoGrant) << f;
    // The profile is shared by the whole loop, so a token cached by one entry would still be found
    // here.
    EXPECT_FALSE(Cached()) << f;
  }
}

TEST_F(PelvaAuthTokenWebFlowTest, FailuresMapToIdentityErrors) {
  struct Case {
    WebAuthFlow::Failure failure;
    // Kept as a plain int so that the numeric values of the error states are pinned, not just
    // their names. Two different failures share 24.
    int state;
  } cases[] = {
      {WebAuthFlow::WINDOW_CLOSED, 13},
      {WebAuthFlow::INTERACTION_REQUIRED, 9},
      {WebAuthFlow::LOAD_FAILED, 24},
      {WebAuthFlow::USER_NAVIGATED_AWAY, 24},
      {WebAuthFlow::CANNOT_CREATE_WINDOW, 29},
  };
  for (const Case& c : cases) {
    started_.clear();
    result_.reset();
    Start()->ReportFailure(c.failure);
    ASSERT_TRUE(result_.has_value()) << c.failure;
    ASSERT_FALSE(result_->has_value()) << c.failure;
    EXPECT_EQ(static_cast<int>(result_->error()), c.state) << c.failure;
  }
}

// identity.getAuthToken hands a token its cache cannot answer to the flow.
TEST_F(PelvaAuthTokenWebFlowTest, GetAuthTokenStartsTheFlow) {
  // Installs the mint step through which the function reaches the web flow; this test never calls
  // the fixture's Start().
  RegisterPelvaExtensionFunctions();
  struct Reply {
    std::optional<ExtensionFunction::ResponseType> type;
    std::string token;
  };
  // Returns the function so that the caller can hold a reference while the answer is outstanding.
  // The callback writes through the raw Reply pointer, so the Reply must live until then.
  auto run = [this](Reply* reply) {
    auto function = base::MakeRefCounted<IdentityGetAuthTokenFunction>();
    function->set_browser_context(&profile_);
    function->set_extension_id(kExtensionId);
    function->set_oauth2_info(OAuth2Info{kClientId, {"a", "b"}});
    base::Value::List args;
    args.Append(base::Value::Dict().Set("interactive", true));
    function->SetArgs(std::move(args));
    function->set_response_callback(base::BindOnce(
        [](Reply* reply, ExtensionFunction::ResponseType type,
           const base::Value::List& results, const std::string&) {
          reply->type = type;
          if (!results.empty() && results.front().is_dict()) {
            if (const std::string* token =
                    results.front().GetDict().FindString("token")) {
              reply->token = *token;
            }
          }
        },
        reply));
    function->RunWithValidation();
    return function;
  };

  Reply first;
  scoped_refptr<ExtensionFunction> running = run(&first);
  ASSERT_EQ(started_.size(), 1u);
  // No answer yet: the function waits for the redirect reported next.
  EXPECT_FALSE(first.type);
  started_.back()->ReportURLChange(GURL(
      std::string(kRedirect) + "#access_token=T&expires_in=60&state=" +
      SentState()));
  EXPECT_EQ(first.type, ExtensionFunction::ResponseType::kSucceeded);
  EXPECT_EQ(first.token, "T");

  // The cache answers the second call; no window opens.
  Reply second;
  run(&second);
  // Still the one window of the first call, as started_ was not cleared.
  EXPECT_EQ(started_.size(), 1u);
  EXPECT_EQ(second.token, "T");
}

}  // namespace
}  // namespace extensions
