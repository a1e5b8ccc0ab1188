/*
 * Reads the contact and sharing addresses from the installation's settings on each call, and hands
 * out pointers to their text, not copies to be freed.
 */
#include "foundation/constants.h"

#include "platform/settings.h"

namespace pellora::Constant {

const char* Config::EMAIL_SUPPORT() { return InstallationSettings().supportEmail.c_str(); }

const char* Config::PRIVACY_POLICY() { return InstallationSettings().privacyPolicyUrl.c_str(); }

const char* Config::SHARE_APP_LINK() { return InstallationSettings().shareUrl.c_str(); }

const char* Config::SUPPORT_GROUP_TELEGRAM() {
  return InstallationSettings().supportGroupUrl.c_str();
}

}  // namespace pellora::Constant
