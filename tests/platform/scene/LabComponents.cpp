/*
 * Registers HookLog and Wiring with the fields and methods that scene text can name, and holds the
 * one log that HookLog components share.
 */
#include "LabComponents.h"

#include "platform/scene/ComponentRegistry.h"

namespace vekt {

// Created on first use and kept across tests, so entries pile up until someone clears it.
std::vector<std::string>& HookLog::Log() {
    static std::vector<std::string> log;
    return log;
}

VEKT_COMPONENT(HookLog) { t.Field("tag", &HookLog::tag); }

// total has no entry here: scene text cannot set it, and it changes through Add.
VEKT_COMPONENT(Wiring) {
    t.Field("target", &Wiring::target)
        .Field("log", &Wiring::log)
        .Field("list", &Wiring::list)
        .Field("spawn", &Wiring::spawn)
        .Field("fired", &Wiring::fired)
        .Field("amount", &Wiring::amount)
        .Field("count", &Wiring::count)
        .Field("label", &Wiring::label)
        .Method("Bump", &Wiring::Bump)
        .Method("Add", &Wiring::Add)
        .Method("SetLabel", &Wiring::SetLabel);
}

}  // namespace vekt
