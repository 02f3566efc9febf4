/*
 * Command-line switch names as inline constants, spelled without leading dashes, so that including
 * files share one definition of each.
 */
#ifndef STANDIN_COMPONENTS_DOM_DISTILLER_CORE_DOM_DISTILLER_SWITCHES_H_
#define STANDIN_COMPONENTS_DOM_DISTILLER_CORE_DOM_DISTILLER_SWITCHES_H_

namespace switches {

inline constexpr char kEnableDomDistiller[] = "enable-dom-distiller";
inline constexpr char kEnableDistillabilityService[] =
    "enable-distillability-service";

}  // namespace switches

#endif  // STANDIN_COMPONENTS_DOM_DISTILLER_CORE_DOM_DISTILLER_SWITCHES_H_
