#pragma once

#include "platform/device/Device.h"

namespace vekt {

/// The platform this build was compiled for; the advertising placements decide on it, not on the running system.
#if defined(_WIN32)
inline constexpr RuntimePlatform kBuildPlatform = RuntimePlatform::WindowsDesktop;
#elif defined(__ANDROID__)
inline constexpr RuntimePlatform kBuildPlatform = RuntimePlatform::Android;
#else
inline constexpr RuntimePlatform kBuildPlatform = RuntimePlatform::LinuxDesktop;
#endif

/// A build that shows no full-screen advertisement: its interstitials complete and its rewards come at once.
constexpr bool SkipsFullScreenAds(RuntimePlatform builtFor) { return builtFor == RuntimePlatform::WindowsDesktop; }

}  // namespace vekt
