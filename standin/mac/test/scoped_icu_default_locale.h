// Sets ICU's default locale for a test ("ar_EG", "de_DE") and restores the
// one before on destruction.
//
//   mac::test::ScopedICUDefaultLocale locale("ar_EG");
//
// Threading: construct and destroy while no other thread formats.

#ifndef STANDIN_MAC_TEST_SCOPED_ICU_DEFAULT_LOCALE_H_
#define STANDIN_MAC_TEST_SCOPED_ICU_DEFAULT_LOCALE_H_

#include <string>

namespace mac::test {

class ScopedICUDefaultLocale {
 public:
  explicit ScopedICUDefaultLocale(const std::string& name);
  ScopedICUDefaultLocale(const ScopedICUDefaultLocale&) = delete;
  ScopedICUDefaultLocale& operator=(const ScopedICUDefaultLocale&) = delete;
  ~ScopedICUDefaultLocale();

 private:
  std::string previous_;
};

}  // namespace mac::test

#endif  // STANDIN_MAC_TEST_SCOPED_ICU_DEFAULT_LOCALE_H_
