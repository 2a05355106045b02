/*
 * Compares the world placement a Transform reports with one worked out from local values alone,
 * after each in a series of changes. Derive does the working out, ExpectFresh compares, and the
 * test alters the object, its parents and the parent links in turn. Each check also reads the
 * world values, so the next change meets values already kept, and one that fails to drop them is
 * caught.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/app/Application.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

namespace vekt {
namespace {

/// The world matrix and rotation derived afresh from the local values, root first, as the transform does.
struct Derived {
    Matrix4 matrix;
    Quaternion rotation;
};

// Walks up to the root, putting each parent in front, then multiplies downwards. The chain holds
// at least t itself, so chain[0] exists.
Derived Derive(const Transform& t) {
    std::vector<const Transform*> chain;
    for (const Transform* at = &t; at; at = at->parent()) chain.insert(chain.begin(), at);
    Derived d{MakeTrs(chain[0]->localPosition(), chain[0]->localRotation(), chain[0]->localScale()),
              chain[0]->localRotation()};
    for (std::size_t i = 1; i < chain.size(); ++i) {
        d.matrix =
            d.matrix * MakeTrs(chain[i]->localPosition(), chain[i]->localRotation(), chain[i]->localScale());
        // Normalized after every step, while a root's rotation is taken as it stands. The results
        // are compared exactly, so another order or a single normalization at the end could differ
        // in the last bits.
        d.rotation = (d.rotation * chain[i]->localRotation()).Normalized();
    }
    return d;
}

void ExpectFresh(const Transform& t, const char* after) {
    const Derived d = Derive(t);
    EXPECT_TRUE(t.LocalToWorld() == d.matrix) << after;
    EXPECT_EQ(t.rotation().x, d.rotation.x) << after;
    EXPECT_EQ(t.rotation().y, d.rotation.y) << after;
    EXPECT_EQ(t.rotation().z, d.rotation.z) << after;
    EXPECT_EQ(t.rotation().w, d.rotation.w) << after;
    // The parent's matrix is applied to the local position, as reading the translation out of the
    // object's own matrix might round differently.
    const Vector3 position =
        t.parent() ? TransformPoint(Derive(*t.parent()).matrix, t.localPosition()) : t.localPosition();
    EXPECT_EQ(t.position(), position) << after;
}

// World values are kept between reads: each change anywhere above must show in the next read, to the bit.
TEST(WorldPlacementTest, AChangeToTheObjectOrAnyParentShowsInTheNextReadOfItsWorldPlacement) {
    Application app;
    GameObject* top = GameObject::Create("Top");
    GameObject* middle = GameObject::Create("Middle", top);
    GameObject* leaf = GameObject::Create("Leaf", middle);
    GameObject* other = GameObject::Create("Other");
    Transform& t = leaf->transform();
    ExpectFresh(t, "nothing placed yet");
    leaf->transform().SetLocalPosition({1, 2, 3});
    ExpectFresh(t, "own position");
    top->transform().SetLocalEulerAngles({0, 90, 0});
    ExpectFresh(t, "top turned");
    middle->transform().SetLocalScale({2, 1, 0.5f});
    ExpectFresh(t, "middle scaled");
    middle->transform().SetLocalPosition({-4, 0, 1});
    ExpectFresh(t, "middle moved");
    top->transform().SetLocalPosition({0, 5, 0});
    ExpectFresh(t, "top moved");
    other->transform().SetLocalEulerAngles({30, 0, 0});
    // Keeping the world placement rewrites the local values, and Derive reads the new ones.
    t.SetParent(&other->transform());
    ExpectFresh(t, "moved under another, world kept");
    t.SetParent(&middle->transform(), false);
    ExpectFresh(t, "moved back, local kept");
    // The leaf's own parent stays the same; the change is one level above it.
    middle->transform().SetParent(nullptr);
    ExpectFresh(t, "middle to the top level");
    ExpectFresh(middle->transform(), "middle itself");
}

}  // namespace
}  // namespace vekt
