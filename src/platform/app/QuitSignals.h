#pragma once

namespace vekt {

/// SIGTERM and SIGINT as requests to quit: the running application ends after its current frame, so what it
/// stores is closed as on any other quit.
class QuitSignals {
public:
    /// Installs the handlers; SDL then leaves both signals to them.
    static void Install();
    /// Whether one of the signals has arrived since the handlers were installed.
    static bool Received();
};

}  // namespace vekt
