/*
 * Checks loading from templates registered in PrefabList, unloading, and the download of asset
 * bundles. Loaded nodes are held in handles, which turn empty once a node is destroyed, mostly
 * after a frame has run. The download test talks to a loopback server and follows the progress
 * through events.
 */
#include "core/loading/load_manager.h"
#include "core/loading/asset_bundles.h"
#include "platform/log.h"
#include "support/game_fixture.h"
#include "support/loopback_server.h"

namespace palvoro {
namespace {

class Loader : public GameFixture {
 protected:
  static LoadManager& Manager() { return LoadManager::Instance(); }
};

// It registers in OnCreate, so it hears nothing unless creation is complete when LoadItem returns.
struct Listener : EventSpy {
  void OnCreate() override { RegisterGameEvent(GameEventType::EnterInit); }
};

TEST_F(Loader, AnInstanceIsReadyForEventsEvenUnderAHiddenParent) {
  Manager().PrefabList.Add("Row", [](Node& root) { root.Add<Listener>(); });
  Node& list = MainCamera().AddChild("List", {30, 40});
  list.SetActive(false);

  const Listener* row = LoadItem<Listener>("Row", list);
  SendGameEvent(GameEventType::EnterInit);
  EXPECT_EQ(row->received.size(), 1u);
  EXPECT_EQ(row->GetNode().Parent(), &list);
  // The position is relative to the parent, so the parent's own offset must not show here.
  EXPECT_EQ(row->GetNode().position, Vec2());
  EXPECT_EQ(row->GetNode().name, "Row");
}

TEST_F(Loader, AMissingTemplateIsReported) {
  EXPECT_EQ(LoadItem("NoSuchThing", MainCamera()), nullptr);
  EXPECT_THAT(TakeMissingReports(), testing::Contains("missing template: NoSuchThing"));
}

TEST_F(Loader, UnloadsOnlyWhatItCreated) {
  constexpr auto kSkins = E_ScenePrefab::QF_3004_0_Skin;
  Manager().PrefabList.Add(kSkins, [](Node&) {});
  const Handle<Node> first = LoadScreen(kSkins), second = LoadScreen(kSkins);
  // This node has the same name as the loaded ones but was not created by the manager, so neither
  // way of unloading may touch it.
  const Handle<Node> foreign = MainCamera().AddChild(Description(kSkins));
  EXPECT_EQ(first->Parent(), &MainCamera());

  UnloadObject(foreign);
  Manager().Unload(kSkins);
  RunFrames();
  EXPECT_TRUE(foreign && !first && !second);
}

TEST_F(Loader, TheStageMapIsKeptUntilItIsDestroyed) {
  constexpr auto kMap = E_ScenePrefab::QF_3001_3_StageList;
  Manager().PrefabList.Add(kMap, [](Node&) {});
  Node* map = LoadScreen(kMap);
  map->SetActive(false);
  // Loading the map again returns the hidden node and shows it instead of building a second one.
  EXPECT_EQ(LoadScreen(kMap), map);
  EXPECT_TRUE(map->ActiveSelf());

  UnloadObject(map);
  // No frame runs after the unloading, so a map on its way out must already be passed over.
  EXPECT_NE(LoadScreen(kMap), map);
}

TEST_F(Loader, BundlesAreDownloadedOneByOne) {
  const LoopbackServer server([](const LoopbackServer::Request& request) {
    return LoopbackServer::Reply{.status = request.path.ends_with(".sound") ? 200 : 404, .body = "bytes"};
  });
  device.settings.assetServerUrl = server.Url("/");
  AssetBundles& bundles = Manager().Bundles();
  // The table's version and name hold characters that mean something in an address. The two sounds
  // share a name, so only the first is fetched, which makes two requests for three entries.
  bundles.SaveAssetBundleInfo({.table = {{1, "../1", "a/b?c"}},
                               .sound = {{2, "1", "sound@se@tick.sound"}, {3, "2", "sound@se@tick.sound"}}});

  EventSpy& spy = Spy({GameEventType::DownloadAssetBundle_Progress, GameEventType::DownloadAssetBundle_Done});
  Manager().StartRoutine(bundles.DownloadAssetBundle());
  RunFrames(5);

  const auto requests = server.Requests();
  ASSERT_EQ(requests.size(), 2u);
  // Slashes and the question mark are escaped, so each value stays one segment of the path.
  EXPECT_EQ(requests[0].target, "/..%2F1/android/a%2Fb%3Fc");
  EXPECT_EQ(requests[1].path, "/1/android/sound@se@tick.sound");
  EXPECT_THAT(bundles.Find("Sound/SE/tick", E_AssetBundleType::Sound),
              testing::Pointee(std::string("bytes")));
  // The 404 for the table neither stops the queue nor keeps the progress from reaching 1 before
  // the end is announced.
  EXPECT_EQ(spy.received.back().eventType, GameEventType::DownloadAssetBundle_Done);
  EXPECT_EQ(spy.received.end()[-2].ReadFloat(), 1);
}

}  // namespace
}  // namespace palvoro
