#include "ui/LargeTextScaler.h"

#include <cmath>

#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/GameObject.h"
#include "platform/widgets/Text.h"
#include "ui/PlayerOptions.h"

namespace vekt {

void LargeTextScaler::Start() {
    std::vector<Text*> texts;
    gameObject().GetComponentsInChildren(texts);
    for (Text* t : texts) originals.push_back({Ref<Text>(t), t->fontSize, t->minSize, t->maxSize, t->bestFit});
    Apply(PlayerOptions::LargeText());
    PlayerOptions::Changed().AddListener(*this, [this] { Apply(PlayerOptions::LargeText()); });
}

void LargeTextScaler::Apply(bool on) {
    large = on;
    for (const Original& o : originals) {
        Text* t = o.text.Get();
        if (!t) continue;
        if (!on) {
            t->fontSize = o.fontSize;
            t->minSize = o.minSize;
            t->maxSize = o.maxSize;
            t->bestFit = o.bestFit;
            continue;
        }
        const auto scaled = [this](int size) { return static_cast<int>(std::lround(static_cast<float>(size) * scale)); };
        // A text that fitted before keeps fitting: the fit shrinks it back as far as its old size where the
        // rectangle is too small for the larger one.
        t->fontSize = scaled(o.fontSize);
        t->bestFit = true;
        t->maxSize = scaled(o.bestFit ? o.maxSize : o.fontSize);
        t->minSize = o.bestFit ? o.minSize : o.fontSize;
    }
}

VEKT_COMPONENT(LargeTextScaler) { t.Field("scale", &LargeTextScaler::scale); }

}  // namespace vekt
