/*
 * Routes each event to the registered adapters whose flags the caller's mask contains. Adapters
 * sit in a list keyed by flag, filled by AddAdapter and walked by LogEvent. The manager offers
 * itself as a service on creation, which is how Instance finds it.
 */
#include "analytics/analytics_manager.h"

#include "engine/core/engine.h"

namespace analytics {

DENTIST_REGISTER_COMPONENT(AnalyticsManager)

AnalyticsManager* AnalyticsManager::Instance() { return engine::FindService<AnalyticsManager>(); }

// Only one manager may hold the service entry; one that finds it taken destroys its own game
// object.
void AnalyticsManager::OnCreate() {
    if (!service_.ProvideIfAbsent(*this)) engine::Destroy(gameObject());
    m_isAdaptersInitialized = true;
}

void AnalyticsManager::Init(bool isAnalyticsCollectionEnabled) {
    if (isAnalyticsCollectionEnabled && !m_isAdaptersInitialized) m_isAdaptersInitialized = true;
}

void AnalyticsManager::AddAdapter(AnalyticAdapters flag, std::shared_ptr<IAnalyticsAdapter> adapter) {
    for (auto& [registered, existing] : m_analyticsAdapters)
        if (registered == flag) {
            existing = std::move(adapter);
            return;
        }
    m_analyticsAdapters.emplace_back(flag, std::move(adapter));
}

void AnalyticsManager::LogEvent(const std::string& eventName, std::optional<EventParameters> parameters,
                                AnalyticAdapters usedAdapter) {
    // Absent parameters become an empty map, and the adapters all receive this same map.
    const EventParameters sent = parameters ? std::move(*parameters) : EventParameters{};
    for (const auto& [flag, adapter] : m_analyticsAdapters) {
        // A mask of EventSdk | GameSdk is 5, so it reaches flags 1 and 4 but not SocialSdk, 2.
        if (!HasFlag(usedAdapter, flag)) continue;
        if (flag == AnalyticAdapters::EventSdk && !eventSdkInitialized) continue;
        if (adapter) adapter->LogEvent(eventName, sent);
    }
}

}  // namespace analytics
