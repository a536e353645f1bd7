#pragma once

#include "graph/events/EventNodeKinds.h"
#include "platform/l10n/LocalizedString.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace quelvar {

class Character;
class VisualId;
class VisualsData;

// The nodes that choose what the station's props show. They change the props' data; the
// scene follows at its next refresh, except for Hide All, which hides at once.

class ShowVisualNode final : public FlowNode {
public:
    static constexpr std::string_view ID = "EE_showVisualNode";
    static constexpr int32_t VISUALS_DATA_INPUT_INDEX = 1;
    static constexpr int32_t VISUAL_ID_INPUT_INDEX = 2;
    static constexpr int32_t SOUND_EVENT_INPUT_INDEX = 3;
    static constexpr int32_t TERM_INPUT_INDEX = 4;

    std::string_view GetID() const override { return ID; }
    void Execute(NodeCanvas& canvas) override;
    void LoadFields(platform::AssetReader& reader) override;
    const NodeLayout* Layout() const override;
    void CopyAuthoredFields(const Node& from) override;

private:
    VisualsData* _visualsData = nullptr;
    VisualId* _visualId = nullptr;
    std::string _soundEvent;
    platform::LocalizedString _term;
};

class HideVisualNode final : public FlowNode {
public:
    static constexpr std::string_view ID = "EE_hideVisualNode";
    static constexpr int32_t VISUALS_INPUT_INDEX = 1;

    std::string_view GetID() const override { return ID; }
    void Execute(NodeCanvas& canvas) override;
    void LoadFields(platform::AssetReader& reader) override;
    const NodeLayout* Layout() const override;
    void CopyAuthoredFields(const Node& from) override;

private:
    VisualsData* _visuals = nullptr;
};

class HideAllVisualsNode final : public FlowNode {
public:
    static constexpr std::string_view ID = "EE_hideAllVisualsNode";

    std::string_view GetID() const override { return ID; }
    void Execute(NodeCanvas& canvas) override;
    const NodeLayout* Layout() const override;
};

// Shows each living crew member's prop; entries of members who are dead, missing or not
// aboard are left as they are.
class ShowAllLiveCharacterVisualsNode final : public FlowNode {
public:
    static constexpr std::string_view ID = "EE_showAllLiveCharacterVisualsNode";

    struct CharacterVisuals {
        quelvar::Character* Character = nullptr;
        quelvar::VisualsData* VisualsData = nullptr;
        VisualId* VisualsId = nullptr;
    };

    std::string_view GetID() const override { return ID; }
    void Execute(NodeCanvas& canvas) override;
    void LoadFields(platform::AssetReader& reader) override;
    const NodeLayout* Layout() const override;
    void CopyAuthoredFields(const Node& from) override;

private:
    std::vector<CharacterVisuals> _characterVisuals;
};

// Asks the prop's data, not the scene: a blocked or just hidden variant still counts as shown.
class IsVisualShownNode final : public EventNode {
public:
    static constexpr std::string_view ID = "EE_isVisualShownNode";
    static constexpr int32_t VISUALS_DATA_INPUT_INDEX = 0;
    static constexpr int32_t VISUAL_ID_INPUT_INDEX = 1;
    static constexpr int32_t IS_SHOWN_OUTPUT_INDEX = 0;

    std::string_view GetID() const override { return ID; }
    NodeValue GetValue(int32_t outputIndex, NodeCanvas& canvas) override;
    void LoadFields(platform::AssetReader& reader) override;
    const NodeLayout* Layout() const override;
    void CopyAuthoredFields(const Node& from) override;

private:
    VisualsData* _visualsData = nullptr;
    VisualId* _visualId = nullptr;
};

} // namespace quelvar
