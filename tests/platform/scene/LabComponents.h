#pragma once

#include <string>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Prefab.h"
#include "platform/scene/Signal.h"

namespace vekt {

/// Writes each hook it receives into a shared log, as "name:Hook".
class HookLog : public Component {
public:
    static std::vector<std::string>& Log();
    std::string tag;
    void Awake() override { Log().push_back(tag + ":Awake"); }
    void Start() override { Log().push_back(tag + ":Start"); }
    void Update() override { Log().push_back(tag + ":Update"); }
    void LateUpdate() override { Log().push_back(tag + ":LateUpdate"); }
    void OnDestroy() override { Log().push_back(tag + ":OnDestroy"); }
};

/// Holds references and a signal, as game components do.
class Wiring : public Component {
public:
    Ref<GameObject> target;
    Ref<HookLog> log;
    std::vector<Ref<GameObject>> list;
    Prefab spawn;
    Signal<> fired;
    Signal<float> amount;
    int count = 0;
    float total = 0;
    std::string label;
    void Bump() { ++count; }
    void Add(float v) { total += v; }
    void SetLabel(std::string s) { label = std::move(s); }
};

}  // namespace vekt
