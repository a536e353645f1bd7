/*
 * Shows one crew member by switching sprite objects on and off. Each initializer hands its part to
 * the nearest body as it awakes, and the body files it as a base pose or under its kind. A refresh
 * hides what is shown, picks the base pose from the member's statuses, then shows matching parts
 * among that pose's children, so the pose has to be chosen first. The blink routine and the
 * refresh share _activeParts and _areEyelidsVisible, so a refresh during a blink keeps the eyelids
 * shown.
 */
#include "station/shipview/CharacterBody.h"

#include "platform/log/Log.h"
#include "platform/loop/Awaitables.h"
#include "platform/random/Random.h"
#include "platform/scene/SceneObject.h"
#include "platform/sprites/SpriteRenderer.h"
#include "station/shipview/BodyPartType.h"
#include "survival/crew/Character.h"

#include <algorithm>

namespace quelvar {

using namespace platform;

namespace {

void SetHandleActive(const CharacterBodyPart& part, bool active) {
    if (auto* handle = part.Handle()) handle->SetActive(active);
}

} // namespace

void CharacterBody::AddBodyPart(CharacterBodyPart part) {
    // Each part has its own allocation, so the raw pointers in the pose, kind and active lists
    // stay valid while _bodyPartList grows.
    auto& added = *_bodyPartList.emplace_back(std::make_unique<CharacterBodyPart>(std::move(part)));
    PutOnLayer(added);
    // The base kind is matched by id, the other kinds are keyed by pointer. A part without a kind
    // lands under the null key.
    if (added.GetBodyPartType() && added.GetBodyPartType()->Equals(_settings.BaseBodyPartType))
        _baseBodyParts.push_back(&added);
    else
        _bodyParts[added.GetBodyPartType()].push_back(&added);
}

void CharacterBody::PutOnLayer(const CharacterBodyPart& part) const {
    if (!_layer) return;
    if (auto* handle = part.Handle())
        if (auto* sprite = handle->GetComponent<SpriteRenderer>()) sprite->SortingLayer = *_layer;
}

void CharacterBody::SetBodySortingLayer(int layer) {
    _layer = layer;
    for (const auto& part : _bodyPartList)
        PutOnLayer(*part);
}

void CharacterBody::Start() {
    if (Refresh) {
        Refresh = false;
        UpdateDisplayedBody();
    }
    StartRoutine(Blink());
}

void CharacterBody::Update() {
    if (!Refresh) return;
    Refresh = false;
    UpdateDisplayedBody();
}

void CharacterBody::HideAll() {
    _isBodyVisible = false;
    if (_activeBaseBodyPart) SetHandleActive(*_activeBaseBodyPart, false);
    _activeBaseBodyPart = nullptr;
    for (const auto* part : _activeParts)
        SetHandleActive(*part, false);
    _activeParts.clear();
}

void CharacterBody::UpdateDisplayedBody() {
    HideAll();
    // Returning here leaves _isBodyVisible false, which also keeps the blink routine from showing
    // eyelids on a hidden body.
    if (!_character || !_character->RuntimeData().IsDrawnOnShip()) return;
    _isBodyVisible = true;
    ChooseBasePose();
    for (const auto* type : _settings.SupportedBodyPartTypes)
        ShowPartsOfType(type);
    if (_areEyelidsVisible) ShowPartsOfType(_settings.BlinkingBodyPartType);
}

// A dead member gets only poses that require a dead status, without a check of their other
// requirements; a living one needs a pose whose requirements are all met. The highest count of
// held statuses wins and a tie keeps the pose registered first: counts of 0, 2 and 2 choose the
// second pose.
void CharacterBody::ChooseBasePose() {
    const auto& runtime = _character->RuntimeData();
    const auto& statuses = runtime.CurrentStatuses();
    const bool dead = !runtime.IsAlive();
    const auto& priority = _settings.PriorityCharacterStatuses;
    const bool holdsPriority = std::ranges::any_of(priority, [&statuses](const CharacterStatus* status) {
        return std::ranges::find(statuses, status) != statuses.end();
    });
    CharacterBodyPart* chosen = nullptr;
    int chosenCount = 0;
    for (auto* pose : _baseBodyParts) {
        const bool qualifies = dead ? pose->RequiresDeadStatus()
                                    : !pose->RequiresStatusNotInList(statuses) &&
                                          (!holdsPriority || pose->GetIntersectionCount(priority) > 0);
        if (!qualifies) continue;
        const int count = pose->GetIntersectionCount(statuses);
        if (!chosen || count > chosenCount) {
            chosen = pose;
            chosenCount = count;
        }
    }
    _activeBaseBodyPart = chosen;
    if (chosen) SetHandleActive(*chosen, true);
}

void CharacterBody::ShowPartsOfType(const BodyPartType* type) {
    const auto found = _bodyParts.find(type);
    if (found == _bodyParts.end() || !_activeBaseBodyPart) return;
    const auto* pose = _activeBaseBodyPart->Handle();
    const auto& statuses = _character->RuntimeData().CurrentStatuses();
    std::vector<CharacterBodyPart*> candidates;
    // Only direct children of the active pose qualify, so parts made for another pose stay hidden
    // even when their statuses match.
    for (auto* part : found->second)
        if (part->Handle() && pose && part->Handle()->Parent() == pose &&
            !part->RequiresStatusNotInList(statuses))
            candidates.push_back(part);
    if (candidates.empty()) {
        if (type && type->IsMandatory())
            Log::Error("No matching parts of mandatory bodypart type {0} found in {1}!", type->PartName(),
                       Object().Name());
        return;
    }
    if (!type || !type->MultipleActiveAllowed()) {
        auto* best = candidates.front();
        int bestCount = best->GetIntersectionCount(statuses);
        for (auto* part : candidates) {
            const int count = part->GetIntersectionCount(statuses);
            if (count > bestCount) {
                best = part;
                bestCount = count;
            }
        }
        candidates = {best};
    }
    for (auto* part : candidates) {
        SetHandleActive(*part, true);
        _activeParts.push_back(part);
    }
}

void CharacterBody::HideEyelids() {
    _areEyelidsVisible = false;
    std::erase_if(_activeParts, [this](const CharacterBodyPart* part) {
        if (part->GetBodyPartType() != _settings.BlinkingBodyPartType) return false;
        SetHandleActive(*part, false);
        return true;
    });
}

void CharacterBody::ShowBestMatchBlinkingBodypart() {
    if (!_isBodyVisible) return;
    // Hiding first takes the old eyelids out of _activeParts, so none is listed twice. It also
    // clears the flag, so the flag must be set afterwards.
    HideEyelids();
    _areEyelidsVisible = true;
    ShowPartsOfType(_settings.BlinkingBodyPartType);
}

Routine CharacterBody::Blink() {
    while (true) {
        // Each pass ends with the eyelids shown, so this wait is how long they stay shown; the one
        // after hiding them is the gap between blinks.
        co_await WaitForSeconds(Random::Range(_settings.MinBlinkDuration, _settings.MaxBlinkDuration));
        HideEyelids();
        co_await WaitForSeconds(Random::Range(_settings.MinBlinkingInterval, _settings.MaxBlinkingInterval));
        ShowBestMatchBlinkingBodypart();
    }
}

void CharacterBodyPartInitializer::Awake() {
    auto& object = Object();
    // The handle must be set before AddBodyPart, which reads it to put the sprite on the body's
    // layer and takes the data away by move.
    _data.SetHandle(&object);
    _data.SetBodyPartName(object.Name());
    for (auto* holder = &object; holder; holder = holder->Parent()) {
        if (auto* body = holder->GetComponent<CharacterBody>()) {
            body->AddBodyPart(std::move(_data));
            break;
        }
    }
    object.SetActive(false);
    Destroy(*this);
}

} // namespace quelvar
