// Reads files of the shared test data directory (TESSAL_TEST_DATA_DIR) for
// the engine's tests and benchmarks.

#ifndef COMPONENTS_ADBLOCK_ENGINE_TEST_TEST_DATA_H_
#define COMPONENTS_ADBLOCK_ENGINE_TEST_TEST_DATA_H_

#include <fstream>
#include <optional>
#include <sstream>
#include <string>

namespace adblock::test {

// The file's bytes, or nothing when it is absent (callers skip then).
inline std::optional<std::string> ReadTestData(const std::string& relative) {
  std::ifstream in(std::string(TESSAL_TEST_DATA_DIR) + "/" + relative,
                   std::ios::binary);
  if (!in)
    return std::nullopt;
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

}  // namespace adblock::test

#endif  // COMPONENTS_ADBLOCK_ENGINE_TEST_TEST_DATA_H_
