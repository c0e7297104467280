/*
 * Finds tuning numbers by name: an enum key becomes its text and is matched against the field
 * names of the loaded values, so key and field must be spelled alike. Advertisement rows are
 * searched by their type text instead.
 */
#include "core/tables/tuning_tables.h"

#include "core/tables/loaded_table.h"
#include "engine/base/strings.h"

namespace palvoro {

void DT_KX_Constraints::Read(const TableFolder& files) { values = files.ReadValues<Values>(); }

int DT_KX_Constraints::NumberNamed(std::string_view name) const {
  int number = 0;
  ForEachField(values, [&]<class Field>(std::string_view fieldName, const Field& field) {
    // The lambda is also instantiated for the text field, whose value could not be assigned to the
    // int.
    if constexpr (std::is_same_v<Field, int>)
      if (fieldName == name) number = field;
  });
  return number;
}

int DT_KX_Constraints::GetConstraints(Constraints key) {
  return Loaded<DT_KX_Constraints>().NumberNamed(EnumName(key));
}

int DT_KX_Constraints::GetAdsTableData(E_Constraint key) {
  return Loaded<DT_KX_Constraints>().NumberNamed(EnumName(key));
}

std::vector<std::string> DT_KX_Constraints::rateNotiTiming() {
  return Split(Loaded<DT_KX_Constraints>().values.rate_noti_timing, ',');
}

void DT_KX_Ads::Read(const TableFolder& files) { ads = files.ReadSheet("ads", &AdsRow::ads_type); }

const AdsRow* DT_KX_Ads::GetAdsTableData(std::string_view key) {
  return FirstWhere(Loaded<DT_KX_Ads>().ads.All(), &AdsRow::ads_type, key);
}

}  // namespace palvoro
