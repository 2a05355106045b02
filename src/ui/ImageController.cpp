/*
 * Sets an image's colour, either given directly or picked by index from a preset list.
 */
#include "ui/ImageController.h"

#include "platform/scene/ComponentRegistry.h"
#include "platform/widgets/Image.h"

namespace vekt {

void ImageController::Start() {
    // A reference set in the scene wins; otherwise the image on the same object is used.
    if (!objectWithImage) objectWithImage = GetComponent<Image>();
}

void ImageController::SetColor(int index) {
    if (index < 0 || index >= static_cast<int>(targetColorList.size())) return;
    SetColor(targetColorList[static_cast<std::size_t>(index)]);
}

void ImageController::SetColor(Color color) {
    if (Image* image = objectWithImage.Get()) image->color = color;
}

VEKT_COMPONENT(ImageController) {
    // The cast picks the index overload, as the name alone is ambiguous.
    t.Field("objectWithImage", &ImageController::objectWithImage)
        .Field("targetColorList", &ImageController::targetColorList)
        .Method("SetColor", static_cast<void (ImageController::*)(int)>(&ImageController::SetColor));
}

}  // namespace vekt
