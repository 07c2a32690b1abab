/*
 * Formats figures for a text widget and remembers the last one, so that an unchanged value costs
 * only a comparison. The figure setters ask changesTo() first and then call show(), which joins
 * prefix, figure and suffix.
 */
#include "shell/widgets/value_text.h"

#include <cmath>

#include "core/numbers/big_string.h"
#include "core/numbers/decimal.h"
#include "core/utility.h"
#include "engine/widgets/text.h"
#include "shell/localization/localization_manager.h"

void ValueText::OnCreate() {
    using Localization::LocalizationManager;
    if (!LocalizationManager::Exists()) return;
    LocalizationManager::Instance().OnChangeLocale.Add(*this, [this] {
        // Only a time is held as a double. Forgetting it makes the next SetTime() write it again
        // in the new language.
        if (std::holds_alternative<double>(_shown)) _shown = {};
    });
}

template <class T>
bool ValueText::changesTo(T value) {
    // A value of another type counts as a change, even if the number is equal.
    const T* shown = std::get_if<T>(&_shown);
    if (shown && *shown == value) return false;
    _shown = value;
    return true;
}

void ValueText::SetAmount(Big::BigDouble amount) {
    if (changesTo(amount)) show(Big::BigString::ToString(amount));
}

void ValueText::SetInteger(std::int64_t number) {
    if (changesTo(number)) show(std::to_string(number));
}

void ValueText::SetDecimal(float number) {
    if (changesTo(number)) show(Decimal::General(number));
}

void ValueText::SetTime(double seconds) {
    // Compared in whole seconds: 61.2 and 61.9 both give 61, so the second writes nothing.
    if (changesTo(std::floor(seconds))) show(Utility::SecondsToString(seconds));
}

void ValueText::SetText(std::string_view text) {
    // With nothing remembered, the next figure is written even if it equals the one before this
    // text.
    _shown = {};
    show(text);
}

ValueText& ValueText::Between(std::string_view prefix, std::string_view suffix) {
    _prefix = prefix;
    _suffix = suffix;
    // The copy keeps show() from assigning _figure from a view into itself.
    if (!_figure.empty()) show(std::string(_figure));
    return *this;
}

void ValueText::show(std::string_view figure) {
    _figure = figure;
    _text.SetText(_whole.assign(_prefix).append(_figure).append(_suffix));
}
