#pragma once

#include <string>
#include <string_view>

// The mail link with which a player reports a fault: it names this build and attaches a file.
std::string ErrorReportLink(std::string_view address, std::string_view attachmentPath);
