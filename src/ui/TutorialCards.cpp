#include "ui/TutorialCards.h"

#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/GameObject.h"
#include "platform/storage/PreferenceStore.h"
#include "platform/widgets/EventSystem.h"
#include "platform/widgets/RectTransform.h"

namespace vekt {

void TutorialCards::Start() {
    for (std::size_t i = 0; i < cards.size(); ++i) {
        if (GameObject* c = cards[i].Get()) c->SetActive(static_cast<int>(i) == showing_);
    }
}

void TutorialCards::Update() {
    if (showing_ < 0) {
        const GameObject* button = pauseButton.Get();
        const bool inPlay = button && button->activeInHierarchy() && !EventSystem::IsCovered(*button);
        if (inPlay && PreferenceStore::Current().GetInt(kSeenKey, 0) == 0) Show(0);
    }
    LayMarks();
}

void TutorialCards::Next() { Show(showing_ + 1); }

void TutorialCards::Skip() { Show(static_cast<int>(cards.size())); }

void TutorialCards::ShowAgain() { Show(0); }

void TutorialCards::Show(int index) {
    const int count = static_cast<int>(cards.size());
    showing_ = index >= 0 && index < count ? index : -1;
    for (int i = 0; i < count; ++i) {
        if (GameObject* c = cards[static_cast<std::size_t>(i)].Get()) c->SetActive(i == showing_);
    }
    if (showing_ >= 0) {
        LayMarks();
        return;
    }
    PreferenceStore::Current().SetInt(kSeenKey, 1);
}

// The targets move with the screen's shape, so the rings follow them every frame a card shows.
void TutorialCards::LayMarks() {
    if (showing_ < 0) return;
    for (std::size_t i = 0; i < marks.size() && i < markTargets.size(); ++i) {
        RectTransform* mark = marks[i].Get();
        const RectTransform* target = markTargets[i].Get();
        if (!mark || !target || !mark->gameObject().activeInHierarchy()) continue;
        const GameObject* parent = mark->gameObject().parent();
        const RectTransform* frame = parent ? parent->GetComponent<RectTransform>() : nullptr;
        if (!frame) continue;
        const CanvasRect to = target->Rect();
        const CanvasRect within = frame->Rect();
        mark->anchorMin = mark->anchorMax = {0, 0};
        mark->pivot = {0.5f, 0.5f};
        mark->anchoredPosition = to.center() - within.min;
        mark->sizeDelta = to.size() + Vector2{2 * markMargin, 2 * markMargin};
    }
}

VEKT_COMPONENT(TutorialCards) {
    t.Field("cards", &TutorialCards::cards)
        .Field("marks", &TutorialCards::marks)
        .Field("markTargets", &TutorialCards::markTargets)
        .Field("pauseButton", &TutorialCards::pauseButton)
        .Field("markMargin", &TutorialCards::markMargin)
        .Method("Next", &TutorialCards::Next)
        .Method("Skip", &TutorialCards::Skip)
        .Method("ShowAgain", &TutorialCards::ShowAgain);
}

}  // namespace vekt
