/*
 * Takes pictures in the lobby's photo booth and checks what they show, where they are saved, and
 * when saving or sharing counts for a quest. A picture is taken first and then saved or shared as
 * a separate step, so one picture may be saved twice or tried again after a failure. The tests
 * read the saved files back from the album folder and break that folder, or the cache, to make the
 * steps fail.
 */
#include <gmock/gmock.h>

#include "core/tables/caption_table.h"
#include "core/tables/skin_table.h"
#include "engine/anim/skeleton.h"
#include "engine/scene/scenes.h"
#include "engine/ui/sprite.h"
#include "lobby/lobby/lobby.h"
#include "player/user_data_manager.h"
#include "support/scenario.h"

namespace palvoro {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;

class PhotoBooth : public Scenario {
 protected:
  // Inactive nodes are included because one test switches the lobby off and must find it again to
  // switch it on.
  static QFLobby& TheLobby() { return *MainCamera().GetInChildren<QFLobby>(Inactive::Include); }
  static int Progress(E_QuestType quest) { return Player().GetQuestDataDict()[quest].curValue; }
  static fs::path Album() { return Device().paths.pictures / "PalvoroScreenShot"; }
  static std::vector<std::string> Figures() {
    std::vector<std::string> skins;
    for (const Skeleton* figure : TheLobby().GetNode().GetAllInChildren<Skeleton>())
      skins.push_back(figure->Skin());
    return skins;
  }
  static std::vector<std::string> SavedPictures() {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(Album())) names.push_back(entry.path().filename());
    // A directory is listed in no particular order. Sorted, a name ending in .png comes before the
    // same name ending in _2.png, since the dot sorts before the underscore.
    std::ranges::sort(names);
    return names;
  }
  // The share of the pixels around a world point that two pictures have in different colours.
  static double Difference(const platform::Image& one, const platform::Image& other, Vec2 world) {
    constexpr int kReach = 30;
    const Vec2 centre = Screen::WorldToPixel(world);
    int differing = 0;
    for (int y = -kReach; y < kReach; ++y) {
      for (int x = -kReach; x < kReach; ++x) {
        // Four bytes to a pixel. The offset is worked out from the first picture's width and used
        // on both, so the two must be equally wide.
        const size_t at = 4 * ((static_cast<int>(centre.y) + y) * one.width + static_cast<int>(centre.x) + x);
        // Compares the three colour bytes and leaves the alpha out.
        differing += !std::equal(&one.pixels.at(at), &one.pixels.at(at + 3), &other.pixels.at(at));
      }
    }
    // The square has 60 by 60 pixels, and 4 * 30 * 30 is the same 3600, so 1 means that every
    // pixel differs.
    return differing / (4.0 * kReach * kReach);
  }
  void TakeAPicture() {
    Tap("OnClickPhotoShotUIBtn");
    Tap("OnClickPhotoShoot");
  }
};

// The places of the figures and the buttons are noted while the booth is open. Then the saved
// picture is compared with a capture of the bare scenery: it must differ where the figures stood
// and match exactly where the buttons were.
TEST_F(PhotoBooth, ThePictureShowsTheCoupleAndNoButtons) {
  StartInLobby(12);
  Tap("OnClickPhotoShotUIBtn");
  Tap("OnClickCameraToghter");
  EXPECT_THAT(Figures(), ElementsAre("devoz_01", "zuzuvu_01"));
  const Vec2 chest(0, 160);
  const Vec2 devoz = TheLobby().charSpinePos2_Devoz->ToWorld(chest);
  const Vec2 zuzuvu = TheLobby().charSpinePos2_Zuzuvu->ToWorld(QFLobby::kPartnerOffset + chest);
  const Vec2 boothButton = TheLobby().bothBtnBg->WorldPosition();
  const Vec2 lobbyButton = TheLobby().skinAlarm->WorldPosition();
  Tap("OnClickPhotoShoot");
  Tap("OnClickSaveToLocal");
  WaitForLabel(Caption("caption169"));
  EXPECT_EQ(Progress(E_QuestType::CameraCouple), 1);
  EXPECT_EQ(Progress(E_QuestType::CameraSingle), 0);
  EXPECT_EQ(Progress(E_QuestType::Shared), 1);

  const auto picture = platform::LoadImage(Album() / SavedPictures().at(0)).value();
  // Difference relies on equal sizes, so the test stops here if they are not.
  ASSERT_EQ(Vec2(picture.width, picture.height), Screen::PixelSize());
  Wait(3);
  // With the lobby off, only the scenery behind it is captured.
  TheLobby().SetActive(false);
  const platform::Image scenery = CaptureScreen();
  for (Vec2 figure : {devoz, zuzuvu}) EXPECT_GT(Difference(picture, scenery, figure), 0.9);
  for (Vec2 button :
       {boothButton, lobbyButton, Screen::PixelToWorld({52, 58}), Screen::PixelToWorld({640, 58})})
    EXPECT_EQ(Difference(picture, scenery, button), 0);
  TheLobby().SetActive(true);

  Back();
  EXPECT_THAT(Figures(), ElementsAre("zuzuvu_01"));
  Tap("OnClickLevel");
  WaitForBoard();
}

