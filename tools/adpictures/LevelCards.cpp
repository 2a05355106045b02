/*
 * Plays each level of the game scene without a player and turns the resulting views into
 * advertisement cards, or compares a folder of pictures with such cards. Each run goes through the
 * scene twice, once in a portrait window and once in a landscape one, and gathers the cards in a
 * single map keyed by file name. Writing and checking both begin with this full rendering, so they
 * agree only as far as play repeats itself, hence the fixed seed and fixed frame counts. An empty
 * map means failure throughout.
 */
#include "LevelCards.h"

#include <nlohmann/json.hpp>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "CardArt.h"
#include "game_flow/RudeRuruManager.h"
#include "platform/app/Application.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/RenderSystem.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Prefab.h"
#include "platform/scene/SceneBuilder.h"
#include "platform/scene/SceneManager.h"
#include "platform/storage/Files.h"
#include "platform/storage/Folders.h"

namespace vekt::adpictures {

namespace {

// Must stay the same between writing and checking: another seed may drop other balls, and the
// pictures would then differ although the game had not changed.
constexpr std::uint32_t kSeed = 11;
constexpr float kDropSeconds = 10.0f;
constexpr float kSettleSeconds = 1.5f;
// A software renderer may round an edge pixel differently on another machine; anything more is a change.
constexpr int kChannelSlack = 24;
// The share of a card's pixels that may differ before it fails. A 960 by 150 banner has 144000
// pixels, so 720 may differ and 721 may not.
constexpr double kDifferingShare = 0.005;

/// A folder of this process's own for the frames read back from the window.
std::filesystem::path ScratchFolder() {
    // mkdtemp overwrites the X's in place, so it needs a writable string of our own. On failure
    // the path is empty, which the caller tests for.
    std::string pattern = (std::filesystem::temp_directory_path() / "vekt-adpictures-XXXXXX").string();
    if (!mkdtemp(pattern.data())) return {};
    return pattern;
}

// The file name without folder or extension, so "a/b/Name.json" gives "Name". Stems must be unique
// in the template list, since a second level with the same one would replace the first one's
// cards.
std::string TemplateName(const Prefab& level) { return std::filesystem::path(level.Path()).stem().string(); }

/// The game scene without its advertising objects, which show these very pictures and so cannot need them.
std::vector<LoadError> BuildGameScene() {
    const auto text = ReadTextFile(AssetFolder() / "scenes" / "Brannock.json");
    // Parsing with exceptions off yields a discarded value for broken text, and a missing file
    // yields null. Neither is an object, so the test below catches both, along with an object that
    // has no "objects" array.
    Json doc = text ? Json::parse(*text, nullptr, false) : Json();
    if (!doc.is_object() || !doc["objects"].is_array()) {
        return {LoadError{"scenes/Brannock.json", "", "cannot be read"}};
    }
    Json kept = Json::array();
    for (const Json& o : doc["objects"]) {
        if (o.value("prefab", std::string()) != "prefabs/ui/Ads.json") kept.push_back(o);
    }
    doc["objects"] = kept;
    return SceneBuilder::BuildScene(doc, "scenes/Brannock.json");
}

/// One orientation: the game scene headless with its interface hidden, each level installed in
/// turn, balls dropped as a player holding the drop button would, and the frame drawn at the end.
bool RenderOrientation(int width, int height, bool portrait, std::map<std::string, DecodedImage>& cards) {
    const std::filesystem::path scratch = ScratchFolder();
    if (scratch.empty()) {
        std::fprintf(stderr, "vekt-adpictures: cannot make a scratch folder\n");
        return false;
    }
    ApplicationOptions options;
    options.seed = kSeed;
    options.windowWidth = width;
    options.windowHeight = height;
    // Kept in the scratch folder, so the run starts without stored preferences and they go when
    // the folder does.
    options.preferenceFile = scratch / "preferences.sqlite3";
    bool ok = true;
    {
        // The inner block ends the application and the window before the scratch folder that holds
        // the preference file is removed.
        Application app(options);
        RenderSystem renderer;
        if (!renderer.OpenWindow("vekt-adpictures", width, height)) {
            std::fprintf(stderr, "vekt-adpictures: no window to draw into (try SDL_VIDEODRIVER=offscreen)\n");
            ok = false;
        } else {
            RenderSystem::SetCurrent(&renderer);
            const auto errors = BuildGameScene();
            for (const auto& e : errors) std::fprintf(stderr, "vekt-adpictures: %s\n", e.ToString().c_str());
            GameObject* managerObject = errors.empty() ? app.Scenes().Find("Game Manager") : nullptr;
            RudeRuruManager* manager = managerObject ? managerObject->GetComponent<RudeRuruManager>() : nullptr;
            if (!manager) {
                std::fprintf(stderr, "vekt-adpictures: the game scene has no game manager\n");
                ok = false;
            }
            // One frame with the interface still active lets the scene's components start before
            // it is hidden and the first level begins.
            app.Frame();
            if (GameObject* o = app.Scenes().Find("Interface")) o->SetActive(false);
            // Zero without a manager, so the loop never touches the null pointer.
            const int count = manager ? static_cast<int>(manager->dcsTempalteList.size()) : 0;
            for (int level = 0; ok && level < count; ++level) {
                manager->StartNewGame(level);
                manager->StartPlaying();
                // 600 frames at 60 a second, with the drop asked for anew before each one.
                for (int frame = 0; frame < static_cast<int>(kDropSeconds * 60.0f); ++frame) {
                    manager->RudeRuru();
                    app.Frame();
                }
                // No drops are asked for in this stretch, so the last balls can fall and settle
                // before the picture is taken.
                app.StepSeconds(kSettleSeconds);
                renderer.Render(app.Physics().InterpolationAlpha());
                // Each level overwrites the same file, so it has to be read back before the next
                // level is drawn.
                const std::filesystem::path shot = scratch / "view.png";
                auto view = renderer.SaveScreenshot(shot) ? ReadImageFile(shot) : std::nullopt;
                if (!view) {
                    std::fprintf(stderr, "vekt-adpictures: cannot read the drawn frame back\n");
                    ok = false;
                    break;
                }
                const std::string name = TemplateName(manager->dcsTempalteList[static_cast<std::size_t>(level)]);
                // Indexes start at 0 and the numbers on the cards at 1: the first template's card
                // shows 1.
                cards[name + (portrait ? "_portrait.png" : "_landscape.png")] = CardArt::FullScreen(*view, level + 1);
                // The banner comes from the landscape view alone, whose width of 960 equals the
                // banner's, so each level gets one banner.
                if (!portrait) {
                    cards[name + "_banner.png"] =
                        CardArt::Banner(*view, level + 1, LevelCards::kBannerWidth, LevelCards::kBannerHeight);
                }
            }
        }
        // The renderer is declared after the application and so destroyed before it. Clearing the
        // pointer here keeps the application's teardown from reaching a renderer that is gone.
        RenderSystem::SetCurrent(nullptr);
    }
    std::error_code ignored;
    std::filesystem::remove_all(scratch, ignored);
    return ok;
}

/// Rows top-down as decoded; WritePng wants them bottom-up.
bool WriteCard(const std::filesystem::path& path, const DecodedImage& image) {
    // Row y moves to height - 1 - y: in a card 150 rows high, row 0 becomes row 149. The image
    // must hold four bytes for each pixel.
    std::vector<unsigned char> flipped(image.rgba.size());
    const std::size_t row = static_cast<std::size_t>(image.width) * 4;
    for (int y = 0; y < image.height; ++y) {
        std::copy_n(&image.rgba[static_cast<std::size_t>(y) * row], row,
                    &flipped[static_cast<std::size_t>(image.height - 1 - y) * row]);
    }
    return WritePng(path, image.width, image.height, flipped.data());
}

}  // namespace

std::map<std::string, DecodedImage> LevelCards::Render() {
    std::map<std::string, DecodedImage> cards;
    // If either orientation fails, the cards already made are dropped too, so callers never see
    // half a set.
    if (!RenderOrientation(kShortSide, kLongSide, true, cards) || !RenderOrientation(kLongSide, kShortSide, false, cards)) {
        return {};
    }
    return cards;
}

bool LevelCards::Write(const std::filesystem::path& folder) {
    const auto cards = Render();
    if (cards.empty()) return false;
    std::error_code error;
    // The error is not examined here: if the folder cannot be made, the writes below fail and name
    // their files.
    std::filesystem::create_directories(folder, error);
    bool ok = true;
    for (const auto& [name, image] : cards) {
        if (!WriteCard(folder / name, image)) {
            std::fprintf(stderr, "vekt-adpictures: cannot write %s\n", (folder / name).string().c_str());
            ok = false;
        }
    }
    return ok;
}

// Compares in both directions: each fresh card must have a matching picture, and the folder may
// hold nothing else. It carries on after a mismatch so that one run names them all.
bool LevelCards::Check(const std::filesystem::path& folder) {
    const auto cards = Render();
    if (cards.empty()) return false;
    bool ok = true;
    for (const auto& [name, fresh] : cards) {
        const auto committed = ReadImageFile(folder / name);
        // The sizes must match before the pixel loop, which uses the same offsets into both
        // buffers.
        if (!committed || committed->width != fresh.width || committed->height != fresh.height) {
            std::fprintf(stderr, "vekt-adpictures: %s is missing or of another size\n", name.c_str());
            ok = false;
            continue;
        }
        std::size_t differing = 0;
        for (std::size_t i = 0; i < fresh.rgba.size(); i += 4) {
            // Alpha is left out, and a pixel counts once however many of its channels differ. A
            // channel 24 apart still passes; 25 counts.
            for (std::size_t c = 0; c < 3; ++c) {
                if (std::abs(fresh.rgba[i + c] - committed->rgba[i + c]) > kChannelSlack) {
                    ++differing;
                    break;
                }
            }
        }
        const double share = static_cast<double>(differing) / (fresh.rgba.size() / 4);
        if (share > kDifferingShare) {
            std::fprintf(stderr, "vekt-adpictures: %s differs from what the tool renders (%.2f%% of its pixels)\n",
                         name.c_str(), share * 100.0);
            ok = false;
        }
    }
    // Finds leftovers, such as the cards of a level since renamed or removed from the list.
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (!cards.contains(entry.path().filename().string())) {
            std::fprintf(stderr, "vekt-adpictures: %s is not a picture the tool makes\n",
                         entry.path().filename().string().c_str());
            ok = false;
        }
    }
    return ok;
}

}  // namespace vekt::adpictures
