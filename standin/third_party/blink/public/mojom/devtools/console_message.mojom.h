// The levels of a message a frame adds to its console.
#ifndef THIRD_PARTY_BLINK_PUBLIC_MOJOM_DEVTOOLS_CONSOLE_MESSAGE_MOJOM_H_
#define THIRD_PARTY_BLINK_PUBLIC_MOJOM_DEVTOOLS_CONSOLE_MESSAGE_MOJOM_H_

namespace blink::mojom {

enum class ConsoleMessageLevel { kVerbose, kInfo, kWarning, kError };

}  // namespace blink::mojom

#endif  // THIRD_PARTY_BLINK_PUBLIC_MOJOM_DEVTOOLS_CONSOLE_MESSAGE_MOJOM_H_
