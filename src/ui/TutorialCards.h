#pragma once

#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/widgets/CanvasRect.h"

namespace vekt {

class GameObject;
class RectTransform;

/// The first game's cards, shown one at a time, each with rings laid over what it explains. They come up by
/// themselves once, as soon as play is under way (the pause button can be pressed) on a store that has not seen
/// them, and again on request. Play goes on under them: a card covers only its own panel, so the player can try
/// what it explains while reading it.
class TutorialCards : public Component {
public:
    static constexpr const char* kSeenKey = "Tutorial_Seen";

    std::vector<Ref<GameObject>> cards;
    std::vector<Ref<RectTransform>> marks;        ///< Rings, each laid over the target of the same place below.
    std::vector<Ref<RectTransform>> markTargets;
    /// Rings laid over the level's collector where the game camera shows it, below the container's doors.
    std::vector<Ref<RectTransform>> collectorMarks;
    Ref<GameObject> pauseButton;                  ///< Play is under way while it shows and nothing covers it.
    float markMargin = 18.0f;                     ///< Canvas units a ring stands out around its target.

    void Start() override;
    void Update() override;
    void LateUpdate() override;

    /// The next card, or the end after the last.
    void Next();
    /// Ends the cards at once; they count as seen.
    void Skip();
    /// Shows the cards again from the first.
    void ShowAgain();
    /// The card showing, or -1.
    int Showing() const { return showing_; }

private:
    /// Where the installed level's collector shows on the canvas: the part that takes in the balls leaving the
    /// container, as the game camera sees it, kept on the canvas. False with no level, camera or canvas.
    static bool CollectorOnCanvas(const RectTransform& on, CanvasRect& rect);
    void Show(int index);
    void LayMarks();
    void Lay(RectTransform& mark, const CanvasRect& over) const;

    int showing_ = -1;
    bool seen_ = false;  ///< The store holds the cards as seen.
};

}  // namespace vekt
