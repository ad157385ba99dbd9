/*
 * Turns pointer events into data a test can compare. Each hook override passes its own name to
 * Log, which keeps the event in the object and appends one entry to a journal shared by the
 * recorders, so the order of hooks across objects can be checked.
 */
#pragma once
// A behaviour that writes the pointer hooks it receives into a shared journal as "<label>:<hook>".
#include <string>
#include <vector>

#include "engine/core/component.h"

namespace testing_present {

class HookRecorder : public engine::Behaviour {
    DENTIST_COMPONENT(HookRecorder, engine::Behaviour)
public:
    // Not owned and may be null; Log then still updates last but writes no entry.
    static std::vector<std::string>* journal;
    std::string label = "r";
    engine::PointerEvent last;
    static void Reflect(engine::TypeBuilder<HookRecorder>& t) { t.Field("label", &HookRecorder::label); }
    void Log(const char* hook, const engine::PointerEvent& e) {
        last = e;
        if (journal) journal->push_back(label + ":" + hook);
    }
    void OnPress(const engine::PointerEvent& e) override { Log("press", e); }
    void OnDrag(const engine::PointerEvent& e) override { Log("drag", e); }
    void OnRelease(const engine::PointerEvent& e) override { Log("release", e); }
    void OnClick(const engine::PointerEvent& e) override { Log("click", e); }
};

}  // namespace testing_present
