/*
 * Builds the node trees of the dictionary popup, the dictionary panel and a single page, and hands
 * their parts to the components that run them. The helpers in the unnamed namespace make what both
 * windows share: page, waiting mark, arrows and language button. The builders make no run-time
 * decisions; they wire buttons to the component's methods and hide the parts that the component
 * switches on later.
 */
#include "kit/kit.h"
#include "play/dictionary/definition_language.h"
#include "play/dictionary/dictionary_slot_pref.h"
#include "play/dictionary/popup_dictionary.h"
#include "play/dictionary/popup_dictionary_ad.h"
#include "puzzle/answers/answer_table_viewer.h"

namespace palvoro {
namespace {

// Serves as page size, as the popup's view and as its grid cell. The three must agree for one page
// to fill the view.
constexpr Vec2 kPopupPage{560, 400};
constexpr Vec2 kPanelPage{600, 270};
// Added to a page's size for the plate behind it: 560 x 400 gets a plate of 560 x 416, and 600 x
// 270 one of 600 x 286.
constexpr Vec2 kPageRim{0, 16};
constexpr Vec2 kSideButton{150, 84};
constexpr float kPageSnapStrength = 20;

// The text is narrower than the page by a margin on both sides. A width of 560 gives a text 504
// wide that starts at x = -252, and 600 gives 544 from -272.
QFDictionarySlotPref& BuildPage(Node& node, Vec2 size) {
  constexpr float kMargin = 28;
  auto& page = node.Add<QFDictionarySlotPref>();
  const auto list = kit::ScrollList(node, {}, size);
  page.scrollView = list.view;
  list.view.padding = 12;
  page.mainTextLb = kit::Hidden(kit::FreeText(node, {}, kit::kHeading));

  Label& text = kit::Text(list.content, {kMargin - size.x / 2, 0}, {size.x - 2 * kMargin, 0},
                          kit::kBody.Sized(28).Left());
  // The height starts at 0 and follows the text. With the pivot at the top left, a longer text
  // grows downwards and its first line stays in place.
  text.overflow = Overflow::ResizeHeight;
  text.pivot = Pivot::TopLeft;
  text.lineSpacing = 4;
  // Parts of speech stand in square brackets and the texts come from a reply, so both labels show
  // their characters as they are instead of reading them as markup.
  text.markup = page.mainTextLb->markup = false;
  page.subTextLb = text;
  return page;
}

// Returned hidden; the window switches it on while its look-ups run.
Node& BuildWaitingMark(Node& parent) {
  auto& hourglass = kit::Image(parent, "icon_hourglass", {}, {88, 88});
  kit::Spin(hourglass, 2);
  return kit::Hidden(hourglass);
}

// The window supplies onTranslate, because after a change of language each window fetches and
// shows its words in its own way. Both buttonAt and notesY are positions on the card.
DefinitionLanguage& BuildLanguage(Node& card, Vec2 buttonAt, float notesY, Action onTranslate) {
  auto& language = card.Add<DefinitionLanguage>();
  const auto button =
      kit::PushButton(card, kit::kCream, buttonAt, kSideButton, std::move(onTranslate), {}, "icon_globe");
  language.translateBtn = button.node;
  language.translateBtnBGSprite = button.plate;
  language.translateBtnLabel = button.label;

  Node& notes = card.AddChild("Notes", {0, notesY});
  notes.Add<GridLayout>(Vec2(0, 28), 1, Pivot::Centre);
  const auto note = [&](const char* captionId) -> Node& {
    return kit::Text(notes, {}, {570, 36}, kit::kSmall.Sized(22).In(kit::kSoftInk), captionId);
  };
  language.preparingTextObject = note("dictionary_preparing");
  language.jpInfoLabel = note("dictionary_japanese");
  return language;
}

// The sign of x also picks the glyph: -84 gives the back arrow, 84 the next arrow.
Node& BuildArrow(Node& row, float x, Action action) {
  const char* glyph = x < 0 ? "glyph_back" : "glyph_next";
  return kit::RoundButton(row, kit::kBlue, {x, 0}, glyph, std::move(action), {}, 80).node;
}

// Builds two titles for the same place: a single one, and a hidden pair of buttons for two words.
// ShowTitle picks between them. The buttons are 240 wide at -124 and 124, which leaves a gap of 8.
// They pass true so that TurnPage plays the click itself.
void BuildTitles(QFPopupDictionary& popup, const kit::PopupCard& card) {
  popup.mainTitle = card.Title({}, kit::kBlue);
  Node& pair = kit::Hidden(card.body.AddChild("TitleWords", {-20, card.Top() - 8}));
  popup.titleWords = pair;
  popup.titleWordsArr = {
      kit::PushButton(pair, kit::kBlue, {-124, 0}, {240, 100}, ACTION(popup, OnClickBack, true)).label,
      kit::PushButton(pair, kit::kBlue, {124, 0}, {240, 100}, ACTION(popup, OnClickForward, true)).label};
  for (Label* title : {popup.mainTitle, popup.titleWordsArr[0], popup.titleWordsArr[1]})
    title->markup = false;
}

}  // namespace

void BuildDictionarySlot(Node& root) { BuildPage(root, kPopupPage); }

void BuildDictionaryPopup(Node& root) {
  auto& popup = root.Add<QFPopupDictionary>();
  const kit::PopupCard card(popup, {640, 690});
  BuildTitles(popup, card);
  card.CloseButton(ACTION(popup, OnClickClose));

  Node& well = kit::Plate(card, {0, 62}, kPopupPage + kPageRim);
  popup.ConnectObj = BuildWaitingMark(well);
  const auto pages = kit::ScrollList(well, {}, kPopupPage, ScrollView::Movement::Horizontal);
  popup.m_scrollView = pages.view;
  popup.grid = pages.content.Add<GridLayout>(kPopupPage);
  popup.centerOnChild = pages.content.Add<CenterOnChild>();
  popup.centerOnChild->springStrength = kPageSnapStrength;

  Node& row = card.body.AddChild("Controls", {0, -258});
  // Both arrows stay hidden until ChangeCenterChildren knows which page is centred and how many
  // there are.
  popup.backBtn = kit::Hidden(BuildArrow(row, -84, ACTION(popup, OnClickBack, false)));
  popup.forwardBtn = kit::Hidden(BuildArrow(row, 84, ACTION(popup, OnClickForward, false)));
  popup.pageLb = kit::Text(row, {0, 4}, {84, 44}, kit::kBody);
  const auto voice = kit::PushButton(row, kit::kSun, {-208, 0}, kSideButton, ACTION(popup, OnClickPlayVoice),
                                     {}, "icon_sound");
  popup.voiceBtn = voice.node;
  popup.speakerLb = voice.label;
  popup.language = BuildLanguage(card, {208, -258}, -180, ACTION(popup, OnClickTranslate));
}

void BuildDictionaryPanel(Node& root) {
  auto& panel = root.Add<QFPopupDictionaryAd>();
  const kit::PopupCard card(panel, {680, 890});
  card.Title("common_dictionary", kit::kBlue);
  card.CloseButton(ACTION(panel, OnClickClose));
  panel.titleLabel = kit::Text(card, {0, 352}, {580, 50}, kit::kHeading);

  Node& rows = kit::Plate(card, {0, 222}, {kPanelPage.x, 192}, kit::kGrey.top);
  panel.answerTableViewer = BuildAnswerTableViewer(rows, {});
  // Leaves a rim inside the 600 x 192 plate: 568 x 168 keeps 16 free at the left and right, and 12
  // above and below.
  panel.answerRoom = {kPanelPage.x - 32, 168};

  Node& well = kit::Plate(card, {0, -32}, kPanelPage + kPageRim);
  // The panel has this one page and refills it for each answer, whereas the popup loads a page per
  // answer.
  panel.dictionarySlotPref = BuildPage(well.AddChild("Page"), kPanelPage);
  panel.loading = BuildWaitingMark(well);
  // As large as the well's plate, so the notice covers the whole page while it is shown.
  Node& offline = kit::Hidden(kit::Plate(kit::Layer(well, "Offline"), {}, kPanelPage + kPageRim));
  kit::Image(offline, "icon_warning", {0, 50}, {88, 88});
  kit::Text(offline, {0, -50}, {520, 90}, kit::kBody, "caption112");
  panel.unstableNetwork = offline;

  Node& row = card.body.AddChild("Controls", {0, -300});
  // The arrows and the counter hang from one node, so UpdateUI can switch them together. They
  // share the row with the advertisement button, which is shown only when they are not.
  Node& arrows = row.AddChild("Arrows");
  panel.arrowBtns = arrows;
  BuildArrow(arrows, -96, ACTION(panel, OnClickLeft));
  BuildArrow(arrows, 96, ACTION(panel, OnClickRight));
  panel.wordCountLabel = kit::Text(arrows, {0, 4}, {104, 44}, kit::kBody);
  panel.adBtn = kit::PushButton(row, kit::kGo, {0, -14}, {310, 108}, ACTION(panel, OnClickAD),
                                "common_watch_ad", "icon_video")
                    .node;
  panel.language = BuildLanguage(card, {234, -300}, -212, ACTION(panel, OnClickTranslate));

  panel.subLabel = kit::Text(card, {0, -378}, {580, 40}, kit::kSmall.In(kit::kSoftInk));
  panel.timeLabel = kit::Text(card, {18, -378}, {110, 44}, kit::kBody);
  // A child of the time label, so it disappears with it when no time is running.
  kit::Image(*panel.timeLabel, "icon_stopwatch", {-72, 2}, {40, 40});
}

}  // namespace palvoro
