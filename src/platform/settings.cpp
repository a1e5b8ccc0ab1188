/*
 * Builds the settings in layers: the file among the resources first, then an optional one from the
 * data folder over it. Both pass through the same parsing and checks, and `Members` maps the
 * fields for reading and writing alike. `InstallationSettings` prefers what the application
 * provided and otherwise uses the first layer alone.
 */
#include "platform/settings.h"

#include <fmt/core.h>

#include <stdexcept>

#include "engine/core/context.h"
#include "engine/core/json.h"
#include "engine/core/resources.h"
#include "platform/files/file_system.h"

namespace pellora {
namespace {

constexpr const char* kFileName = "settings.json";

void Overlay(Settings& settings, const std::string& text) {
  json::Parse(text, [&](const Json& document) { json::Read(document, settings); });
  // Checked after each layer, so a file in the data folder may leave the key out but cannot blank
  // it.
  if (settings.cipherKey.empty()) throw JsonError("cipherKey: must not be empty");
}

Environment EnvironmentNamed(const std::string& name) {
  if (name == "Product") return Environment::Product;
  if (name == "Sandbox") return Environment::Sandbox;
  throw JsonError(R"(environment: expected "Product" or "Sandbox")");
}

Settings Defaults() {
  const auto text = Resources().ReadText(kFileName);
  if (!text) {
    throw std::runtime_error(fmt::format("{} is missing from {}", kFileName, Resources().Root()));
  }
  Settings settings;
  Overlay(settings, *text);
  return settings;
}

}  // namespace

void Settings::Members(JsonMembers& json) {
  json("cipherKey", cipherKey);
  // Starts as the current name, so a file without this member keeps the environment of the layer
  // below.
  std::string environmentName = environment == Environment::Sandbox ? "Sandbox" : "Product";
  json("environment", environmentName);
  // An unknown name throws here and does not fall back to a default endpoint.
  if (json.IsReading()) environment = EnvironmentNamed(environmentName);
  json("productionEndpoint", productionEndpoint);
  json("sandboxEndpoint", sandboxEndpoint);
  json("supportEmail", supportEmail);
  json("privacyPolicyUrl", privacyPolicyUrl);
  json("shareUrl", shareUrl);
  json("supportGroupUrl", supportGroupUrl);
  json("bannerId", bannerId);
  json("interstitialId", interstitialId);
  json("rewardId", rewardId);
  json("rewardInterId", rewardInterId);
}

Settings Settings::Load(const std::string& dataDir) {
  Settings settings = Defaults();
  const std::string path = dataDir + "/" + kFileName;
  try {
    if (const auto text = FileSystem::Real().Read(path)) Overlay(settings, *text);
  } catch (const JsonError& error) {
    // Adds the path, which a `JsonError` from parsing the text lacks. A `FileError` passes
    // through, as its message names the file already.
    throw std::runtime_error(fmt::format("cannot use {}: {}", path, error.what()));
  }
  return settings;
}

const Settings& InstallationSettings() {
  if (const Settings* provided = FindService<Settings>()) return *provided;
  // The context takes the defaults over, because the returned reference must not point to a local.
  return Context::Current().Provide<Settings>(Defaults());
}

}  // namespace pellora
