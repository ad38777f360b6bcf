// Whether this build runs under AddressSanitizer. GCC and clang announce it differently; the few
// places that must leave a graphics driver's state to the process exit (so that the leak checker
// does not report the driver's never-freed caches as ours) ask this one macro.
#pragma once

#if defined(__SANITIZE_ADDRESS__)
#define QUEN_ADDRESS_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define QUEN_ADDRESS_SANITIZER 1
#endif
#endif
