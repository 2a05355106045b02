#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/app/Application.h"
#include "platform/scene/Component.h"
#include "platform/scene/Transform.h"

namespace vekt {
namespace {

class Part : public Component {};
class Wheel final : public Part {};
class Spoke : public Part {};
class Hub final : public Spoke {};
/// A second base that is no component, as an interface a component may offer.
struct Tagged {
    virtual ~Tagged() = default;
};
class TaggedSpoke : public Spoke, public Tagged {};

struct Holder {
    std::string name;
    GameObject* object;
    Component* component;
};

template <class T>
void Hold(std::vector<Holder>& holders, const std::string& name) {
    GameObject* o = GameObject::Create(name);
    holders.push_back({name, o, o->AddComponent<T>()});
}

template <class T>
void ExpectCastAnswers(const std::vector<Holder>& holders) {
    for (const Holder& h : holders) {
        T* cast = dynamic_cast<T*>(h.component);
        EXPECT_EQ(h.object->GetComponent<T>(), cast) << h.name << " as " << typeid(T).name();
        std::vector<T*> found;
        h.object->GetComponentsInChildren(found);
        EXPECT_EQ(found, cast ? std::vector<T*>{cast} : std::vector<T*>{}) << h.name;
    }
}

// Answers by class are remembered: asking about one class first must not colour the answer for another.
TEST(ComponentLookupTest, ALookupByTypeFindsWhatACastFindsWhateverWasAskedBefore) {
    Application app;
    std::vector<Holder> holders;
    Hold<Part>(holders, "part");
    Hold<Wheel>(holders, "wheel");
    Hold<Spoke>(holders, "spoke");
    Hold<Hub>(holders, "hub");
    Hold<TaggedSpoke>(holders, "tagged");
    for (int pass = 0; pass < 2; ++pass) {
        ExpectCastAnswers<Hub>(holders);
        ExpectCastAnswers<Spoke>(holders);
        ExpectCastAnswers<Wheel>(holders);
        ExpectCastAnswers<Part>(holders);
        ExpectCastAnswers<Tagged>(holders);
        std::reverse(holders.begin(), holders.end());
    }
    // Each object's Transform comes first, and is found as itself.
    EXPECT_EQ(holders[0].object->GetComponent<Transform>(), &holders[0].object->transform());
}

}  // namespace
}  // namespace vekt
