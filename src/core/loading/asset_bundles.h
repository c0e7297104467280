// Assets downloaded from the asset server, which take the place of the built-in ones. A bundle holds one
// asset and is named after that asset's path and kind. The game does not start a download yet.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/data/ordered_map.h"
#include "core/data/record.h"
#include "engine/base/enum.h"
#include "engine/scene/routine.h"

namespace palvoro {

NAMED_ENUM(E_AssetBundleType, None, Atlas, Table, Sound, Spine, Texture);

struct AssetBundleInfo {
  RECORD;
  int FIELD(number);
  std::string FIELD(version);
  std::string FIELD(name);
};

// The bundles of one release.
struct TotalAssetBundleInfo {
  RECORD;
  std::vector<AssetBundleInfo> FIELD(atlas);
  std::vector<AssetBundleInfo> FIELD(table);
  std::vector<AssetBundleInfo> FIELD(sound);
  std::vector<AssetBundleInfo> FIELD(spine);
  std::vector<AssetBundleInfo> FIELD(texture);
};

struct PatchInfo {
  RECORD;
  std::string FIELD(version);
};

struct QFAssetBundle {
  int number = 0;
  std::string name;
  std::string url;
  E_AssetBundleType type = E_AssetBundleType::None;
  std::optional<std::string> assetBundle;  // once downloaded
};

class AssetBundles {
 public:
  // Notes where each bundle is to be had. The first entry of a name wins.
  void SaveAssetBundleInfo(const TotalAssetBundleInfo& release);
  // Fetches them one after another, reporting progress on the bus. One that fails is logged and left out.
  Routine DownloadAssetBundle();

  // The downloaded bytes of an asset, or null.
  const std::string* Find(const std::string& path, E_AssetBundleType type) const;

 private:
  OrderedMap<std::string, QFAssetBundle> savedAssetBundle;
};

}  // namespace palvoro
