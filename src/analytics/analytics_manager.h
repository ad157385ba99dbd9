#pragma once
// AnalyticsManager: forwards named events to the adapters registered under the flags of a mask.
// The adapter under EventSdk only receives events once eventSdkInitialized is set.
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "analytics/analytics_adapter.h"
#include "engine/core/component.h"
#include "engine/core/services.h"

namespace analytics {

class AnalyticsManager : public engine::Behaviour {
    DENTIST_COMPONENT(AnalyticsManager, engine::Behaviour)
public:
    static void Reflect(engine::TypeBuilder<AnalyticsManager>&) {}

    // The live manager, or null.
    static AnalyticsManager* Instance();

    bool eventSdkInitialized = false;

    void OnCreate() override;

    void Init(bool isAnalyticsCollectionEnabled);
    // Registers `adapter` under one flag, replacing an adapter already registered there.
    void AddAdapter(AnalyticAdapters flag, std::shared_ptr<IAnalyticsAdapter> adapter);
    void LogEvent(const std::string& eventName, std::optional<EventParameters> parameters, AnalyticAdapters usedAdapter);

    bool IsAdaptersInitialized() const { return m_isAdaptersInitialized; }

private:
    engine::ServiceEntry<AnalyticsManager> service_;
    // In registration order.
    std::vector<std::pair<AnalyticAdapters, std::shared_ptr<IAnalyticsAdapter>>> m_analyticsAdapters;
    bool m_isAdaptersInitialized = false;
};

}  // namespace analytics
