// vekt-autoplay-killsoak: runs vekt-autoplay over one preference store again and again, killing it with
// SIGKILL at a random moment each time, and checks after every kill that the store passes SQLite's integrity
// check and that neither records board has lost a game that was saved before the kill.
//
// usage: vekt-autoplay-killsoak AUTOPLAY [--store FILE] [--kills N] [--longest SECONDS] [--seed S]
// [--verbose] Without --store the store goes in a private temporary folder, removed when the soak passes.

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <optional>
#include <random>
#include <regex>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace {

/// A game as the boards keep it.
struct Game {
    int levels = 0;
    int balls = 0;
    std::string date;
    auto operator<=>(const Game&) const = default;
};

/// One records board: its key order name and its ranking.
struct Board {
    const char* order;
    bool byLevels;

    /// The best three of the games, ranked as the game ranks them.
    std::vector<Game> Best(std::vector<Game> games) const {
        std::sort(games.begin(), games.end(), [this](const Game& x, const Game& y) {
            const auto key = [this](const Game& g) {
                return byLevels ? std::tuple(-g.levels, -g.balls, g.date)
                                : std::tuple(-g.balls, -g.levels, g.date);
            };
            return key(x) < key(y);
        });
        if (games.size() > 3) games.resize(3);
        return games;
    }
};

const Board kBoards[] = {{"BYBALLSCOLLECTED", false}, {"BYLEVELPLAYED", true}};

struct Run {
    std::vector<Game> games;  ///< The games autoplay said it finished, each saved before it is said.
    std::string errors;
    std::string when;  ///< When the kill came.
    bool killed = false;
    int exitCode = 0;
};

/// When to kill: at the latest moment, or that long after the journal has changed for the n-th time.
struct KillAt {
    std::chrono::microseconds latest;
    int nthWrite;  ///< 0: at the latest moment only.
    std::chrono::microseconds afterWrite;
};

/// The journal's size and time of change, which every commit moves.
std::pair<std::uintmax_t, std::filesystem::file_time_type> JournalState(const std::string& store) {
    std::error_code ec;
    const std::filesystem::path wal = store + "-wal";
    const auto size = std::filesystem::file_size(wal, ec);
    const auto time = std::filesystem::last_write_time(wal, ec);
    return {ec ? 0 : size, time};
}

/// Runs autoplay and kills it when told, or lets it end if it ends first.
Run PlayUntilKilled(const std::string& autoplay, const std::string& store, const KillAt& at) {
    Run run;
    int out[2];
    int err[2];
    if (pipe(out) != 0 || pipe(err) != 0) {
        run.exitCode = -1;
        run.errors = "no pipe";
        return run;
    }
    const pid_t child = fork();
    if (child == 0) {
        dup2(out[1], 1);
        dup2(err[1], 2);
        close(out[0]);
        close(err[0]);
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", "/dev/null", 1);
        execl(autoplay.c_str(), autoplay.c_str(), "--store", store.c_str(), "--games", "50", "--seed", "3",
              static_cast<char*>(nullptr));
        _exit(127);
    }
    close(out[1]);
    close(err[1]);
    std::string text;
    const auto start = std::chrono::steady_clock::now();
    auto deadline = start + at.latest;
    auto journal = JournalState(store);
    int writes = 0;
    pollfd fds[2] = {{out[0], POLLIN, 0}, {err[0], POLLIN, 0}};
    int open = 2;
    while (open > 0) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0) break;
        const bool watching = at.nthWrite > 0 && writes < at.nthWrite;
        if (watching) {
            if (const auto now = JournalState(store); now != journal) {
                journal = now;
                if (++writes == at.nthWrite) deadline = std::chrono::steady_clock::now() + at.afterWrite;
            }
        }
        if (poll(fds, 2, watching ? 0 : static_cast<int>(left.count()) + 1) <= 0) {
            if (watching) usleep(200);
            continue;
        }
        for (pollfd& fd : fds) {
            if (fd.fd < 0 || !(fd.revents & (POLLIN | POLLHUP))) continue;
            char buffer[4096];
            const ssize_t got = read(fd.fd, buffer, sizeof buffer);
            if (got <= 0) {
                fd.fd = -1;
                --open;
                continue;
            }
            (fd.fd == out[0] ? text : run.errors).append(buffer, static_cast<std::size_t>(got));
        }
    }
    const auto killedAt =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start);
    kill(child, SIGKILL);
    run.when =
        "at " + std::to_string(killedAt.count()) + " ms" +
        (at.nthWrite > 0 && writes >= at.nthWrite ? ", " + std::to_string(at.afterWrite.count()) +
                                                        " us after journal change " + std::to_string(writes)
                                                  : "");
    int status = 0;
    waitpid(child, &status, 0);
    run.killed = WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    // What was written before the kill is still in the pipes.
    for (const int fd : {out[0], err[0]}) {
        fcntl(fd, F_SETFL, O_NONBLOCK);
        char buffer[4096];
        for (ssize_t got; (got = read(fd, buffer, sizeof buffer)) > 0;) {
            (fd == out[0] ? text : run.errors).append(buffer, static_cast<std::size_t>(got));
        }
        close(fd);
    }
    // A game cut short at --max-levels says so after its date and is not matched: it never reached the records.
    static const std::regex game(
        R"re(\{"event":"game","game":\d+,"levels_played":(\d+),"balls_collected":(\d+),"date_time":"([^"]*)"\}\n)re");
    for (std::sregex_iterator it(text.begin(), text.end(), game), end; it != end; ++it) {
        run.games.push_back({std::stoi((*it)[1]), std::stoi((*it)[2]), (*it)[3]});
    }
    return run;
}

