/*
 * Finds interface texts by caption id and picks the column for a language. Read fills the rows and
 * a dictionary over them, and Find answers from that dictionary for both caption tables. The main
 * table's GetCaption asks the Korean replacement table first when puzzle and interface are both
 * Korean, then falls back to its own rows. Both GetCaption methods return copies, so callers hold
 * nothing that belongs to a table.
 */
#include "core/tables/caption_table.h"

#include "core/tables/loaded_table.h"
#include "platform/log.h"
#include "player/shared_data_manager.h"

namespace palvoro {
namespace {

// English has no case of its own: it comes from the default, as does a language that is added to
// the enum without a case here.
const std::string& TextIn(const CaptionRow& row, E_Language language) {
  switch (language) {
    case E_Language::KR: return row.caption_kr;
    case E_Language::CH_SIMPLELIFIED: return row.caption_ch_simplified;
    case E_Language::CH_TRADITIONAL: return row.caption_ch_traditional;
    case E_Language::JAPANESE: return row.caption_japanese;
    case E_Language::INDONESIAN: return row.caption_indonesian;
    case E_Language::VIETNAMESE: return row.caption_vietnamese;
    case E_Language::THAI: return row.caption_thai;
    case E_Language::PORTUGUESE: return row.caption_portuguese;
    case E_Language::FRENCH: return row.caption_french;
    case E_Language::SPANISH: return row.caption_spanish;
    case E_Language::RUSSIAN: return row.caption_russian;
    case E_Language::GERMAN: return row.caption_german;
    case E_Language::ITALIAN: return row.caption_Italian;
    default: return row.caption_en;
  }
}

// The tables write "0" where they mean nothing.
bool IsBlank(std::string_view text) { return text.empty() || text == "0"; }

}  // namespace

void CaptionList::Read(const TableFolder& files) {
  rows = files.ReadSheet("caption_list", &CaptionRow::caption_id);
  // The dictionary points at rows that the sheet holds, so it is built after the sheet and must be
  // rebuilt whenever the sheet is read again.
  captionDictionary = rows.KeyedBy(&CaptionRow::caption_id);
}

const std::string* CaptionList::Find(std::string_view id, E_Language language) const {
  const CaptionRow* row = captionDictionary.ValueOr(id);
  if (!row) return nullptr;
  const std::string& text = TextIn(*row, language == E_Language::None ? InterfaceLanguage() : language);
  // Only an empty cell falls back to English; a "0" is returned as it stands. If the English cell
  // is empty too, the result is a pointer to an empty string, so null still means an unknown id.
  return text.empty() ? &row->caption_en : &text;
}

std::vector<std::string> CaptionList::IdsStartingWith(std::string_view prefix) const {
  std::vector<std::string> ids;
  // Walking the rows instead of the dictionary keeps the table's order. An empty prefix matches
  // every id.
  for (const CaptionRow* row : rows.All())
    if (row->caption_id.starts_with(prefix)) ids.push_back(row->caption_id);
  return ids;
}

std::string DT_KX_CaptionKR::GetCaption(std::string_view id, E_Language language) {
  const std::string* text = Loaded<DT_KX_CaptionKR>().Find(id, language);
  return text ? *text : "";
}

std::string DT_KX_Caption::GetCaption(std::string_view id, E_Language language, bool isUseKoreanCaption) {
  if (isUseKoreanCaption && PuzzleLanguage() == E_PuzzleLanguage::Korean &&
      InterfaceLanguage() == E_Language::KR) {
    std::string replacement = DT_KX_CaptionKR::GetCaption(id, language);
    // An id without a replacement comes back as "" and an unused cell as "0"; either way the main
    // table decides.
    if (!IsBlank(replacement)) return replacement;
  }
  if (const std::string* text = Loaded<DT_KX_Caption>().Find(id, language)) return *text;
  // A blank id, "" or "0", stands for no caption at all, so it gives an empty text without a
  // report.
  if (!IsBlank(id)) ReportMissing("caption", id);
  return "";
}

std::string Caption(std::string_view id) { return DT_KX_Caption::GetCaption(id); }

}  // namespace palvoro
