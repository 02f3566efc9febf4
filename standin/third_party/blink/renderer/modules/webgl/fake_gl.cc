/*
 * Defaulted special members of the driver table; a copy duplicates its containers too.
 */
#include "third_party/blink/renderer/modules/webgl/fake_gl.h"

namespace blink {

FakeGL::FakeGL() = default;
FakeGL::FakeGL(const FakeGL&) = default;
FakeGL& FakeGL::operator=(const FakeGL&) = default;
FakeGL::~FakeGL() = default;

}  // namespace blink
