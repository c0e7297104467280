// The steps that bring a container from data version 9 to 10, which introduced stars and per-language skins.
#pragma once

#include "player/records/user_data.h"

namespace palvoro {

// Copies the skins that are owned in every language into each record.
void SharedSkinToLocalData(TotalUserData& container);
// Awards stars for the points of every stage played. French came later and has none to catch up on.
void SetStageStar(TotalUserData& container);
// Grants the skins that those stars have earned.
void GetSkinAdated(TotalUserData& container);

// The stars, 0 to 3, that a record's points on a stage are worth.
int GetStageStar(const UserData& record, int stage, E_PuzzleLanguage language);
int StarsForPoints(int points, int need);

}  // namespace palvoro
