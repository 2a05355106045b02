/*
 * Switches counters, cell backgrounds and captions between the scene's colours and the
 * high-contrast ones. Start saves the scene's colours, applies the option once and then listens
 * for option changes; Apply picks between the saved and the contrast colours.
 */
#include "ui/HighContrastCounters.h"

#include "platform/scene/ComponentRegistry.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"
#include "ui/DigitCounter.h"
#include "ui/PlayerOptions.h"

namespace vekt {

void HighContrastCounters::Start() {
    // An empty reference still gets a white placeholder, so that each saved colour keeps the index
    // of its widget.
    for (const Ref<DigitCounter>& c : counters) counterColors.push_back(c ? c->imgTextColorOriginal : Color::White());
    for (const Ref<Image>& i : cells) cellColors.push_back(i ? i->color : Color::White());
    for (const Ref<Text>& t : captions) captionColors.push_back(t ? t->color : Color::White());
    // Must follow the three loops above, since applying first would save the contrast colours as
    // the originals.
    Apply(PlayerOptions::HighContrast());
    PlayerOptions::Changed().AddListener(*this, [this] { Apply(PlayerOptions::HighContrast()); });
}

void HighContrastCounters::Apply(bool high) {
    on = high;
    // The saved lists are indexed by widget position, so the widget lists must not grow after
    // Start.
    for (std::size_t i = 0; i < counters.size(); ++i) {
        if (DigitCounter* c = counters[i].Get()) {
            // Flashes end on the counter's original colour, so that is what changes.
            c->imgTextColorOriginal = high ? digitColor : counterColors[i];
            c->SetColor(c->imgTextColorOriginal);
        }
    }
    for (std::size_t i = 0; i < cells.size(); ++i) {
        if (Image* image = cells[i].Get()) image->color = high ? cellColor : cellColors[i];
    }
    for (std::size_t i = 0; i < captions.size(); ++i) {
        if (Text* text = captions[i].Get()) text->color = high ? captionColor : captionColors[i];
    }
}

VEKT_COMPONENT(HighContrastCounters) {
    using H = HighContrastCounters;
    t.Field("counters", &H::counters)
        .Field("cells", &H::cells)
        .Field("captions", &H::captions)
        .Field("digitColor", &H::digitColor)
        .Field("captionColor", &H::captionColor)
        .Field("cellColor", &H::cellColor);
}

}  // namespace vekt
