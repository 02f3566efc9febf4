// SimpleTestTickClock lives with SimpleTestClock.

#ifndef BASE_TEST_SIMPLE_TEST_TICK_CLOCK_H_
#define BASE_TEST_SIMPLE_TEST_TICK_CLOCK_H_

#include "base/test/simple_test_clock.h"

#endif  // BASE_TEST_SIMPLE_TEST_TICK_CLOCK_H_
