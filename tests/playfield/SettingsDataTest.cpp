/*
 * Checks how component settings are read from scene text: a faulty setting must be reported at its
 * exact place, and a valid one must arrive with defaults filled in. The faults form a table, each
 * row giving a component list and the location expected for it. The valid forms are built through
 * the fixture and read back from the live dropper.
 */
#include "PlayfieldFixture.h"
#include "playfield/Dropper.h"
#include "support/SceneText.h"

namespace vekt {
namespace {

// The components text is a complete JSON array. The location is a slash-separated path from the
// root of the scene text, with list entries numbered from 0.
struct BadSetting {
    const char* name;
    const char* components;
    const char* location;
};

class SettingsDataTest : public PlayfieldTest, public ::testing::WithParamInterface<BadSetting> {};

TEST_P(SettingsDataTest, FaultNamesThePlaceInsideTheSetting) {
    // Wraps the array in a single object named A, which is why each location begins with
    // /objects/0/components.
    const std::string text = std::string(R"({"objects":[{"name":"A","components":)") + GetParam().components + "}]}";
    const auto errors = BuildSceneText(text, "lab");
    ASSERT_FALSE(errors.empty());
    // Only the first error is compared, so each row should hold a single fault.
    EXPECT_EQ(errors.front().location, GetParam().location) << errors.front().ToString();
}

// In the last row the object A does have an OverflowDetector, so the detector path resolves and
// the fault falls on the door path, as A has no Door.
INSTANTIATE_TEST_SUITE_P(
    Faults, SettingsDataTest,
    ::testing::Values(
        BadSetting{"UnknownKindKey", R"([{"type":"Dropper","dropItemList":[{"templat":"x"}]}])",
                   "/objects/0/components/0/dropItemList/0/templat"},
        BadSetting{"MissingTemplate", R"([{"type":"Dropper","dropItemList":[{"template":"prefabs/items/None.json"}]}])",
                   "/objects/0/components/0/dropItemList/0/template"},
        BadSetting{"ShortRange", R"([{"type":"Dropper","dropItemList":[{"scaleRange":[1]}]}])",
                   "/objects/0/components/0/dropItemList/0/scaleRange"},
        BadSetting{"UnknownRangeKey", R"([{"type":"Dropper","dropItemList":[{"scaleRange":{"min":1,"top":2}}]}])",
                   "/objects/0/components/0/dropItemList/0/scaleRange/top"},
        BadSetting{"MissingMaterial",
                   R"([{"type":"Dropper","dropItemList":[{"materialList":["materials/none.json"]}]}])",
                   "/objects/0/components/0/dropItemList/0/materialList/0"},
        BadSetting{"UnknownGroupKey", R"([{"type":"Container","detectorDoorSetList":[{"doors":[]}]}])",
                   "/objects/0/components/0/detectorDoorSetList/0/doors"},
        BadSetting{"DoorPathWithoutDoor",
                   R"([{"type":"Container","detectorDoorSetList":[{"overflowDetector":"A","doorList":["A"]}]},
                       {"type":"OverflowDetector"}])",
                   "/objects/0/components/0/detectorDoorSetList/0/doorList/0"}),
    [](const auto& info) { return std::string(info.param.name); });

// The three kinds cover a range given as a pair, a range given as an object with one end missing,
// and a kind with nothing set.
TEST_F(PlayfieldTest, RangeReadsAsAPairOrAnObject) {
    Build(R"({"objects":[{"name":"A","components":[{"type":"Dropper","dropItemList":[
        {"scaleRange":[0.5,2]},{"scaleRange":{"max":4}},{}]}]}]})");
    const auto& kinds = Get<Dropper>("A")->dropItemList;
    ASSERT_EQ(kinds.size(), 3u);
    EXPECT_EQ(kinds[0].ScaleRange().Min(), 0.5f);
    EXPECT_EQ(kinds[0].ScaleRange().Max(), 2.0f);
    EXPECT_EQ(kinds[1].ScaleRange().Min(), 1.0f) << "an unnamed end keeps its default";
    EXPECT_EQ(kinds[1].ScaleRange().Max(), 4.0f);
    EXPECT_EQ(kinds[2].Density(), 2.38f);
    EXPECT_FALSE(kinds[2].Template());
    EXPECT_TRUE(kinds[2].MaterialList().empty());
}

}  // namespace
}  // namespace vekt
