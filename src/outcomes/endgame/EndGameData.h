#pragma once

#include "core/base/TZAsset.h"
#include "core/save/ISaveable.h"
#include "platform/json/JsonRecord.h"
#include "survival/daycycle/EndGameFlag.h"

#include <cstdint>
#include <string>
#include <vector>

namespace quelvar {

class EndGameCanvas;
class SaveEvent;

// Where the additional summary slide stands among the ending's slides.
enum class EAdditionalSummaryOrder : int32_t {
    AfterMainQuest = 1,
    AfterCharacterSlides = 2,
    AfterCaptainSlide = 3,
};

// What the end of the run is and which ending graphs the end-of-game scene shows.
struct EndGameRuntimeData {
    bool ShouldEndGame = false;
    bool IsGameWon = false;
    EndGameCanvas* MainQuestSummary = nullptr;
    EndGameCanvas* CaptainsFate = nullptr;
    EndGameCanvas* SessionSummary = nullptr;
    EndGameCanvas* AdditionalEndingSummary = nullptr;
    EAdditionalSummaryOrder AdditionalEndingSummaryOrder = EAdditionalSummaryOrder::AfterMainQuest;

    // Clears the end state and the graphs; the additional summary's order stays.
    void Reset();
};

struct EndGameDataWrapper {
    bool ShouldGameEnd = false;
    bool IsGameWon = false;
    std::string MainQuestSummary;
    std::string CaptainsFate;
    std::string SessionSummary;
    std::string AdditionalSummary;
    int32_t AdditionalSummaryOrder = static_cast<int32_t>(EAdditionalSummaryOrder::AfterMainQuest);

    QUELVAR_JSON_RECORD(EndGameDataWrapper, ShouldGameEnd, IsGameWon, MainQuestSummary, CaptainsFate,
                        SessionSummary, AdditionalSummary, AdditionalSummaryOrder)
};

// The run's end-game record. The end-of-game check and the end-game node mark
// it; the calendar, the autosave, the journal and the end-of-game scene read it.
class EndGameData : public TZAsset, public ISaveable, public IEndGameFlag {
public:
    void Load(platform::AssetReader& reader) override;
    void OnEnable() override;
    void OnDisable() override { Unregister(); }

    EndGameRuntimeData& RuntimeData() { return _runtimeData; }
    const EndGameRuntimeData& RuntimeData() const { return _runtimeData; }
    bool ShouldEndGame() const override { return _runtimeData.ShouldEndGame; }
    bool IsGameWon() const { return _runtimeData.IsGameWon; }
    const std::vector<EndGameCanvas*>& AllEndGameCanvases() const { return _allEndGameCanvases; }
    void Reset() { _runtimeData.Reset(); }

    std::string Serialize() const override;
    // Graphs resolve among the authored ending graphs; an unknown id reads as none.
    void Deserialize(const std::string& jsonData) override;
    void Register() override;
    void Unregister() override;
    std::string ID() const override { return Guid(); }
    void ResetData() override { Reset(); }

private:
    EndGameCanvas* FindCanvas(const std::string& guid) const;

    EndGameRuntimeData _runtimeData;
    SaveEvent* _saveEvent = nullptr;
    std::vector<EndGameCanvas*> _allEndGameCanvases;
};

} // namespace quelvar
