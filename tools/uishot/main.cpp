/*
 * Renders one scene to an image file without user input. The command line is parsed first, then
 * the application is created, the scene built, the text table filled, and objects switched on or
 * off before any frame runs. After the requested frames the texts are set and the methods called,
 * and one last frame draws their effect before the screenshot is saved. A path or method that
 * can't be resolved doesn't stop the run: the image is still written, but the exit code is 1.
 */
#include <array>
#include <iostream>
#include <nlohmann/json.hpp>

#include "ShotOptions.h"
#include "platform/app/Application.h"
#include "platform/core/CrashHandler.h"
#include "platform/render/RenderSystem.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneBuilder.h"
#include "platform/scene/SceneManager.h"
#include "platform/storage/Files.h"
#include "platform/widgets/Text.h"
#include "startup/LocalizationManager.h"

namespace {

// Indexed by ShotOptions::language, as is kCaptionLanguages, so both arrays must keep the order
// Parse assigns: 0 for en, 1 for zh, 2 for jp.
constexpr std::array<const char*, 3> kLanguageFiles = {"Velmora_en.json", "Velmora_zh.json", "Velmora_jp.json"};
constexpr std::array<const char*, 3> kCaptionLanguages = {"en", "zh", "jp"};

// Loads the language file into the scene's table, then lays the caption file's texts over it, so captions
// show before they have been merged into the language files.
bool FillTable(const vekt::ShotOptions& o) {
    vekt::LocalizationManager* table = vekt::LocalizationManager::Instance();
    // A scene without a localization table still counts as success; the caption file is then not
    // even opened.
    if (!table) return true;
    table->SetLanuageIndex(o.language);
    table->LoadLocalizedText(kLanguageFiles[static_cast<std::size_t>(o.language)]);
    if (o.captions.empty()) return true;
    const auto text = vekt::ReadTextFile(o.captions);
    if (!text) {
        std::cerr << "vekt-uishot: cannot read " << o.captions << "\n";
        return false;
    }
    // With exceptions turned off, malformed JSON comes back as a discarded value, which is not an
    // object, so the next check catches both broken syntax and a wrong top-level type.
    const vekt::Json captions = vekt::Json::parse(*text, nullptr, false);
    if (!captions.is_object()) {
        std::cerr << "vekt-uishot: " << o.captions << " is not a JSON object\n";
        return false;
    }
    // The table may hold no map at this point, so an empty one is made before captions are written
    // through it.
    if (!table->localizedText) table->localizedText.emplace();
    const char* lang = kCaptionLanguages[static_cast<std::size_t>(o.language)];
    for (const auto& [key, texts] : captions.items()) {
        // An entry without a string for the chosen language is skipped, which leaves the text
        // loaded from the language file in place.
        if (texts.is_object() && texts.contains(lang) && texts[lang].is_string()) {
            (*table->localizedText)[key] = texts[lang].get<std::string>();
        }
    }
    return true;
}

vekt::GameObject* Find(vekt::Application& app, const std::string& path) {
    vekt::GameObject* o = app.Scenes().Find(path);
    if (!o) std::cerr << "vekt-uishot: no object at " << path << "\n";
    return o;
}

// The argument text as the method's kind wants it.
vekt::ArgValue ParseArg(const std::string& text, vekt::ArgKind kind) {
    // Text that isn't a number becomes 0 for Int and Float, and for Bool anything but "true" or
    // "1" is false. Other kinds get an empty ArgValue.
    switch (kind) {
        case vekt::ArgKind::Int: return std::atoi(text.c_str());
        case vekt::ArgKind::Float: return static_cast<float>(std::atof(text.c_str()));
        case vekt::ArgKind::Bool: return text == "true" || text == "1";
        case vekt::ArgKind::String: return text;
        default: return {};
    }
}

// Calls "Path:Component.Method=arg" through the registry, as a listener bound with the scene would.
bool Call(vekt::Application& app, const std::string& spec) {
    const auto colon = spec.rfind(':');
    // The search for the dot starts at the colon, so dots in the object path don't count.
    // "Menu/Panel:Shop.Open=3" has its colon at 10, dot at 15 and '=' at 20, giving the type
    // "Shop", the method "Open" and the argument "3".
    const auto dot = spec.find('.', colon == std::string::npos ? 0 : colon);
    if (colon == std::string::npos || dot == std::string::npos) {
        std::cerr << "vekt-uishot: --call wants Path:Component.Method[=arg], got " << spec << "\n";
        return false;
    }
    const auto eq = spec.find('=', dot);
    const std::string typeName = spec.substr(colon + 1, dot - colon - 1);
    const std::string methodName = spec.substr(dot + 1, eq == std::string::npos ? std::string::npos : eq - dot - 1);
    vekt::GameObject* o = Find(app, spec.substr(0, colon));
    const vekt::TypeInfo* type = vekt::ComponentRegistry::Instance().Find(typeName);
    const vekt::MethodInfo* method = type ? type->FindMethod(methodName) : nullptr;
    if (!o || !method) {
        // Find has already reported a missing object, so this message is kept for a type or method
        // the registry doesn't know.
        if (o) std::cerr << "vekt-uishot: no bindable " << typeName << "." << methodName << "\n";
        return false;
    }
    for (const auto& c : o->components()) {
        const vekt::TypeInfo* t = vekt::ComponentRegistry::Instance().TypeOf(*c);
        // IsA also accepts components of a derived type. Only the first match is called, even if
        // the object carries several.
        if (!t || !t->IsA(type->type)) continue;
        vekt::ArgValue arg;
        // An '=' with nothing after it still counts as a given argument, so the method's default
        // applies only when the '=' is absent.
        if (eq != std::string::npos) {
            arg = ParseArg(spec.substr(eq + 1), method->arg);
        } else if (method->defaultArg) {
            arg = *method->defaultArg;
        }
        method->call(*c, arg);
        return true;
    }
    std::cerr << "vekt-uishot: " << spec.substr(0, colon) << " has no " << typeName << "\n";
    return false;
}

}  // namespace

