// Early default-zone registration of the platform's allocator. The launcher
// calls it before anything else allocates; the framework's allocator takes the
// default zone over later. Linux has no malloc zones, so there is nothing to
// register here: the call exists so that the launcher's order of steps holds.
#ifndef STANDIN_PARTITION_ALLOC_EARLY_ZONE_REGISTRATION_H_
#define STANDIN_PARTITION_ALLOC_EARLY_ZONE_REGISTRATION_H_

static inline void EarlyMallocZoneRegistration(void) {}

#endif  // STANDIN_PARTITION_ALLOC_EARLY_ZONE_REGISTRATION_H_
