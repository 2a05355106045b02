#include "platform/widgets/Canvas.h"

#include <algorithm>
#include <vector>

#include "platform/device/Screen.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/widgets/CanvasScaler.h"
#include "platform/widgets/Graphic.h"
#include "platform/widgets/GridLayoutGroup.h"
#include "platform/widgets/RectTransform.h"

namespace vekt {

namespace {

std::vector<Canvas*>& Live() {
    static std::vector<Canvas*> canvases;
    return canvases;
}

unsigned long long g_nextOrder = 0;

/// The parts of an object that layout deals with.
struct LayoutParts {
    RectTransform* rect = nullptr;
    GridLayoutGroup* grid = nullptr;
    bool canvas = false;
};

// The layout pass visits every widget every frame: one look at each component's exact class (the three are
// final) costs far less than a search by cast for each part.
LayoutParts PartsOf(const GameObject& object) {
    LayoutParts parts;
    for (const auto& c : object.components()) {
        const int type = c->TypeIndex();
        if (type == ComponentTypeIndex::Of<RectTransform>()) {
            parts.rect = static_cast<RectTransform*>(c.get());
        } else if (type == ComponentTypeIndex::Of<GridLayoutGroup>()) {
            parts.grid = static_cast<GridLayoutGroup*>(c.get());
        } else if (type == ComponentTypeIndex::Of<Canvas>()) {
            parts.canvas = true;
        }
    }
    return parts;
}

// Parents before children, so a grid places its cells before the cells' own children are measured; each widget
// gets its parent's rectangle from here instead of measuring its way up to the canvas.
void LayoutTree(GameObject& object, bool isRoot, const CanvasRect& area) {
    if (!object.activeInHierarchy()) return;
    const LayoutParts parts = PartsOf(object);
    // A canvas further down is laid out as a root of its own.
    if (!isRoot && parts.canvas) return;
    const CanvasRect inner = parts.rect ? parts.rect->Layout(area) : area;
    if (parts.grid && parts.grid->IsActiveAndEnabled()) parts.grid->SetLayout();
    for (const auto& child : object.children()) LayoutTree(*child, false, inner);
}

// Short of the next canvas down, a graphic's nearest canvas is the active one the walk began at, so a graphic
// with a rectangle is drawn when it is enabled, without searching for its canvas.
void VisitGraphics(const GameObject& object, bool isRoot, const std::function<void(Graphic&)>& fn) {
    if (!object.activeInHierarchy()) return;
    if (!isRoot && object.GetComponent<Canvas>()) return;
    for (const auto& c : object.components()) {
        auto* g = ComponentAs<Graphic>(c.get());
        if (g && g->enabled && g->rectTransform()) fn(*g);
    }
    for (const auto& child : object.children()) VisitGraphics(*child, false, fn);
}

}  // namespace

Canvas::Canvas() : order_(g_nextOrder++) { Live().push_back(this); }

Canvas::~Canvas() { std::erase(Live(), this); }

Vector2 Canvas::ScreenSize() {
    return {static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())};
}

float Canvas::ScaleFactor() const {
    const auto* scaler = GetComponent<CanvasScaler>();
    return scaler ? scaler->ScaleFactorFor(ScreenSize()) : 1.0f;
}

Vector2 Canvas::Size() const { return ScreenSize() / ScaleFactor(); }

std::vector<Canvas*> Canvas::AllInDrawOrder() {
    std::vector<Canvas*> drawn;
    for (Canvas* c : Live()) {
        if (c->IsActiveAndEnabled()) drawn.push_back(c);
    }
    std::sort(drawn.begin(), drawn.end(), [](const Canvas* a, const Canvas* b) {
        return a->sortingOrder != b->sortingOrder ? a->sortingOrder < b->sortingOrder : a->order_ < b->order_;
    });
    return drawn;
}

void Canvas::LayoutAll() {
    for (Canvas* canvas : AllInDrawOrder()) LayoutTree(canvas->gameObject(), true, CanvasRect{{0, 0}, canvas->Size()});
}

void Canvas::ForEachDrawnGraphic(const std::function<void(Graphic&)>& fn) {
    for (Canvas* canvas : AllInDrawOrder()) VisitGraphics(canvas->gameObject(), true, fn);
}

VEKT_COMPONENT(Canvas) { t.Field("sortingOrder", &Canvas::sortingOrder); }

}  // namespace vekt
