/*
 * Turns a Replay into checksummed text and back, with Words parsing each line strictly. Write
 * emits the magic and version, the game, level set, options and result, then each part followed by
 * its frames. Read checks the magic and the checksum first, then chooses a branch by each line's
 * first word and gives up at a fault. Floating-point values travel as the hexadecimal digits of
 * their bits, so they come back exactly. A change to what Write emits has to be matched in Read.
 */
#include "records/ReplayFormat.h"

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <vector>

namespace vekt {

namespace {

const std::string_view kMagic = "vekt-replay";
/// Longer than any game a person plays (over a day at 60 frames a second); a count beyond it is damage.
constexpr std::uint64_t kMostFrames = 6'000'000;
// Valid kinds run from 0 to one less than this, now 9 with Tilt as 8. Tilt has to stay the last
// enumerator, and since files hold the numbers, reordering the others changes what existing
// replays mean.
constexpr int kEventKinds = static_cast<int>(ReplayEvent::Kind::Tilt) + 1;

// 64-bit FNV-1a, wrapping modulo 2^64. The cast to unsigned char keeps a byte such as 0xE9 from
// being sign-extended over the upper bits, so the sum does not depend on whether char is signed.
std::uint64_t Fnv1a(std::string_view bytes) {
    std::uint64_t hash = 14695981039346656037ull;
    for (const char c : bytes) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 1099511628211ull;
    }
    return hash;
}

// A 64-bit value takes at most 16 digits. Leading zeros are left out, and to_chars adds no
// terminator, so the string is built up to the end pointer.
std::string Hex(std::uint64_t value) {
    char text[17];
    const auto end = std::to_chars(text, text + sizeof text, value, 16).ptr;
    return std::string(text, end);
}
// 1.0f is written as 3f800000, which Words::Float turns back into the same value.
std::string Bits(float value) { return Hex(std::bit_cast<std::uint32_t>(value)); }
std::string Bits(double value) { return Hex(std::bit_cast<std::uint64_t>(value)); }

std::string Checkpoint(const LevelCheckpoint& c) {
    return std::to_string(c.randomized ? 1 : 0) + " " + std::to_string(c.level) + " " + std::to_string(c.levelPlayed) +
           " " + std::to_string(c.ballCount) + " " + std::to_string(c.ballBonus) + " " +
           std::to_string(c.shakeBonus) + " " + std::to_string(c.accumulatedBalls);
}

std::string Event(char tag, const ReplayEvent& e) {
    return std::string(1, tag) + " " + std::to_string(static_cast<int>(e.kind)) + " " + Bits(e.value) + "\n";
}

/// Reads one line's space-separated words, each parsed strictly; any fault marks the whole reader bad.
class Words {
public:
    explicit Words(std::string_view line) : rest_(line) {}

    // Takes the text up to the next space and removes that one space with it. Two spaces in a row,
    // or a read past the end, give an empty word and mark the reader bad; the caller may read on,
    // since Done reports it at the end of the line.
    std::string_view Word() {
        const auto space = rest_.find(' ');
        const std::string_view word = rest_.substr(0, space);
        rest_ = space == std::string_view::npos ? std::string_view() : rest_.substr(space + 1);
        if (word.empty()) ok_ = false;
        return word;
    }
    /// What is left of the line, spaces and all.
    std::string_view Rest() {
        const std::string_view rest = rest_;
        rest_ = {};
        return rest;
    }
    template <class T>
    T Number(int base = 10) {
        const std::string_view word = Word();
        T value{};
        const auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), value, base);
        // The whole word has to be consumed: 12x, a leading plus sign and a number too large for T
        // all fail.
        if (ec != std::errc() || end != word.data() + word.size()) ok_ = false;
        return value;
    }
    int Count() {
        const int value = Number<int>();
        if (value < 0) ok_ = false;
        return value;
    }
    float Float() {
        const float value = std::bit_cast<float>(Number<std::uint32_t>(16));
        // NaN and infinity have bit patterns that parse well, so they are refused separately.
        if (!std::isfinite(value)) ok_ = false;
        return value;
    }
    double Double() {
        const double value = std::bit_cast<double>(Number<std::uint64_t>(16));
        if (!std::isfinite(value)) ok_ = false;
        return value;
    }
    LevelCheckpoint Checkpoint() {
        LevelCheckpoint c;
        const int randomized = Number<int>();
        if (randomized != 0 && randomized != 1) ok_ = false;
        c.randomized = randomized == 1;
        c.level = Count();
        c.levelPlayed = Count();
        c.ballCount = Count();
        c.ballBonus = Count();
        c.shakeBonus = Count();
        c.accumulatedBalls = Count();
        return c;
    }
    ReplayEvent Event() {
        ReplayEvent e;
        const int kind = Number<int>();
        // An out-of-range kind is still cast and returned, which the fixed underlying type allows;
        // the Done check at the end of the line then refuses the file.
        if (kind < 0 || kind >= kEventKinds) ok_ = false;
        e.kind = static_cast<ReplayEvent::Kind>(kind);
        e.value = Float();
        return e;
    }
    /// Every word read well and none left over.
    bool Done() const { return ok_ && rest_.empty(); }