int main(int argc, char** argv) {
    vekt::CrashHandler::Install();
    std::string error;
    const auto options = vekt::ShotOptions::Parse(argc, argv, &error);
    if (!options) {
        std::cerr << "vekt-uishot: " << error << "\n" << vekt::ShotOptions::Usage() << "\n";
        // Exit code 2 marks a bad command line; later failures return 1.
        return 2;
    }
    vekt::ApplicationOptions appOptions;
    appOptions.openWindow = true;
    appOptions.windowWidth = options->width;
    appOptions.windowHeight = options->height;
    appOptions.seed = 1;
    vekt::Application app(appOptions);
    if (!app.Renderer()) {
        std::cerr << "vekt-uishot: no window to draw into (try SDL_VIDEODRIVER=offscreen)\n";
        return 1;
    }
    const auto errors = vekt::SceneBuilder::BuildSceneFile(options->scene);
    for (const auto& e : errors) std::cerr << e.ToString() << "\n";
    if (!errors.empty()) return 1;
    if (!FillTable(*options)) return 1;

    // Stays true only while each path, text target and call resolves; it decides the exit code at
    // the end.
    bool found = true;
    for (const auto& path : options->show) {
        vekt::GameObject* o = Find(app, path);
        if (o) o->SetActive(true);
        found = found && o;
    }
    // Runs after the show loop, so a path given to both --show and --hide ends up switched off.
    for (const auto& path : options->hide) {
        vekt::GameObject* o = Find(app, path);
        if (o) o->SetActive(false);
        found = found && o;
    }
    app.StepFrames(options->frames);
    // Texts go in after the first frames, once the components that fill them have started.
    for (const auto& [path, value] : options->texts) {
        vekt::GameObject* o = Find(app, path);
        vekt::Text* t = o ? o->GetComponent<vekt::Text>() : nullptr;
        if (t) t->SetText(value);
        found = found && t;
    }
    // Call stands left of && so that it runs even when an earlier lookup has failed; swapped, one
    // failure would skip the remaining calls.
    for (const auto& spec : options->calls) found = Call(app, spec) && found;
    // Without this extra frame the screenshot would miss the texts and calls applied since
    // StepFrames.
    app.Frame();
    if (!app.Renderer()->SaveScreenshot(options->out)) {
        std::cerr << "vekt-uishot: cannot write " << options->out << "\n";
        return 1;
    }
    return found ? 0 : 1;
}
