/*
 * Declares five recorders that stand behind the analytics interfaces and share one journal. They
 * hold it by reference, so it must outlive them. Their `ROLE` values differ, which lets
 * `AnalyticsJournal::Find` separate calls of the same name, such as the "event" that each of them
 * can write.
 */
#pragma once

#include "platform/services/analytics_services.h"

// A declaration is enough for the references below, so users of this header are spared the
// journal's own includes.
class AnalyticsJournal;

// The stand-ins of the five analytics services. Each writes its calls to the journal under its `ROLE`, and
// keeps for tests what the journal must not hold.

class SandboxSessionAnalytics : public SessionAnalytics {
public:
    // Stored as "service" in each line, so a changed value no longer matches lines written before.
    static constexpr std::string_view ROLE = "session_analytics";

    explicit SandboxSessionAnalytics(AnalyticsJournal& journal) : _journal(journal) {}

    void StartSession(std::string_view apiKey) override;
    void LogEvent(std::string_view name, const AnalyticsTextParameters& parameters) override;

private:
    AnalyticsJournal& _journal;
};

class SandboxAppMetrics : public AppMetrics {
public:
    static constexpr std::string_view ROLE = "app_metrics";

    explicit SandboxAppMetrics(AnalyticsJournal& journal) : _journal(journal) {}

    void ReportEvent(std::string_view name, const AnalyticsParameters& parameters) override;
    void ReportRevenue(double price, std::string_view currency,
                       const std::optional<Receipt>& receipt) override;

    // Replaced by each `ReportRevenue`, so a call without a receipt empties it.
    std::optional<Receipt> LastReceipt;

private:
    AnalyticsJournal& _journal;
};

class SandboxGameplayAnalytics : public GameplayAnalytics {
public:
    static constexpr std::string_view ROLE = "game_analytics";

    explicit SandboxGameplayAnalytics(AnalyticsJournal& journal) : _journal(journal) {}

    // Recorded as "start" without either argument.
    void Initialize(std::string_view applicationId, std::string_view secret) override;
    void SetLogEnabled(bool enabled) override;
    void SendCustomEvent(std::string_view name, const AnalyticsParameters& parameters) override;
    void LevelUp(int level) override;
    void TutorialStep(int step) override;
    void CurrencyAccrual(int amount, std::string_view currencyName, Accrual kind) override;
    // The argument order differs from `ReportRevenue`: the transaction comes before the price, and
    // three of the four are texts that the compiler cannot tell apart.
    void RealPayment(std::string_view transactionId, float price, std::string_view productId,
                     std::string_view currency) override;

private:
    AnalyticsJournal& _journal;
};

class SandboxAppEvents : public SocialAppEvents {
public:
    static constexpr std::string_view ROLE = "social_app_events";

    explicit SandboxAppEvents(AnalyticsJournal& journal) : _journal(journal) {}

    // An absent `value` is allowed and is not the same as 0.
    void LogAppEvent(std::string_view name, std::optional<float> value,
                     const AnalyticsParameters& parameters) override;
    // Recorded as "revenue" and not as "event", so a search for events does not find purchases.
    void LogPurchase(float price, std::string_view currency, const AnalyticsParameters& parameters) override;

private:
    AnalyticsJournal& _journal;
};

class SandboxAttribution : public Attribution {
public:
    static constexpr std::string_view ROLE = "attribution";

    explicit SandboxAttribution(AnalyticsJournal& journal) : _journal(journal) {}

    void Start(const Options& options) override;
    // Counts even while the journal's `IsFailing` is set, since the counter is raised before the
    // journal is called.
    void TrackEvent(std::string_view token) override;
    void TrackRevenue(std::string_view token, double amount, std::string_view currency) override;

    // By token, events and revenue alike.
    std::map<std::string, int> TimesTracked;

private:
    AnalyticsJournal& _journal;
};
