#pragma once

#include "graph/errors/GraphExceptions.h"
#include "graph/values/NodeList.h"

#include <memory>
#include <string_view>
#include <vector>

namespace quelvar {

class IItem;
class ItemManager;
class NodeCanvas;
class PlayerResources;
class QuelvarEventManager;

// The game's item manager; a scene without one fails the node as a missing service.
ItemManager& ItemsOf(std::string_view nodeId);
PlayerResources& StoreOf(std::string_view nodeId);
// The event manager that shows and logs the node's lines.
QuelvarEventManager& LinesOf(std::string_view nodeId);

// The three item kinds are told by class.
bool IsDurable(const IItem& item);
bool IsRemedy(const IItem& item);
bool IsConsumable(const IItem& item);

// A new untyped list of the model's own item objects, which the consumer owns.
std::shared_ptr<ObjectList> NewItemList(const std::vector<IItem*>& items);

// Records one collected item in the scene's journal, when it has one; from an
// expedition exactly when the node's own canvas is an expedition event.
void RecordCollected(const IItem& item, const NodeCanvas& canvas);

} // namespace quelvar
