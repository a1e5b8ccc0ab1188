/*
 * Puts the analytics and attribution interfaces onto files in a folder, for runs without an
 * outside service. Each class owns its own file, so the two records do not mix.
 */
#pragma once

#include "platform/analytics/analytics_service.h"
#include "platform/analytics/attribution_service.h"
#include "platform/files/json_lines_file.h"

namespace pellora {

/// Writes to "analytics.jsonl" in `folder`.
class FileAnalytics final : public AnalyticsService {
 public:
  explicit FileAnalytics(const std::string& folder) : file_(folder + "/analytics.jsonl") {}

  void LogEvent(const std::string& name,
                const std::vector<AnalyticsParameter>& parameters) override;
  void SetUserProperty(const std::string& name, const std::string& value) override;
  void SetUserId(const std::string& id) override;

 private:
  JsonLinesFile file_;
};

/// Writes to "attribution.jsonl" in `folder`, and keeps a random id there.
class FileAttribution final : public AttributionService {
 public:
  // The id is read or made here, so a disk error shows up as a warning at construction and not
  // when the id is asked for.
  explicit FileAttribution(const std::string& folder);

  void TrackEvent(const AttributionEvent& event) override;
  void TrackAdRevenue(const AdRevenue& revenue) override;
  std::string DeviceId() override { return deviceId_; }

 private:
  JsonLinesFile file_;
  // Does not change after construction.
  std::string deviceId_;
};

}  // namespace pellora
