/*
 * Forwards the calls of five analytics interfaces to one shared `AnalyticsJournal`. Each method
 * picks a call name such as "event" or "revenue" and lists its arguments as details, for which the
 * `journalValue` overloads convert texts and parameter lists. Keys and tokens are dropped on the
 * way, and receipts are reduced to a flag. None of the classes checks that its service was started
 * first.
 */
#include "sandbox/analytics/sandbox_analytics.h"

#include "sandbox/analytics/analytics_journal.h"

namespace {

// Makes an owned copy, so the line does not depend on the caller's text.
Value journalValue(std::string_view text) {
    return std::string(text);
}

Value journalValue(const AnalyticsTextParameters& parameters) {
    Value object = Value::Object();
    for (const auto& [key, text] : parameters) object.Add(key, text);
    return object;
}

Value journalValue(const AnalyticsParameters& parameters) {
    Value object = Value::Object();
    // A parameter holds one of several types, and `std::visit` builds the `Value` from the one
    // held, so a number stays a number in the journal and does not become text.
    for (const auto& [key, value] : parameters)
        object.Add(key, std::visit([](const auto& held) { return Value(held); }, value));
    return object;
}

}  // namespace

void SandboxSessionAnalytics::StartSession(std::string_view /*apiKey*/) {
    // The key is left out, and only the fact of the start is recorded.
    _journal.Record(ROLE, "start");
}

void SandboxSessionAnalytics::LogEvent(std::string_view name, const AnalyticsTextParameters& parameters) {
    _journal.Record(ROLE, "event", {{"name", journalValue(name)}, {"parameters", journalValue(parameters)}});
}

void SandboxAppMetrics::ReportEvent(std::string_view name, const AnalyticsParameters& parameters) {
    _journal.Record(ROLE, "event", {{"name", journalValue(name)}, {"parameters", journalValue(parameters)}});
}

void SandboxAppMetrics::ReportRevenue(double price, std::string_view currency,
                                      const std::optional<Receipt>& receipt) {
    // Tests can look at the receipt here, since the line below says only whether there was one.
    LastReceipt = receipt;
    _journal.Record(
        ROLE, "revenue",
        {{"price", price}, {"currency", journalValue(currency)}, {"has_receipt", receipt.has_value()}});
}

void SandboxGameplayAnalytics::Initialize(std::string_view /*applicationId*/, std::string_view /*secret*/) {
    _journal.Record(ROLE, "start");
}

void SandboxGameplayAnalytics::SetLogEnabled(bool enabled) {
    _journal.Record(ROLE, "set_log", {{"enabled", enabled}});
}

void SandboxGameplayAnalytics::SendCustomEvent(std::string_view name, const AnalyticsParameters& parameters) {
    _journal.Record(ROLE, "event", {{"name", journalValue(name)}, {"parameters", journalValue(parameters)}});
}

void SandboxGameplayAnalytics::LevelUp(int level) {
    _journal.Record(ROLE, "level_up", {{"level", level}});
}

void SandboxGameplayAnalytics::TutorialStep(int step) {
    _journal.Record(ROLE, "tutorial_step", {{"step", step}});
}

void SandboxGameplayAnalytics::CurrencyAccrual(int amount, std::string_view currencyName, Accrual kind) {
    // The kind is written as a word, so the journal does not depend on the numbering of `Accrual`.
    _journal.Record(ROLE, "accrual",
                    {{"amount", amount},
                     {"currency", journalValue(currencyName)},
                     {"kind", kind == Accrual::Purchased ? "purchased" : "earned"}});
}

void SandboxGameplayAnalytics::RealPayment(std::string_view transactionId, float price,
                                           std::string_view productId, std::string_view currency) {
    // Shares the call name "revenue" with the other services, so a search for payments differs
    // only in the role.
    _journal.Record(ROLE, "revenue",
                    {{"price", price},
                     {"currency", journalValue(currency)},
                     {"product", journalValue(productId)},
                     {"transaction", journalValue(transactionId)}});
}

void SandboxAppEvents::LogAppEvent(std::string_view name, std::optional<float> value,
                                   const AnalyticsParameters& parameters) {
    // An event without a value still gets the "value" field, holding a default `Value`, which
    // keeps it distinct from an event whose value is 0.
    _journal.Record(ROLE, "event",
                    {{"name", journalValue(name)},
                     {"value", value ? Value(*value) : Value()},
                     {"parameters", journalValue(parameters)}});
}

void SandboxAppEvents::LogPurchase(float price, std::string_view currency,
                                   const AnalyticsParameters& parameters) {
    _journal.Record(
        ROLE, "revenue",
        {{"price", price}, {"currency", journalValue(currency)}, {"parameters", journalValue(parameters)}});
}

void SandboxAttribution::Start(const Options& options) {
    // Whatever is not `Production` is written as "sandbox", and whatever is not `Verbose` as
    // "info".
    _journal.Record(ROLE, "start",
                    {{"environment", options.RunsIn == Environment::Production ? "production" : "sandbox"},
                     {"log", options.Logs == LogLevel::Verbose ? "verbose" : "info"}});
}

void SandboxAttribution::TrackEvent(std::string_view token) {
    // A token seen for the first time starts from 0. Two calls of `TrackEvent` and one of
    // `TrackRevenue` with the same token make 3, while the journal gets two "event" lines and one
    // "revenue" line.
    ++TimesTracked[std::string(token)];
    // Without the token the line cannot tell which event it was, so tests that care must look at
    // `TimesTracked`.
    _journal.Record(ROLE, "event");
}

void SandboxAttribution::TrackRevenue(std::string_view token, double amount, std::string_view currency) {
    ++TimesTracked[std::string(token)];
    _journal.Record(ROLE, "revenue", {{"price", amount}, {"currency", journalValue(currency)}});
}
