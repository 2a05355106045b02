/*
 * Runs the scene checker as a separate program on asset folders and judges it by its exit code and
 * the text it prints. RunChecker gathers both into an Outcome. Two tests use fixture folders kept
 * on disk, while the third writes its own small asset folder first. Expected lines are searched
 * for inside the output, so their order and any further lines don't matter.
 */
#include <gtest/gtest.h>
#include <stdio.h>
#include <sys/wait.h>

#include <fstream>
#include <string>

#include "platform/storage/TempFolder.h"

namespace vekt {
namespace {

struct Outcome {
    // Stays -1 when the pipe can't be opened or the command doesn't exit normally, which matches
    // neither of the codes the tests expect, 0 and 1.
    int exitCode = -1;
    std::string output;  ///< Standard output and standard error together.
};

Outcome RunChecker(const std::string& assetFolder) {
    Outcome outcome;
    // The quotes keep a path with spaces as one shell argument, so neither path may hold a single
    // quote. The pipe carries standard output only, hence the redirection of standard error into
    // it.
    const std::string command = std::string("'") + VEKT_SCENECHECK + "' '" + assetFolder + "' 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return outcome;
    char buffer[4096];
    while (const std::size_t got = fread(buffer, 1, sizeof buffer, pipe)) outcome.output.append(buffer, got);
    // pclose waits for the command and returns a wait status, not the exit code itself, so the
    // code has to be unpacked with the macros below.
    const int status = pclose(pipe);
    if (WIFEXITED(status)) outcome.exitCode = WEXITSTATUS(status);
    return outcome;
}

const std::string kFixtures = VEKT_TOOL_FIXTURES;

TEST(SceneCheckTest, NamesTheFileAndThePlaceOfEveryFault) {
    const Outcome outcome = RunChecker(kFixtures + "/broken");
    EXPECT_EQ(outcome.exitCode, 1) << outcome.output;
    const std::string scene = kFixtures + "/broken/scenes/Broken.json: ";
    const std::string prefab = kFixtures + "/broken/prefabs/levels/BrokenLevel.json: ";
    const std::string expected[] = {
        scene + "/objects/0/children/0/components/0/colour: unknown field of Text",
        scene +
            "/objects/0/children/1/components/0/onClick/0/method: Text has no bindable method \"Explode\"",
        scene + "/objects/0/children/2/components/0/graphic: no object at \"Canvas/Missing\"",
        scene + "/objects/1/components/0/type: unknown component type \"Wobbler\"",
        prefab + "/root/children/0/components/0/graphic: no object at \"Nowhere\"",
    };
    // The appended newline makes the message end where the expected text ends; a longer message
    // would not match.
    for (const std::string& line : expected)
        EXPECT_NE(outcome.output.find(line + "\n"), std::string::npos) << line;
    EXPECT_NE(outcome.output.find("1 scenes, 1 prefabs"), std::string::npos) << outcome.output;
}

TEST(SceneCheckTest, CleanFoldersPassAndAMissingFolderFails) {
    const Outcome clean = RunChecker(kFixtures + "/clean");
    EXPECT_EQ(clean.exitCode, 0) << clean.output;
    EXPECT_NE(clean.output.find("1 scenes, 1 prefabs"), std::string::npos) << clean.output;

    const Outcome missing = RunChecker(kFixtures + "/none");
    EXPECT_EQ(missing.exitCode, 1) << missing.output;
    EXPECT_NE(missing.output.find(kFixtures + "/none/scenes: /: no such folder"), std::string::npos)
        << missing.output;
}

void Write(const std::filesystem::path& file, const std::string& text) {
    std::filesystem::create_directories(file.parent_path());
    // The unnamed stream is destroyed at the end of the statement, so the text is flushed and the
    // file closed before the checker reads it.
    std::ofstream(file) << text;
}

TEST(SceneCheckTest, LoopsAndDeepNestingAreFaultsOfTheirFilesResolvedInTheGivenFolderAlone) {
    TempFolder dir;
    Write(dir / "prefabs/A.json", R"({"root":{"name":"A","children":[{"prefab":"prefabs/B.json"}]}})");
    Write(dir / "prefabs/B.json", R"({"root":{"name":"B","children":[{"prefab":"prefabs/A.json"}]}})");
    Write(dir / "prefabs/Own.json", R"({"root":{"name":"Own"}})");
    std::string deep;
    // Each turn opens an object and an array, so 20000 turns nest 40000 levels, far beyond the
    // limit of 64.
    for (int i = 0; i < 20000; ++i) deep += R"({"children":[)";
    deep += std::string(20000, ']');
    Write(dir / "prefabs/Deep.json", R"({"root":)" + deep + "}");
    Write(dir / "scenes/Loop.json", R"({"objects":[{"prefab":"prefabs/A.json"}]})");
    Write(dir / "scenes/Own.json", R"({"objects":[{"prefab":"prefabs/Own.json"}]})");
    // A prefab of the game's own folder, but not of this one.
    Write(dir / "scenes/Foreign.json", R"({"objects":[{"prefab":"prefabs/items/DropCube.json"}]})");

    const Outcome outcome = RunChecker(dir.Path().string());
    EXPECT_EQ(outcome.exitCode, 1) << outcome.output;
    const std::string root = dir.Path().string() + "/";
    const std::string cycle = "prefab cycle: prefabs/A.json -> prefabs/B.json -> prefabs/A.json";
    const std::string expected[] = {
        root + "prefabs/A.json: /root/children/0: prefabs/B.json: /root/children/0/prefab: " + cycle,
        root + "prefabs/Deep.json: /: JSON nested deeper than 64 levels",
        root + "scenes/Foreign.json: /objects/0/prefab: prefabs/items/DropCube.json: /: cannot read the file",
        root + "scenes/Loop.json: /objects/0",
    };
    for (const std::string& line : expected)
        EXPECT_NE(outcome.output.find(line), std::string::npos) << line << "\n" << outcome.output;
    // B.json is also checked as a file of its own, and from there the same loop reads starting at
    // B.
    EXPECT_NE(outcome.output.find("prefabs/B.json -> prefabs/A.json -> prefabs/B.json"), std::string::npos)
        << outcome.output;
    // Own.json exists both as a scene and as a prefab without faults, so its name must not be
    // printed at all.
    EXPECT_EQ(outcome.output.find("Own.json"), std::string::npos) << outcome.output;
    // The totals include files with faults: scenes Loop, Own and Foreign, prefabs A, B, Own and
    // Deep.
    EXPECT_NE(outcome.output.find("3 scenes, 4 prefabs"), std::string::npos) << outcome.output;
}

}  // namespace
}  // namespace vekt
