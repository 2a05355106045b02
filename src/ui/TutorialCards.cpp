/*
 * Steps through the tutorial cards and keeps their rings over what they point at. Update waits for
 * play to be under way and then opens the first card unless the store has the cards as seen; from
 * there Next, Skip and ShowAgain all go through Show, which switches the card objects and records
 * the end. While a card shows, LateUpdate lays the rings anew each frame: plain marks take their
 * target's rectangle, collector marks take one projected from the level through the main camera.
 * The index showing_ drives it all, with -1 for no card.
 */
#include "ui/TutorialCards.h"

#include <algorithm>

#include "game_flow/InputManager.h"
#include "game_flow/RudeRuruManager.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Bounds.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/GameObject.h"
#include "platform/storage/PreferenceStore.h"
#include "platform/widgets/Canvas.h"
#include "platform/widgets/EventSystem.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/RectTransform.h"
#include "playfield/DropperContainerSet.h"

namespace vekt {

namespace {

/// How far beside the container, in its own widths, balls leaving its doors come down.
constexpr float kLandingReach = 0.25f;

Vector3 Lower(const Vector3& a, const Vector3& b) {
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::min(a.z, b.z)};
}
Vector3 Upper(const Vector3& a, const Vector3& b) {
    return {std::max(a.x, b.x), std::max(a.y, b.y), std::max(a.z, b.z)};
}

/// The box around every drawn part of the container.
bool ContainerBounds(const Container& container, Bounds& out) {
    std::vector<MeshRenderer*> parts;
    container.gameObject().GetComponentsInChildren(parts);
    bool any = false;
    Vector3 lo, hi;
    // The first part sets both corners outright. Starting from a default vector instead would
    // stretch the box to that point as well.
    for (const MeshRenderer* part : parts) {
        const Bounds b = part->WorldBounds();
        lo = any ? Lower(lo, b.Min()) : b.Min();
        hi = any ? Upper(hi, b.Max()) : b.Max();
        any = true;
    }
    // Bounds takes a centre and half sizes: corners at 2 and 6 on an axis give centre 4 and extent
    // 2.
    out = {(lo + hi) * 0.5f, (hi - lo) * 0.5f};
    return any;
}

}  // namespace

// With showing_ still at -1 this hides every card, whatever state the scene left them in.
void TutorialCards::Start() {
    for (std::size_t i = 0; i < cards.size(); ++i) {
        if (GameObject* c = cards[i].Get()) c->SetActive(static_cast<int>(i) == showing_);
    }
}

void TutorialCards::Update() {
    // Only these cards mark themselves seen while the game runs: once the store says so, it is not asked again.
    if (showing_ >= 0 || seen_) return;
    const GameObject* button = pauseButton.Get();
    const bool inPlay = button && button->activeInHierarchy() && !EventSystem::IsCovered(*button);
    if (!inPlay) return;
    // Asked only once the pause button can be pressed. After this either seen_ is set or a card is
    // showing, so the early return above ends the polling.
    seen_ = PreferenceStore::Current().GetInt(kSeenKey, 0) != 0;
    if (!seen_) Show(0);
}

// After Update, so the rings follow the camera's moves of this frame as well as the screen's shape.
void TutorialCards::LateUpdate() { LayMarks(); }

// From the last card the index equals the count, which Show takes as the end. With no card
// showing, -1 + 1 opens the first.
void TutorialCards::Next() { Show(showing_ + 1); }

void TutorialCards::Skip() { Show(static_cast<int>(cards.size())); }

void TutorialCards::ShowAgain() { Show(0); }

void TutorialCards::Show(int index) {
    const int count = static_cast<int>(cards.size());
    // An index outside the list means the end. An empty list therefore ends at once, even for
    // Show(0), and is stored as seen.
    showing_ = index >= 0 && index < count ? index : -1;
    for (int i = 0; i < count; ++i) {
        if (GameObject* c = cards[static_cast<std::size_t>(i)].Get()) c->SetActive(i == showing_);
    }
    if (showing_ >= 0) {
        // Done after the cards are switched, because LayMarks passes over marks that are inactive.
        // It puts the new card's rings in place without waiting for LateUpdate.
        LayMarks();
        return;
    }
    // Reached by running past the last card as well as by Skip. Closing the game halfway through
    // leaves the key unset, so the cards come up again.
    PreferenceStore::Current().SetInt(kSeenKey, 1);
    seen_ = true;
}

