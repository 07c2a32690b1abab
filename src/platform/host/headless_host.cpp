/*
 * Joins the shared parts to a virtual clock, a software renderer and silent audio, and turns link
 * opening into appending to a list.
 */
#include "platform/host/headless_host.h"

#include <utility>

HeadlessHost::HeadlessHost(const HostOptions& options, DateTime now, std::string language)
    : _time(now),
      _parts(
          options, _time,
          {.Language = std::move(language), .ShowLink = [this](const auto& url) { return noteLink(url); }}),
      _platform(_parts.With(_renderer, _audio)) {}

bool HeadlessHost::noteLink(const std::string& url) {
    _openedLinks.push_back(url);
    return true;
}
