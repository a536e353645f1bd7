/*
 * Builds the keepsake pictures from the scene file and leaves them hidden until the room decides
 * which to show. Each record becomes an image on a layer just above the scene's and an action in
 * RoomPersonalisation that makes the image visible. BuildCaptainsRoom only prepares these;
 * PersonalizeOnStart later asks the room to personalise itself, by which time the list of actions
 * is complete.
 */
#include "frontend/menu/CaptainsRoom.h"

#include "core/flow/SceneSettings.h"
#include "core/flow/ScreenWidgets.h"
#include "frontend/adaptation/SetAlphaHitMinimumThreshold.h"
#include "frontend/menu/RoomPersonalisation.h"
#include "graph/variables/GlobalVariables.h"
#include "platform/log/Log.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/UiLayer.h"
#include "survival/crew/AuthoredSprite.h"
#include "survival/crew/Character.h"
#include "survival/crew/CharacterSet.h"

#include <nlohmann/json.hpp>

#include <array>
#include <string>
#include <vector>

namespace quelvar {

using namespace platform;

namespace {

constexpr const char* SCENE_FILE = "Survival";

// One captain's keepsake as the scene file authors it.
struct Keepsake {
    // The name under which the asset database is asked for the character; it also ends the
    // picture's object name.
    std::string character;
    std::string picture;
    // In the order x, y, width, height: {100, 40, 200, 300} is a picture at (100, 40), 200 wide
    // and 300 high.
    std::array<float, 4> area{0, 0, 0, 0};
};

// Lets the JSON library turn a record into a Keepsake. All three keys are required, as at() throws
// on a missing one, and so does an area of fewer than four numbers.
template <typename Json> void from_json(const Json& record, Keepsake& keepsake) {
    record.at("character").get_to(keepsake.character);
    record.at("picture").get_to(keepsake.picture);
    record.at("area").get_to(keepsake.area);
}

// The room is dressed on the scene's first frame, once the run's captain is known.
class PersonalizeOnStart : public Component {
protected:
    void Start() override {
        if (auto* room = Object().GetComponent<RoomPersonalisation>()) room->PersonalizeStation();
    }
};

} // namespace

void BuildCaptainsRoom(Scene& scene, const AssetDatabase& assets) {
    const SceneSettings file(SCENE_FILE, "RoomPersonalisation");
    std::vector<Keepsake> keepsakes;
    file.Read("actions", keepsakes);

    auto& object = scene.CreateObject("CaptainsRoom");
    auto& layer = object.AddComponent<UiLayer>("CaptainsRoom", ScreenLayers::SCENE + 1).Root();
    auto& room = object.AddComponent<RoomPersonalisation>();
    room.characterSet = file.Asset<CharacterSet>(assets, "characterSet");
    room.previousCaptain = file.Asset<GlobalIntVariable>(assets, "previousCaptain");
    for (const auto& keepsake : keepsakes) {
        const auto* character = assets.Find<Character>(keepsake.character);
        if (!character) {
            // One unknown name costs only its own keepsake; the loop goes on with the rest.
            Log::Error("{0}: RoomPersonalisation: there is no character '{1}'", SCENE_FILE,
                       keepsake.character);
            continue;
        }
        const auto& [x, y, width, height] = keepsake.area;
        auto& picture = layer.AddChild<Image>("Keepsake_" + keepsake.character, Rect{x, y, width, height});
        picture.Sprite = AuthoredSprite(keepsake.picture).Get();
        picture.Color = {255, 255, 255, 255};
        // Stays hidden unless the action below is invoked.
        picture.Visible = false;
        // The portrait stands over the station's props: taps beside its figure reach them.
        object.CreateChild(picture.Name).AddComponent<SetAlphaHitMinimumThreshold>(Weak<Image>(&picture));
        RoomPersonalisation::CharacterActionsMenu action{character, {}};
        // The listener holds a weak handle, since it is stored in the room and must not touch a
        // picture that has been destroyed.
        action.action.AddListener([shown = Weak<Image>(&picture)] {
            if (shown) shown->Visible = true;
        });
        room.actions.push_back(std::move(action));
    }
    object.AddComponent<PersonalizeOnStart>();
}

} // namespace quelvar
