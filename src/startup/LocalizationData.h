#pragma once

#include <string>
#include <vector>

namespace vekt {

/// One text of a language file.
struct LocalizationItem {
    std::string key;    ///< Compared exactly.
    std::string value;  ///< May hold "{0}", "{1}" for the caller to fill.
};

/// A language file: {"items": [{"key": ..., "value": ...}, ...]}; other fields are ignored.
struct LocalizationData {
    std::vector<LocalizationItem> items;  ///< In file order.

    /// Fills out from the file text. Text that is not JSON, not UTF-8, nested too deep, or whose items or
    /// their key and value are not of the right kind is refused: out is left empty, the answer is false and,
    /// when error is given, it receives a short account of the first fault. Where an object repeats a field
    /// name, the first one counts.
    static bool Parse(const std::string& text, LocalizationData& out, std::string* error = nullptr);
};

}  // namespace vekt
