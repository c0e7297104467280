// The remote settings: values that the operator can change without a new build. Numbers travel as text, and
// one that does not parse leaves the game's own value in force.
#pragma once

#include <optional>
#include <string>

#include "core/data/record.h"

namespace palvoro {

struct VersionCheck {
  RECORD;
  std::string FIELD(Android_version_key, "0");
  std::string FIELD(IOS_version_key, "0");
  bool FIELD(FORCE_UPDATE_AOS);
  bool FIELD(FORCE_UPDATE_IOS);
  std::string FIELD(applaunch);
  std::string FIELD(option);
  std::string FIELD(bannerwaittime);
  std::string FIELD(stagemin);
  std::string FIELD(stagestart);
  std::string FIELD(stagemin2);
  std::string FIELD(stagestart2);
  std::string FIELD(stagestart3);
  std::string FIELD(stagemin3);
  std::string FIELD(stagestart4);
  std::string FIELD(ad_dictionary_time, "0");
  std::string FIELD(limit_package_time1, "86400");
  std::string FIELD(limit_package_start1, "172800");
  std::string FIELD(limit_package_time2, "21600");
  std::string FIELD(limit_package_start2, "86400");
  std::string FIELD(limit_package_time3, "10800");
  std::string FIELD(limit_bundle_time1, "43200");
  std::string FIELD(limit_bundle_start1, "172800");
  std::string FIELD(bone_time);
  std::string FIELD(petbonereward_reset_time);
  std::string FIELD(balloon_show_min_time);
  std::string FIELD(balloon_show_max_time);
  std::string FIELD(balloon_reset_time);
  std::string FIELD(Reconnect_time);
  std::string FIELD(LastViewInterstitialTime);
  bool FIELD(rankTabView);
  std::string FIELD(support_url_ko);
  std::string FIELD(support_url_en);
  std::string FIELD(mission_time, "8");
  std::string FIELD(A_PlayTuto, "1");
  std::string FIELD(B_NonPlayTuto, "1");
  std::string FIELD(balloon_stage, "2");
  std::string FIELD(Interstitial_Start_Stage, "10");
  std::string FIELD(row_start_stage, "20");
};

// The record a reply or the cached copy of one holds; nothing when it is not whole.
std::optional<VersionCheck> DecodeVersionCheck(const std::string& text);

// Compares versions such as "1.10.0" number by number, as far as both have numbers.
bool IsNewerVersion(std::string_view published, std::string_view running);

}  // namespace palvoro
