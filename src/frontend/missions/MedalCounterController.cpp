/*
 * Start fills one medal's counter from MissionManager, with amount and total in two labels that
 * read together, such as "3" and "/12". Without a medal or a manager it leaves the widgets as they
 * are.
 */
#include "frontend/missions/MedalCounterController.h"

#include "core/content/ContentManager.h"
#include "outcomes/missions/MissionManager.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

#include <string>

namespace quelvar {

void MedalCounterController::Start() {
    auto* missions = MissionManager::Instance();
    if (!_medal || !missions) return;
    if (_medalImage) _medalImage->Sprite = ContentManager::GetSprite(_medal->MenuIconNormal());
    if (_currentAmount) _currentAmount->Text = std::to_string(missions->GetNumberOfMedal(*_medal));
    if (_maxAmount) _maxAmount->Text = "/" + std::to_string(missions->GetTotalMedalCount(*_medal));
}

} // namespace quelvar
