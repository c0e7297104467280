// Every text of the interface, by caption id, in fourteen languages.
#pragma once

#include <string_view>

#include "core/data/record.h"
#include "core/game/language.h"
#include "core/tables/sheet.h"
#include "engine/base/strings.h"

namespace palvoro {

// The caption in the interface language. One that does not exist is reported and reads as empty.
std::string Caption(std::string_view id);

// The same, with "{0}", "{1}", ... filled in.
template <class... Values>
std::string Caption(std::string_view id, const Values&... values) {
  return Format(Caption(id), values...);
}

namespace DataTable::Caption::CaptionDataTable {
struct CaptionDataTableData {
  RECORD;
  std::string FIELD(caption_id);
  std::string FIELD(caption_en);
  std::string FIELD(caption_kr);
  std::string FIELD(caption_ch_simplified);
  std::string FIELD(caption_ch_traditional);
  std::string FIELD(caption_japanese);
  std::string FIELD(caption_indonesian);
  std::string FIELD(caption_vietnamese);
  std::string FIELD(caption_thai);
  std::string FIELD(caption_portuguese);
  std::string FIELD(caption_french);
  std::string FIELD(caption_spanish);
  std::string FIELD(caption_russian);
  std::string FIELD(caption_german);
  std::string FIELD(caption_Italian);
};
}  // namespace DataTable::Caption::CaptionDataTable
using CaptionRow = DataTable::Caption::CaptionDataTable::CaptionDataTableData;

// What the two caption tables share.
class CaptionList {
 public:
  void Read(const TableFolder& files);
  // The text in that language (None: the interface's), or else in English. Null for an unknown id.
  const std::string* Find(std::string_view id, E_Language language) const;
  // Every caption id whose name begins so, in the order of the table.
  std::vector<std::string> IdsStartingWith(std::string_view prefix) const;

 private:
  Sheet<CaptionRow> rows;
  CustomDic<std::string, const CaptionRow*> captionDictionary;
};

class DT_KX_Caption : public CaptionList {
 public:
  static std::string GetCaption(std::string_view id, E_Language language = E_Language::None,
                                bool isUseKoreanCaption = true);
};

// Wording that replaces a caption while the Korean puzzle is played with the Korean interface.
class DT_KX_CaptionKR : public CaptionList {
 public:
  static std::string GetCaption(std::string_view id, E_Language language);
};

}  // namespace palvoro