/// A direct look into the store file.
class StoreFile {
  public:
    explicit StoreFile(const std::string& file) {
        if (sqlite3_open_v2(file.c_str(), &db_, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
            sqlite3_close(db_);
            db_ = nullptr;
        }
    }
    ~StoreFile() { sqlite3_close(db_); }
    StoreFile(const StoreFile&) = delete;
    StoreFile& operator=(const StoreFile&) = delete;

    std::string IntegrityCheck() { return Text("PRAGMA integrity_check", "").value_or("no answer"); }

    /// The board's ranks as the game loads them: a rank counts when it has balls and a date.
    std::vector<Game> Ranks(const Board& board) {
        std::vector<Game> ranks;
        for (int rank = 1; rank <= 3; ++rank) {
            const std::string prefix =
                std::string("RUDE RURU_") + board.order + "_LVL0000_RNK0" + std::to_string(rank) + "_";
            const auto balls = Text("SELECT value FROM prefs WHERE key = ?1", prefix + "TOTALBALLSCOLLECTED");
            const auto date = Text("SELECT value FROM prefs WHERE key = ?1", prefix + "DATETIME");
            const auto levels = Text("SELECT value FROM prefs WHERE key = ?1", prefix + "LEVELSPLAYED");
            if (!balls || !date || date->empty() || *balls == "-1") continue;
            ranks.push_back({levels ? std::stoi(*levels) : -1, std::stoi(*balls), *date});
        }
        return ranks;
    }

  private:
    std::optional<std::string> Text(const char* sql, const std::string& argument) {
        sqlite3_stmt* statement = nullptr;
        if (!db_ || sqlite3_prepare_v2(db_, sql, -1, &statement, nullptr) != SQLITE_OK) return std::nullopt;
        sqlite3_bind_text(statement, 1, argument.data(), static_cast<int>(argument.size()), SQLITE_TRANSIENT);
        std::optional<std::string> result;
        if (sqlite3_step(statement) == SQLITE_ROW) {
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
            result = text ? text : "";
        }
        sqlite3_finalize(statement);
        return result;
    }

    sqlite3* db_ = nullptr;
};

std::string Describe(const std::vector<Game>& games) {
    std::string text;
    for (const Game& g : games)
        text += " [" + std::to_string(g.levels) + ", " + std::to_string(g.balls) + ", " + g.date + "]";
    return text.empty() ? " (none)" : text;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::cerr << "usage: vekt-autoplay-killsoak AUTOPLAY [--store FILE] [--kills N] [--longest SECONDS] "
                     "[--seed S] [--verbose]\n";
        return 2;
    }
    const std::string autoplay = argv[1];
    std::string store;
    int kills = 20;
    double longest = 8.0;
    unsigned seed = std::random_device{}();
    bool verbose = false;
    for (int i = 2; i < argc; ++i) {
        const std::string name = argv[i];
        if (name == "--verbose") {
            verbose = true;
            continue;
        }
        if (i + 1 >= argc) break;
        if (name == "--store") store = argv[i + 1];
        if (name == "--kills") kills = std::atoi(argv[i + 1]);
        if (name == "--longest") longest = std::atof(argv[i + 1]);
        if (name == "--seed") seed = static_cast<unsigned>(std::strtoul(argv[i + 1], nullptr, 10));
        ++i;
    }
    std::string folder;
    if (store.empty()) {
        folder = (std::filesystem::temp_directory_path() / "vekt-killsoak-XXXXXX").string();
        if (!mkdtemp(folder.data())) {
            std::perror("vekt-autoplay-killsoak: mkdtemp");
            return 1;
        }
        store = folder + "/prefs.sqlite3";
    }
    std::cout << "kill soak on " << store << ": " << kills << " kills, moments up to " << longest
              << " s, seed " << seed << "\n";
    std::error_code ignored;
    for (const char* suffix : {"", "-wal", "-shm"}) std::filesystem::remove(store + suffix, ignored);

