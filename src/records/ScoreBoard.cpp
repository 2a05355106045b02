/*
 * Trims a board's name before storing it; a name of white space alone becomes empty.
 */
#include "records/ScoreBoard.h"

#include "platform/scene/ComponentRegistry.h"

namespace vekt {

void ScoreBoard::SetNameID(const std::string& value) {
    constexpr const char* kSpace = " \t\n\v\f\r";
    const std::size_t first = value.find_first_not_of(kSpace);
    if (first == std::string::npos) {
        nameID.clear();
        return;
    }
    // For "  A b " first is 2 and the last is 4, so 3 characters remain.
    nameID = value.substr(first, value.find_last_not_of(kSpace) - first + 1);
}

VEKT_COMPONENT(ScoreBoard) { t.Field("nameID", &ScoreBoard::nameID); }

}  // namespace vekt
