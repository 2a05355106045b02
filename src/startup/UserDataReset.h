#pragma once

#include <filesystem>
#include <iosfwd>
#include <utility>

namespace vekt {

/// Forgets everything the game kept for a player: the preference store (records and settings) and the screenshots.
class UserDataReset {
  public:
    explicit UserDataReset(std::filesystem::path userFolder) : folder_(std::move(userFolder)) {}

    /// Names what would go and asks on `out`; removes it only on a yes read from `in`. The exit status: 0 when
    /// removed or declined, 1 when something could not be removed.
    int AskAndRemove(std::istream& in, std::ostream& out, std::ostream& err) const;

  private:
    std::filesystem::path folder_;
};

}  // namespace vekt