private:
    std::string_view rest_;
    bool ok_ = true;
};

bool IsKey(std::string_view key) {
    if (key.empty()) return false;
    for (const char c : key) {
        if (c <= ' ' || c == 0x7f) return false;
    }
    return true;
}

}  // namespace

std::string ReplayFormat::Write(const Replay& r) {
    std::string out = std::string(kMagic) + " " + std::to_string(kVersion) + "\n";
    out += "game " + r.gameVersion + "\n";
    out += "levels " + r.levelSetHash + "\n";
    for (const auto& [key, value] : r.options) out += "option " + key + " " + value + "\n";
    out += "result " + std::to_string(r.levelsPlayed) + " " + std::to_string(r.ballsCollected) + " " + r.dateTime +
           "\n";
    if (r.resumeAt) out += "resume " + Checkpoint(*r.resumeAt) + "\n";
    for (const ReplayPart& part : r.parts) {
        out += "part " + std::to_string(part.seed) + " " + Checkpoint(part.start) + " " + Bits(part.gameClock) + " " +
               Bits(part.levelClock) + " " + Bits(part.realClock) + " " + Bits(part.physicsPhase) + " " +
               Bits(part.physicsClock) + " " + Bits(part.barStart) + "\n";
        // A run of quiet frames with one time step is written as one line.
        std::size_t i = 0;
        // A frame with events in during gets a line of its own, because the d lines that follow
        // belong to the last frame read. Events in before may open a run but not lie inside it, as
        // Read gives them to the run's first frame. Three quiet frames and then one with a drop,
        // all of one time step, become "f 3", "f 1" and a d line.
        while (i < part.frames.size()) {
            const ReplayFrame& frame = part.frames[i];
            for (const ReplayEvent& e : frame.before) out += Event('b', e);
            std::size_t run = 1;
            if (frame.during.empty()) {
                while (i + run < part.frames.size()) {
                    const ReplayFrame& next = part.frames[i + run];
                    if (!next.before.empty() || !next.during.empty() || next.realSeconds != frame.realSeconds ||
                        next.gameSeconds != frame.gameSeconds) {
                        break;
                    }
                    ++run;
                }
            }
            out += "f " + std::to_string(run) + " " + Bits(frame.realSeconds) + " " + Bits(frame.gameSeconds) + "\n";
            for (const ReplayEvent& e : frame.during) out += Event('d', e);
            i += run;
        }
    }
    // The sum covers the text up to and including the newline before "end"; Read cuts its body at
    // the same place.
    out += "end " + Hex(Fnv1a(out)) + "\n";
    return out;
}

