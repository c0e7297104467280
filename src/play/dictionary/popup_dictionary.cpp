/*
 * Runs the popup from its EnterInit event to its closing. HandleGameEvent stores the calls and
 * starts SetDictionaryItems, which sends one look-up per call, waits for all the answers and
 * builds a page for each. After that, centring drives the display: arrows, title buttons and the
 * first page go through centerOnChild, whose callback ChangeCenterChildren sets title, arrows and
 * counter. Translating runs SetDictionaryItems again over the same calls.
 */
#include "play/dictionary/popup_dictionary.h"

#include "core/game/game_manager.h"
#include "core/loading/load_manager.h"
#include "core/sound/play_sound.h"
#include "core/speech/text_to_speech.h"
#include "engine/ui/layout.h"
#include "platform/http.h"
#include "play/dictionary/definition_language.h"
#include "play/dictionary/dictionary_slot_pref.h"
#include "player/user_data_manager.h"
#include "puzzle/logic/logic_manager.h"

namespace palvoro {
namespace {

constexpr double kPopupTimeoutSeconds = 10;
// Above the top bar, whatever it was opened from.
constexpr int kCardQueue = 8000;
// The layers rise in three steps: the card, the sideways scroller above it, and each page's own
// scroll view kPageRise above the scroller's depth.
constexpr int kScrollerQueue = 8050;
constexpr int kPageRise = 50;

std::string SpeakerCode() {
  switch (PuzzleLanguage()) {
    case E_PuzzleLanguage::French: return "FR";
    case E_PuzzleLanguage::Korean: return "KR";
    default: return "EN";
  }
}

}  // namespace

void QFPopupDictionary::Load_Popup() {
  RegisterGameEvent(GameEventType::EnterInit);
  speakerLb->SetText(SpeakerCode());
  voiceBtn->SetActive(PuzzleLanguage() != E_PuzzleLanguage::Korean);
  // Set before any page exists, because the title, the arrows and the counter are filled from this
  // callback.
  centerOnChild->onCenter = [this](Node& page) { ChangeCenterChildren(page); };
  SetPanel(kCardQueue, *mainPanel);
  SetPanel(kScrollerQueue, *m_scrollView->panel);
}

void QFPopupDictionary::HandleGameEvent(GameEvent& ge) {
  LogicManager::TouchGameControl(false);
  // One event is enough; a second one would replace the requests while their look-ups are still
  // running.
  UnregisterGameEvent(GameEventType::EnterInit);
  clickedTwo = ge.ReadBool();
  if (Game().isTutorialPlaying) Game().AddBackButtonEvent(ACTION(*this, OnClickClose));

  if (const auto* calls = ge.ReadClass<std::vector<DictionaryCall>>()) requests = *calls;
  // Without calls there would be no page, and SetDictionaryItems would index an empty list.
  if (requests.empty()) return;
  m_scrollView->SetEnabled(requests.size() > 1);
  StartRoutine(SetDictionaryItems(0));
}

Routine QFPopupDictionary::SetDictionaryItems(int pageToShow) {
  for (QFDictionarySlotPref* page : std::exchange(dicSlotList, {})) UnloadObject(*page);
  // Null marks a look-up in progress: TurnPage then turns nothing and OnClickTranslate returns, so
  // no second batch can add to the same answers.
  curCenterObj = nullptr;
  answers.clear();

  ConnectObj->SetActive(true);
  for (const DictionaryCall& call : requests) StartRoutine(FindinWordnik(call));
  // Counts replies, not successes, so it relies on FindinWordnik adding exactly one answer per
  // call, even after a failure.
  co_await Until([this] { return answers.size() == requests.size(); });
  ConnectObj->SetActive(false);

  for (const WordList& answer : answers) AddPage(answer);
  grid->Reposition();
  // Set before CenterOn, so that ChangeCenterChildren sees no change of page and plays no click.
  // The index stays valid after a translation, since the same requests give the same number of
  // pages.
  curCenterObj = dicSlotList[pageToShow];
  m_scrollView->MoveTo(m_scrollView->PositionShowing(*curCenterObj));
  centerOnChild->CenterOn(*curCenterObj);
}

Routine QFPopupDictionary::FindinWordnik(DictionaryCall call) {
  const auto reply = RequestDefinitions(call, language->Region(), kPopupTimeoutSeconds);
  co_await Finished(reply);
  WordList answer = reply->Ok() ? DecodeDefinitions(reply->body, call.word) : WordList{};
  // An answer must hold at least one word, because AddPage reads the first. In English the asked
  // word also becomes the head word and stands above the message; otherwise the head word stays
  // empty and the body is the message alone.
  if (answer.wordList.empty()) {
    Word& undefined = answer.wordList.emplace_back(UndefinedWord(call.word));
    if (InterfaceLanguage() == E_Language::EN) undefined.word = call.word;
  }
  answers.push_back(std::move(answer));
}

// The first head word that is not empty opens the body, and the entries follow. Each text already
// ends in a line break and gets another, so a blank line parts the entries; Init trims the last
// ones.
void QFPopupDictionary::AddPage(const WordList& answer) {
  std::string headWord, body;
  for (const Word& word : answer.wordList) {
    if (headWord.empty() && !word.word.empty()) {
      headWord = word.word;
      body += headWord + '\n';
    }
    body += word.text + '\n';
  }
  const bool titledByHead = InterfaceLanguage() == E_Language::EN && !headWord.empty();

  auto& page = *LoadItem<QFDictionarySlotPref>(E_PrefabName::DictionarySlotPref, *grid);
  page.Idx = static_cast<int>(dicSlotList.size());
  // Two digits, as in 00 and 01, keep the names in page order when they are sorted as text.
  page.GetNode().name += fmt::format("{:02}", page.Idx);
  page.TitleText = ToUpper(titledByHead ? headWord : answer.wordList.front().originWord);
  page.Init(headWord, body, m_scrollView->panel->depth + kPageRise);
  dicSlotList.push_back(page);
}

void QFPopupDictionary::ChangeCenterChildren(Node& page) {
  if (auto* centred = page.Get<QFDictionarySlotPref>(); centred != curCenterObj) {
    if (curCenterObj) curCenterObj->SetResolution();
    for (QFDictionarySlotPref* each : dicSlotList) each->DictScrollViewReposition();
    PlayClick();
    curCenterObj = centred;
  }
  ShowTitle();
  // With three pages, Idx 0 gives "1/3" and only the forward arrow, and Idx 2 gives "3/3" and only
  // the back arrow.
  const int number = curCenterObj->Idx + 1;
  backBtn->SetActive(number > 1);
  forwardBtn->SetActive(number < std::ssize(dicSlotList));
  pageLb->SetEnabled(dicSlotList.size() > 1);
  pageLb->SetText(fmt::format("{}/{}", number, dicSlotList.size()));
}

void QFPopupDictionary::ShowTitle() {
  // Filled even when the pair of titles is shown instead, because OnClickPlayVoice reads its text
  // from here.
  mainTitle->SetText(curCenterObj->TitleText);
  mainTitle->GetNode().Parent()->SetActive(!clickedTwo);
  titleWords->SetActive(clickedTwo);
  for (size_t i = 0; i < std::min(titleWordsArr.size(), requests.size()); ++i)
    titleWordsArr[i]->SetText(ToUpper(requests[i].word));
}

// A step past either end, or while no page is centred, is ignored. The title buttons need this, as
// they stay visible on the first and last page.
void QFPopupDictionary::TurnPage(int step, bool isTitleBtn) {
  if (isTitleBtn) PlayClick();
  const int index = curCenterObj ? curCenterObj->Idx + step : -1;
  if (index >= 0 && index < std::ssize(dicSlotList)) centerOnChild->CenterOn(*dicSlotList[index]);
}

void QFPopupDictionary::OnClickPlayVoice() {
  if (!mainTitle->Text().empty())
    KXTextToSpeech::Instance().SynthesizeSingleDialog(mainTitle->Text(), Player().isDevozStage);
}

void QFPopupDictionary::OnClickTranslate() {
  if (!curCenterObj || !DefinitionLanguage::CanTranslate()) return;
  PlayClick();
  language->Toggle();
  StartRoutine(SetDictionaryItems(curCenterObj->Idx));
}

void QFPopupDictionary::OnClickButton_Close(bool enableAnimation) {
  if (IsClosing()) return;
  QFCommonUIPopup::OnClickButton_Close(enableAnimation);
  LogicManager::TouchGameControl(canControlLogicManager);
}

void QFPopupDictionary::Destroy_Popup() {
  Game().RemoveBackButtonEvent(ACTION(*this, OnClickClose));
  // Runs before ResignInstance, so the callback can still reach this popup as the instance.
  Call(callbackAction);
  ResignInstance();
}

}  // namespace palvoro
