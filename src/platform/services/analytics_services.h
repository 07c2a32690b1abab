#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

// The analytics services take reports and never answer, so nothing has to wait for them. They accept
// reports before they are started, and while the device is offline.

using AnalyticsValue = std::variant<std::string, std::int64_t>;
using AnalyticsParameters = std::map<std::string, AnalyticsValue>;
using AnalyticsTextParameters = std::map<std::string, std::string>;

// Counts sessions and the events within them. It takes parameters as text only.
class SessionAnalytics {
public:
    virtual ~SessionAnalytics() = default;

    virtual void StartSession(std::string_view apiKey) = 0;
    virtual void LogEvent(std::string_view name, const AnalyticsTextParameters& parameters) = 0;
};

// Measures usage and revenue. It starts by itself.
class AppMetrics {
public:
    struct Receipt {
        std::string Data;
        std::string Signature;
    };

    virtual ~AppMetrics() = default;

    virtual void ReportEvent(std::string_view name, const AnalyticsParameters& parameters) = 0;
    virtual void ReportRevenue(double price, std::string_view currency,
                               const std::optional<Receipt>& receipt) = 0;
};

// The game analytics service: it knows about levels, tutorials and in-game currencies.
class GameplayAnalytics {
public:
    enum class Accrual { Earned, Purchased };

    // The step that `TutorialStep` takes for the end of the tutorial.
    static constexpr int TUTORIAL_FINISHED = -2;

    virtual ~GameplayAnalytics() = default;

    virtual void Initialize(std::string_view applicationId, std::string_view secret) = 0;
    virtual void SetLogEnabled(bool enabled) = 0;
    virtual void SendCustomEvent(std::string_view name, const AnalyticsParameters& parameters) = 0;
    virtual void LevelUp(int level) = 0;
    virtual void TutorialStep(int step) = 0;
    virtual void CurrencyAccrual(int amount, std::string_view currencyName, Accrual kind) = 0;
    virtual void RealPayment(std::string_view transactionId, float price, std::string_view productId,
                             std::string_view currency) = 0;
};

// The social network's own analytics. It is started along with `SocialNetwork`.
class SocialAppEvents {
public:
    virtual ~SocialAppEvents() = default;

    virtual void LogAppEvent(std::string_view name, std::optional<float> value,
                             const AnalyticsParameters& parameters) = 0;
    virtual void LogPurchase(float price, std::string_view currency,
                             const AnalyticsParameters& parameters) = 0;
};

// Tells which campaign brought a player. Events are known by tokens from the maker's account.
class Attribution {
public:
    enum class Environment { Sandbox, Production };
    enum class LogLevel { Verbose, Info };

    struct Options {
        std::string AppToken;
        Environment RunsIn = Environment::Sandbox;
        LogLevel Logs = LogLevel::Info;
        bool MaySuppressLog = false;
    };

    virtual ~Attribution() = default;

    virtual void Start(const Options& options) = 0;
    virtual void TrackEvent(std::string_view token) = 0;
    virtual void TrackRevenue(std::string_view token, double amount, std::string_view currency) = 0;
};