// Cuts the collector's box to the area around the container, projects the four corners of its top
// face and returns the canvas rectangle around them. Any missing link in the chain from input
// manager to collector gives false, and rect is then left untouched.
bool TutorialCards::CollectorOnCanvas(const RectTransform& on, CanvasRect& rect) {
    const InputManager* input = InputManager::Active();
    const RudeRuruManager* manager = input ? input->rudeRuruManager.Get() : nullptr;
    const DropperContainerSet* set = manager ? manager->CurrentDropperContainerSet().Get() : nullptr;
    const DropItemCollector* collector = set ? set->dropItemCollector.Get() : nullptr;
    const BoxCollider* box = collector ? collector->GetComponent<BoxCollider>() : nullptr;
    const Container* container = set ? set->container.Get() : nullptr;
    const Camera* camera = Camera::Main();
    const Canvas* canvas = on.GetCanvas();
    Bounds walls;
    if (!box || !container || !camera || !canvas || !ContainerBounds(*container, walls)) return false;
    const Vector2 screen = Canvas::ScreenSize();
    if (screen.x <= 0 || screen.y <= 0) return false;

    // The collector reaches far beyond the view; the part that matters is its top face below and beside the
    // container, where the balls leaving the doors come in.
    const Bounds taker = Bounds{box->center, box->size * 0.5f}.Transformed(collector->transform().LocalToWorld());
    // Extents are half widths, hence the factor 2. A container 4 wide has extent 2 and reach 3,
    // which is 1, a quarter of its width, past each wall.
    const Vector3 reach = walls.extents * (1.0f + 2.0f * kLandingReach);
    Vector3 lo = Upper(taker.Min(), walls.center - reach);
    Vector3 hi = Lower(taker.Max(), walls.center + reach);
    // Flattens the box to the collector's top face, so only x and z tell the corners apart.
    lo.y = hi.y = taker.Max().y;
    if (lo.x > hi.x || lo.z > hi.z) return false;

    const Vector2 size = canvas->Size();
    // Starts inside out so that corners can only widen it. If every corner lies right of the
    // canvas, min.x stays at size.x, max.x is clamped to the same value and the final test fails.
    Vector2 min{size.x, size.y};
    Vector2 max{0, 0};
    // Bit 0 picks the x side and bit 1 the z side: corner 2 is lo.x with hi.z.
    for (int corner = 0; corner < 4; ++corner) {
        const Vector3 p{corner & 1 ? hi.x : lo.x, hi.y, corner & 2 ? hi.z : lo.z};
        const Vector3 v = camera->WorldToViewportPoint(p, screen.x / screen.y);
        // A corner level with the camera or behind it has no usable projection, so the whole
        // rectangle is given up.
        if (v.z <= 0.0f) return false;
        // Viewport coordinates run from 0 to 1 across the view: 0.5 on a canvas 1080 wide is 540.
        const Vector2 at{v.x * size.x, v.y * size.y};
        min = {std::min(min.x, at.x), std::min(min.y, at.y)};
        max = {std::max(max.x, at.x), std::max(max.y, at.y)};
    }
    rect.min = {std::max(min.x, 0.0f), std::max(min.y, 0.0f)};
    rect.max = {std::min(max.x, size.x), std::min(max.y, size.y)};
    return rect.min.x < rect.max.x && rect.min.y < rect.max.y;
}

// The targets move with the screen's shape and the collector with the camera, so the rings follow them every
// frame a card shows.
void TutorialCards::LayMarks() {
    if (showing_ < 0) return;
    // Pairs go by index, and entries beyond the shorter list are ignored.
    for (std::size_t i = 0; i < marks.size() && i < markTargets.size(); ++i) {
        RectTransform* mark = marks[i].Get();
        const RectTransform* target = markTargets[i].Get();
        if (mark && target && mark->gameObject().activeInHierarchy()) Lay(*mark, target->Rect());
    }
    for (const Ref<RectTransform>& ref : collectorMarks) {
        RectTransform* mark = ref.Get();
        if (!mark || !mark->gameObject().activeInHierarchy()) continue;
        CanvasRect over;
        const bool seen = CollectorOnCanvas(*mark, over);
        // Only the Image is switched off. Deactivating the object would make the check above skip
        // it from then on, and the ring could never return.
        if (Image* ring = mark->GetComponent<Image>()) ring->enabled = seen;
        if (seen) Lay(*mark, over);
    }
}

void TutorialCards::Lay(RectTransform& mark, const CanvasRect& over) const {
    const RectTransform* frame = mark.ParentRect();
    if (!frame) return;
    const CanvasRect within = frame->Rect();
    // Anchoring to the parent's lower left corner makes anchoredPosition an offset from there,
    // which is why within.min is subtracted. The centred pivot lets the margin grow evenly: a
    // target 100 wide with margin 18 gets a ring 136 wide.
    mark.anchorMin = mark.anchorMax = {0, 0};
    mark.pivot = {0.5f, 0.5f};
    mark.anchoredPosition = over.center() - within.min;
    mark.sizeDelta = over.size() + Vector2{2 * markMargin, 2 * markMargin};
}

VEKT_COMPONENT(TutorialCards) {
    t.Field("cards", &TutorialCards::cards)
        .Field("marks", &TutorialCards::marks)
        .Field("markTargets", &TutorialCards::markTargets)
        .Field("collectorMarks", &TutorialCards::collectorMarks)
        .Field("pauseButton", &TutorialCards::pauseButton)
        .Field("markMargin", &TutorialCards::markMargin)
        .Method("Next", &TutorialCards::Next)
        .Method("Skip", &TutorialCards::Skip)
        .Method("ShowAgain", &TutorialCards::ShowAgain);
}

}  // namespace vekt
