// Two ways of asking the same network questions, for tests that must hold for
// both: the engine through its C bridge, and the reference matcher.
//
//   std::unique_ptr<Answers> answers = BuildAnswers(Asked::kEngine, list);
//   RequestMatchResult r = answers->Match({"https://a.example/x.js", ...});
//
// Test-only; each object is used on one thread.

#ifndef COMPONENTS_ADBLOCK_ENGINE_TEST_MATCH_ANSWERS_H_
#define COMPONENTS_ADBLOCK_ENGINE_TEST_MATCH_ANSWERS_H_

#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "components/adblock_engine/engine/rule_engine.h"

namespace adblock::test {

struct Request {
  std::string url;
  std::string hostname;
  std::string source_hostname = "site.example";
  std::string type = "script";
  bool third_party = true;
  bool previously_matched_rule = false;
  bool force_check_exceptions = true;
};

class Answers {
 public:
  virtual ~Answers() = default;
  virtual bool UseResources(std::string_view json) = 0;
  virtual void EnableTag(std::string_view tag) = 0;
  virtual RequestMatchResult Match(const Request& r) = 0;
  virtual std::string Csp(const Request& r) = 0;
};

enum class Asked { kEngine, kReference };

// An engine or a reference over `lists` (permissions 0), without resources.
// The texts are copied.
std::unique_ptr<Answers> BuildAnswers(Asked asked,
                                      std::span<const std::string_view> lists);
inline std::unique_ptr<Answers> BuildAnswers(Asked asked,
                                             std::string_view list) {
  return BuildAnswers(asked, std::span<const std::string_view>(&list, 1));
}

// One line for failure messages.
std::string Describe(const RequestMatchResult& r);

}  // namespace adblock::test

#endif  // COMPONENTS_ADBLOCK_ENGINE_TEST_MATCH_ANSWERS_H_