    std::mt19937 random(seed);
    std::uniform_int_distribution<long> moment(0, static_cast<long>(longest * 1e6));
    // Per board: every game known to be saved on it, which it must keep while it ranks among the best three.
    std::vector<Game> saved[2];
    int games = 0;
    int savedUnsaid = 0;
    // Half the kills fall at any moment, half a moment after the store's journal has changed for the n-th
    // time, which is when records are being saved.
    std::uniform_int_distribution<int> nthWrite(1, 20);
    std::uniform_int_distribution<long> afterWrite(0, 3000);
    for (int kill = 1; kill <= kills; ++kill) {
        KillAt at{std::chrono::microseconds(moment(random)), 0, std::chrono::microseconds(0)};
        if (kill % 2 == 0)
            at = {std::chrono::microseconds(static_cast<long>(longest * 2e6)), nthWrite(random),
                  std::chrono::microseconds(afterWrite(random))};
        const Run run = PlayUntilKilled(autoplay, store, at);
        const std::string where = "kill " + std::to_string(kill) + " (" + run.when + "): ";
        if (verbose) std::cout << where << run.games.size() << " games said\n";
        if (!run.killed && run.exitCode != 0) {
            std::cerr << where << "vekt-autoplay failed (" << run.exitCode << "):\n" << run.errors;
            return 1;
        }
        if (run.errors.find("preference store") != std::string::npos) {
            std::cerr << where << "the store was not sound at start:\n" << run.errors;
            return 1;
        }
        games += static_cast<int>(run.games.size());
        StoreFile file(store);
        if (const std::string check = file.IntegrityCheck(); check != "ok") {
            std::cerr << where << "integrity check says " << check << "\n";
            return 1;
        }
        for (int b = 0; b < 2; ++b) {
            const Board& board = kBoards[b];
            saved[b].insert(saved[b].end(), run.games.begin(), run.games.end());
            const std::vector<Game> ranks = file.Ranks(board);
            if (ranks == board.Best(saved[b])) continue;
            // The game under way at the kill may have been saved without being said; it then counts as saved.
            // It is the newest game: a record that is older and not saved was pieced together from two.
            std::vector<Game> unsaid;
            for (const Game& g : ranks) {
                if (std::find(saved[b].begin(), saved[b].end(), g) == saved[b].end()) unsaid.push_back(g);
            }
            const bool newest =
                unsaid.size() == 1 && std::none_of(saved[b].begin(), saved[b].end(),
                                                   [&](const Game& g) { return g.date > unsaid[0].date; });
            std::vector<Game> withIt = saved[b];
            withIt.insert(withIt.end(), unsaid.begin(), unsaid.end());
            if (!newest || ranks != board.Best(withIt)) {
                std::cerr << where << board.order << " board holds" << Describe(ranks)
                          << " but the games saved rank" << Describe(board.Best(saved[b])) << "\n";
                return 1;
            }
            saved[b] = withIt;
            ++savedUnsaid;
        }
    }
    std::cout << "kill soak passed: " << kills << " kills, " << games << " games said saved, " << savedUnsaid
              << " board saves found under way at a kill; every integrity check ok, no saved game lost\n";
    if (!folder.empty()) std::filesystem::remove_all(folder, ignored);
    return 0;
}