TEST_F(PhotoBooth, ASecondPictureOfTheSameMinuteKeepsTheFirst) {
  StartInLobby(3);
  TakeAPicture();
  Tap("OnClickSaveToLocal");
  // The same picture is saved again: a second file appears, but the quest below still counts one
  // picture.
  Tap("OnClickSaveToLocal");
  const auto names = SavedPictures();
  ASSERT_THAT(names, ElementsAre(testing::MatchesRegex("030[67]2026[0-9]{4}\\.png"), testing::_));
  // The first twelve characters are the name without its ending, so 030620261430.png is followed
  // by 030620261430_2.png.
  EXPECT_EQ(names[1], names[0].substr(0, 12) + "_2.png");
  EXPECT_EQ(Progress(E_QuestType::CameraSingle), 1);

  Tap("OnClickExitPhotoShotUIBtn");
  Wait(1);
  EXPECT_TRUE(HasButton("OnClickStory"));
  EXPECT_FALSE(HasButton("OnClickDailyPuzzle")) << "it is still locked";
}

TEST_F(PhotoBooth, OnlyAPictureThatGotOutCountsForTheQuest) {
  StartInLobby(12);
  TakeAPicture();

  // A plain file where the folder should be makes saving impossible, and the second attempt must
  // report it just as the first does.
  platform::WriteFile(Album(), "a file in the album's place");
  for (int attempt = 0; attempt < 2; ++attempt) {
    Tap("OnClickSaveToLocal");
    WaitForLabel(Caption("caption277"));
    Tap("OnClickButton1");
    WaitForLabel(Caption("caption190"));
    Wait(3);
  }

  fs::remove(Album());
  // A link to nowhere is another way for the album to be unusable: the path is taken, but nothing
  // can be written through it.
  fs::create_symlink("nowhere/at/all", Album());
  Tap("OnClickSaveToLocal");
  WaitForLabel(Caption("caption190"));
  EXPECT_FALSE(HasLabel(Caption("caption169")));
  ClosePopups();

  // Points the cache at the broken album so that sharing fails too, and keeps the real path to put
  // back later.
  const fs::path cache = std::exchange(Device().paths.cache, Album());
  Tap("OnClickPostingToSNS");
  WaitForLabel(Caption("booth_share_failed"));
  ClosePopups();
  EXPECT_EQ(Progress(E_QuestType::Shared), 0);

  Device().paths.cache = cache;
  Tap("OnClickPostingToSNS");
  WaitUntil([] { return Progress(E_QuestType::Shared) == 1; }, "the share to count");
}

TEST_F(PhotoBooth, LeavingCancelsAPictureThatIsBeingTaken) {
  StartInLobby(12);
  Tap("OnClickPhotoShotUIBtn");
  Wait(1);
  // Called directly and followed at once by the back key, so the picture is still being taken when
  // the booth closes.
  TheLobby().OnClickPhotoShoot();
  Back();
  Wait(1);
  EXPECT_FALSE(TheLobby().screenShotTexture->GetPicture());
  EXPECT_FALSE(TheLobby().photoShootUIObj->ActiveSelf());
  TakeAPicture();
  Tap("OnClickSaveToLocal");
  EXPECT_EQ(SavedPictures().size(), 1u);
}

TEST_F(PhotoBooth, ThePlayersNameIsShownAsWrittenAndHidingItCostsAnAdvertisement) {
  StartInLobby(12);
  Tap("OnClickFBConnect");
  Tap("OnClickConnect");
  EnterProfile("[ff0000]Ann");
  ClosePopups();
  Tap("OnClickPhotoShotUIBtn");
  // The brackets look like colour markup, but a player's name has to appear letter for letter.
  WaitForLabel("[ff0000]Ann");
  Tap("OnClickCameraLogo");
  WatchAdvertisement();
  Wait(15);
  EXPECT_FALSE(HasLabel("Ann"));
  // Showing the name again takes no advertisement.
  Tap("OnClickCameraLogo");
  WaitForLabel("Ann");
  Wait(1);
  EXPECT_TRUE(HasButton("OnClickPhotoShoot"));
  EXPECT_FALSE(HasButton("OnClickStageList"));
}

TEST_F(PhotoBooth, BoothTipsAndPassportFitEveryShapeOfScreen) {
  for (const auto& [height, locale] : {std::pair(1280, "en_US"), {960, "de_DE"}, {1560, "th_TH"}}) {
    SCOPED_TRACE(locale);
    // Each shape starts from a fresh save, and the options must be set before the game starts.
    options.dataDir = NewTempFolder();
    options.size = {720, height};
    options.locale = locale;
    StartInLobby(47, [] {
      const SkinRow& beagle = *DT_KX_Skin::GetSkinTableList(E_SkinState::Pet).front();
      Player().AddSkin(E_SkinState::Pet, beagle.idx, beagle.shop_idx, true, false);
    });
    const auto look = [&, suffix = std::string(locale)](const std::string& name) {
      Wait(1);
      ExpectNoOverflow();
      Shot(name + suffix);
    };
    Tap("OnClickChar");
    look("tip_");
    Tap("OnClickPhotoShotUIBtn");
    Tap("OnClickCameraToghter");
    look("booth_");
    Tap("OnClickPhotoShoot");
    look("print_");
    Back();
    Tap("OnClickStageList");
    Tap("OnClickPassport");
    look("passport_");
    Quit();
  }
}

}  // namespace
}  // namespace palvoro
