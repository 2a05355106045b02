/*
 * Answers questions about the machine and passes requests on to it, through SDL, the system's
 * interface list and the current Application. Platform decides whether Orientation asks SDL at
 * all. Vibrate drives both a haptic device, opened on first use by Haptic, and the game
 * controllers already open. OpenURL gives links to an active URLRecording before it considers the
 * system.
 */
#include "platform/device/Device.h"

#include <SDL.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <sys/socket.h>

#include <cstdio>
#include <cstring>
#include <set>

#include "platform/app/Application.h"
#include "platform/core/Log.h"
#include "platform/device/Screen.h"
#include "platform/device/URLRecording.h"

namespace vekt {

namespace {

constexpr float kVibrationStrength = 0.75f;
constexpr Uint32 kVibrationMilliseconds = 200;

DeviceOrientation FromDisplay(SDL_DisplayOrientation o) {
    switch (o) {
        case SDL_ORIENTATION_PORTRAIT: return DeviceOrientation::Portrait;
        case SDL_ORIENTATION_PORTRAIT_FLIPPED: return DeviceOrientation::PortraitUpsideDown;
        case SDL_ORIENTATION_LANDSCAPE: return DeviceOrientation::LandscapeLeft;
        case SDL_ORIENTATION_LANDSCAPE_FLIPPED: return DeviceOrientation::LandscapeRight;
        default: return DeviceOrientation::Unknown;
    }
}

/// The first haptic device, opened once; null when there is none.
SDL_Haptic* Haptic() {
    static bool tried = false;
    static SDL_Haptic* haptic = nullptr;
    if (tried) return haptic;
    // Set before the attempt, so a failure is remembered too and later calls return null without
    // trying or warning again.
    tried = true;
    if (SDL_InitSubSystem(SDL_INIT_HAPTIC) != 0 || SDL_NumHaptics() < 1) return nullptr;
    haptic = SDL_HapticOpen(0);
    // SDL needs the rumble effect set up before SDL_HapticRumblePlay can use it, so a device that
    // refuses is closed and treated as absent.
    if (haptic && SDL_HapticRumbleInit(haptic) != 0) {
        Log::Warn("device: cannot vibrate (%s)\n", SDL_GetError());
        SDL_HapticClose(haptic);
        haptic = nullptr;
    }
    return haptic;
}

}  // namespace

DeviceOrientation Device::Orientation() {
    if (Platform() == RuntimePlatform::Android) return FromDisplay(SDL_GetDisplayOrientation(0));
    return DeviceOrientation::Unknown;
}

void Device::Vibrate() {
    if (SDL_Haptic* haptic = Haptic()) SDL_HapticRumblePlay(haptic, kVibrationStrength, kVibrationMilliseconds);
    // Every game controller the input layer has open rumbles too.
    if (!SDL_WasInit(SDL_INIT_GAMECONTROLLER)) return;
    // Scales the strength to SDL's 16-bit motor range: 0.75 * 65535 is cut to 49151.
    constexpr auto kMotor = static_cast<Uint16>(kVibrationStrength * 0xFFFF);
    for (int i = 0; i < SDL_NumJoysticks(); ++i) {
        if (!SDL_IsGameController(i)) continue;
        // The loop counts device indices, but open controllers are found by instance ID. The
        // lookup gives null for a controller nobody has opened, which is skipped.
        if (SDL_GameController* pad = SDL_GameControllerFromInstanceID(SDL_JoystickGetDeviceInstanceID(i))) {
            SDL_GameControllerRumble(pad, kMotor, kMotor, kVibrationMilliseconds);
        }
    }
}

bool Device::InternetReachable() {
    ifaddrs* list = nullptr;
    if (getifaddrs(&list) != 0) return false;
    bool reachable = false;
    for (const ifaddrs* i = list; i && !reachable; i = i->ifa_next) {
        // getifaddrs may list an interface without an address, so this check must come before the
        // family is read.
        if (!i->ifa_addr) continue;
        const int family = i->ifa_addr->sa_family;
        const bool up = (i->ifa_flags & IFF_UP) && (i->ifa_flags & IFF_RUNNING);
        // An interface has one entry per address, so one that is up but has no IPv4 or IPv6
        // address does not count.
        reachable = up && !(i->ifa_flags & IFF_LOOPBACK) && (family == AF_INET || family == AF_INET6);
    }
    freeifaddrs(list);
    return reachable;
}

RuntimePlatform Device::Platform() {
    const char* name = SDL_GetPlatform();
    if (std::strcmp(name, "Linux") == 0) return RuntimePlatform::LinuxDesktop;
    if (std::strcmp(name, "Windows") == 0) return RuntimePlatform::WindowsDesktop;
    if (std::strcmp(name, "Android") == 0) return RuntimePlatform::Android;
    return RuntimePlatform::Other;
}

std::string Device::Version() { return VEKT_VERSION; }

void Device::Quit() {
    // Does nothing when there is no current application.
    if (Application::HasCurrent()) Application::Current().Quit();
}

bool Device::OpenURL(const std::string& url) {
    if (URLRecording* recording = URLRecording::Active()) {
        recording->Record(url);
        // Reports success although nothing is opened, so callers behave as if the system had taken
        // the link.
        return true;
    }
    if (SDL_OpenURL(url.c_str()) == 0) return true;
    // A link that keeps being clicked would otherwise fill the log with the same line.
    static std::set<std::string> reported;
    // insert gives true only the first time a link is added; the set lasts as long as the process,
    // so each failing link is logged once per run.
    if (reported.insert(url).second) Log::Warn("device: cannot open %s (%s)\n", url.c_str(), SDL_GetError());
    return false;
}

}  // namespace vekt
