#pragma once

#include <memory>

#include "platform/app/Application.h"

namespace vekt {

class RudeRuruManager;

/// Opens the game scene as the game does, and finds its game manager (null when the scene has none).
std::unique_ptr<Application> OpenBrannock(ApplicationOptions options, RudeRuruManager*& manager);

/// Through the game type menu and the ready menu into the first level, as a person does.
bool EnterFirstLevel(Application& app);

}  // namespace vekt
