#include "graph/model/PortTypes.h"

#include <gtest/gtest.h>

namespace quelvar {
namespace {

TEST(PortTypesTest, OnlyTheExactFlowIdentifierIsAFlowPort) {
    EXPECT_TRUE(IsFlowPortType("Flow"));
    EXPECT_FALSE(IsFlowPortType("flow"));
    EXPECT_FALSE(IsFlowPortType("Flow "));
}

TEST(PortTypesTest, ValueLinksWarnedOfAreThoseThatCanNeverBeRead) {
    struct Case {
        const char* Output;
        const char* Input;
        bool Readable;
    };
    const Case cases[] = {
        {"Int", "Int", true},
        {"Int", "Bool", false},
        {"Float", "Int", false},
        {"String", "LocalizedString", false},
        // "Object" inputs take anything; an "Object" output may carry what is asked.
        {"Character", "Object", true},
        {"Int", "Object", true},
        {"Object", "Float", true},
        // "CNE_List" inputs take every list, and a "CNE_List" output may be a typed one.
        {"CharacterList", "CNE_List", true},
        {"CNE_List", "ItemList", true},
        {"CharacterList", "ItemList", false},
        {"Character", "CNE_List", false},
        {"CNE_List", "Character", false},
        // References never read as plain values, nor plain values as references.
        {"Character", "Int", false},
        {"Bool", "Item", false},
        {"Int", "CNE_List", false},
        // Object types may derive from one another, either way round; unrelated ones never meet.
        {"SurvivalEvent", "QuelvarEvent", true},
        {"QuelvarEvent", "ExpeditionEvent", true},
        {"Item", "ConsumableRemedium", true},
        {"Character", "Item", false},
        {"SurvivalEvent", "ExpeditionEvent", false},
        {"Deck", "CNE_Goal", false},
        // Unknown identifiers bind as written.
        {"Intt", "Bool", true},
        {"Bool", "Flow ", true},
    };
    for (const auto& entry : cases) {
        EXPECT_EQ(CanEverBeRead(entry.Output, entry.Input), entry.Readable)
            << entry.Output << " into " << entry.Input;
    }
}

} // namespace
} // namespace quelvar
