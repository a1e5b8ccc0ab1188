/*
 * Records analytics and attribution on disk, one JSON entry for each call, so nothing is sent from
 * here. Both classes fill their entries through a callback that the file's Append is given.
 * Attribution also settles the installation's id, once, when it is constructed.
 */
#include "platform/analytics/file_analytics.h"

#include "engine/core/log.h"
#include "platform/files/file_system.h"
#include "platform/random_id.h"

namespace pellora {
namespace {

template <class T>
void Put(Json& object, std::string_view name, const T& value) {
  json::Write(json::AddMember(object, name), value);
}

// Returns the id stored at the path, or stores and returns a new one when the file is missing or
// its content does not look like an id.
std::string KeepDeviceId(const std::string& path) {
  const std::string fresh = RandomId();
  try {
    const std::string kept = FileSystem::Real().Read(path).value_or("");
    const bool isHex = kept.find_first_not_of("0123456789abcdef") == std::string::npos;
    // The length is needed too: an empty text has no wrong letter and would pass as hexadecimal.
    if (isHex && kept.size() == fresh.size()) return kept;
    FileSystem::Real().Replace(path, fresh, FileSystem::Survive::Crash);
  } catch (const FileError& error) {
    log::Warning("The installation's id holds for this run only: {}", error.what());
  }
  // Reached after a failed read or write as well, so the caller gets a usable id in any case.
  return fresh;
}

}  // namespace

void FileAnalytics::LogEvent(const std::string& name,
                             const std::vector<AnalyticsParameter>& parameters) {
  file_.Append([&](Json& entry) {
    Put(entry, "event", name);
    Json& values = json::AddMember(entry, "parameters");
    // Makes the member an object even when the event has no parameters.
    json::MakeObject(values);
    for (const AnalyticsParameter& parameter : parameters) {
      // Each value is written in the type it holds, so a number does not turn into text.
      std::visit([&](const auto& value) { Put(values, parameter.name, value); }, parameter.value);
    }
  });
}

void FileAnalytics::SetUserProperty(const std::string& name, const std::string& value) {
  file_.Append([&](Json& entry) {
    Put(entry, "property", name);
    Put(entry, "value", value);
  });
}

void FileAnalytics::SetUserId(const std::string& id) {
  file_.Append([&](Json& entry) { Put(entry, "userId", id); });
}

FileAttribution::FileAttribution(const std::string& folder)
    : file_(folder + "/attribution.jsonl"), deviceId_(KeepDeviceId(folder + "/installation_id")) {}

void FileAttribution::TrackEvent(const AttributionEvent& event) {
  file_.Append([&](Json& entry) {
    Put(entry, "token", event.token);
    Json& values = json::AddMember(entry, "parameters");
    json::MakeObject(values);
    for (const auto& [name, value] : event.callbackParameters) Put(values, name, value);
  });
}

void FileAttribution::TrackAdRevenue(const AdRevenue& revenue) {
  file_.Append([&](Json& entry) {
    Put(entry, "source", revenue.source);
    Put(entry, "revenue", revenue.revenue);
    Put(entry, "currency", revenue.currency);
  });
}

}  // namespace pellora
