// The composite formatter: a format text and up to four arguments, each a part of the input whose first byte
// picks its kind and whose next bytes are its value, bit for bit.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <variant>
#include <vector>

#include "FuzzInput.h"
#include "platform/core/TextFormat.h"

namespace {

// Copies the bytes after the kind byte into a T. A short part leaves the remaining bytes zero, and
// surplus bytes are ignored. The part must not be empty, or size() - 1 would wrap around; Argument
// returns early for that case.
template <class T>
T Bits(const std::string& part) {
    T value{};
    std::memcpy(&value, part.data() + 1, std::min(sizeof value, part.size() - 1));
    return value;
}

vekt::FormatArg Argument(const std::string& part) {
    if (part.empty()) return vekt::FormatArg(0);
    // The cast keeps the remainder from going negative where char is signed: byte 0xFF is 255, and
    // 255 % 5 = 0.
    switch (static_cast<unsigned char>(part[0]) % 5) {
        case 0: return vekt::FormatArg(Bits<long long>(part));
        case 1: return vekt::FormatArg(Bits<unsigned long long>(part));
        case 2: return vekt::FormatArg(Bits<float>(part));
        case 3: return vekt::FormatArg(Bits<double>(part));
        default: return vekt::FormatArg(part.substr(1));
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto parts = vekt::SplitFuzzInput(data, size, 5);
    // There is a first part even for empty input, since the splitter adds the remainder at the
    // end.
    const std::string& format = parts[0];
    std::vector<vekt::FormatArg> args;
    for (std::size_t i = 1; i < parts.size(); ++i) args.push_back(Argument(parts[i]));
    switch (args.size()) {
        case 0: vekt::Format(format, {}); break;
        case 1: vekt::Format(format, {args[0]}); break;
        case 2: vekt::Format(format, {args[0], args[1]}); break;
        case 3: vekt::Format(format, {args[0], args[1], args[2]}); break;
        // Four arguments exactly: the split stops at five parts, and further separators stay
        // inside the last one.
        default: vekt::Format(format, {args[0], args[1], args[2], args[3]}); break;
    }
    for (const vekt::FormatArg& arg : args) {
        vekt::FormatNumber(arg, format);
        if (const double* value = std::get_if<double>(&arg.value)) {
            // The first format byte doubles as the digit count, from -128 to 127, so negative
            // counts are tried as well.
            vekt::ToFixed(*value, format.empty() ? 0 : static_cast<signed char>(format[0]));
        }
    }
    return 0;
}