std::optional<Replay> ReplayFormat::Read(std::string_view bytes, std::string* why) {
    const auto refuse = [why](const char* reason) -> std::optional<Replay> {
        if (why) *why = reason;
        return std::nullopt;
    };
    if (!bytes.starts_with(std::string(kMagic) + " ")) return refuse("not a replay file");
    const auto endAt = bytes.rfind("\nend ");
    if (endAt == std::string_view::npos) return refuse("the replay file is cut short");
    const std::string_view body = bytes.substr(0, endAt + 1);
    // Skips the five characters of the closing tag with its newline, and leaves out a final
    // newline, so closing holds the sum alone. The test below refuses text after the sum or a
    // missing final newline.
    Words closing(bytes.substr(endAt + 5, bytes.size() - endAt - 5 - (bytes.ends_with('\n') ? 1 : 0)));
    const std::uint64_t sum = closing.Number<std::uint64_t>(16);
    if (!bytes.ends_with('\n') || !closing.Done() || sum != Fnv1a(body)) return refuse("the replay file is damaged");

    Replay r;
    // Events from b lines wait here for the next f line, as their frame does not exist yet. Any
    // left over at a new part or at the end of the file count as damage.
    std::vector<ReplayEvent> pending;
    std::uint64_t frames = 0;
    bool sawResult = false;
    std::size_t at = 0;
    for (int lineNo = 0; at < body.size(); ++lineNo) {
        const auto newline = body.find('\n', at);
        Words w(body.substr(at, newline - at));
        at = newline + 1;
        const std::string_view tag = w.Word();
        if (lineNo == 0) {
            if (w.Number<int>() != kVersion || !w.Done()) return refuse("the replay file is of another format version");
            continue;
        }
        if (tag == "game") {
            r.gameVersion = std::string(w.Rest());
        } else if (tag == "levels") {
            r.levelSetHash = std::string(w.Rest());
        } else if (tag == "option") {
            const std::string key(w.Word());
            if (!IsKey(key) || r.options.contains(key)) return refuse("the replay file is damaged");
            r.options[key] = std::string(w.Rest());
        } else if (tag == "result") {
            r.levelsPlayed = w.Count();
            r.ballsCollected = w.Count();
            r.dateTime = std::string(w.Rest());
            sawResult = true;
        } else if (tag == "resume") {
            r.resumeAt = w.Checkpoint();
        } else if (tag == "part") {
            if (!pending.empty()) return refuse("the replay file is damaged");
            ReplayPart& part = r.parts.emplace_back();
            part.seed = w.Number<std::uint32_t>();
            part.start = w.Checkpoint();
            part.gameClock = w.Double();
            part.levelClock = w.Double();
            part.realClock = w.Double();
            part.physicsPhase = w.Double();
            part.physicsClock = w.Double();
            part.barStart = w.Float();
        } else if (tag == "f" && !r.parts.empty()) {
            const int run = w.Count();
            const float real = w.Float();
            const float game = w.Float();
            frames += static_cast<std::uint64_t>(run);
            // The total over all parts is checked before the insert, so a huge run is refused
            // before memory is taken for it.
            if (run < 1 || frames > kMostFrames) return refuse("the replay file is damaged");
            auto& list = r.parts.back().frames;
            list.insert(list.end(), static_cast<std::size_t>(run), ReplayFrame{real, game, {}, {}});
            // This index is the first frame just added: with 10 frames before and a run of 4 it is
            // 14 - 4 = 10.
            list[list.size() - static_cast<std::size_t>(run)].before = std::move(pending);
            pending.clear();
        } else if (tag == "b" && !r.parts.empty()) {
            pending.push_back(w.Event());
        } else if (tag == "d" && !r.parts.empty() && !r.parts.back().frames.empty()) {
            r.parts.back().frames.back().during.push_back(w.Event());
        } else {
            return refuse("the replay file is damaged");
        }
        // The branches leave their parsing faults in w, so this one test catches bad numbers,
        // missing words and surplus text.
        if (!w.Done()) return refuse("the replay file is damaged");
    }
    if (!pending.empty() || !sawResult || r.parts.empty()) return refuse("the replay file is damaged");
    return r;
}

}  // namespace vekt
