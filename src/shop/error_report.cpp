/*
 * Builds a mail link whose subject, body and attachment path are percent-escaped, so that their
 * spaces and marks cannot be read as parts of the link.
 */
#include "shop/error_report.h"

#include <fmt/core.h>

#include <cctype>

#include "core/config/game_config.h"

namespace {

std::string urlEscaped(std::string_view text) {
    constexpr std::string_view PLAIN_MARKS = "-._~/";
    std::string escaped;
    for (const char letter : text) {
        // A plain char may be negative, which std::isalnum does not accept.
        const auto byte = static_cast<unsigned char>(letter);
        const bool isPlain = std::isalnum(byte) || PLAIN_MARKS.find(letter) != std::string_view::npos;
        // Works byte by byte: a space becomes %20 and a colon %3A, while a character of several
        // UTF-8 bytes becomes several escapes.
        escaped += isPlain ? std::string(1, letter) : fmt::format("%{:02X}", byte);
    }
    return escaped;
}

}  // namespace

std::string ErrorReportLink(std::string_view address, std::string_view attachmentPath) {
    const std::string body =
        fmt::format("Version: {} Build: {}", GameConfig::VERSION, GameConfig::BUILD_NUMBER);
    return fmt::format("mailto:{}?subject={}&body={}&attachment={}", address, urlEscaped("My Subject"),
                       urlEscaped(body), urlEscaped(attachmentPath));
}
