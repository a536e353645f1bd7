/*
 * Writes the node reference from the registry into memory, checks that each registered class has a
 * heading, then compares the text with the checked-in document.
 */
#include "GameRegistration.h"

#include "graph/authoring/NodeReference.h"
#include "graph/model/NodeRegistry.h"
#include "platform/assets/AssetDatabase.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

using namespace quelvar;

TEST(NodeReference, TheDocumentIsTheRegistrysReferenceAndNamesEveryClass) {
    platform::AssetDatabase database;
    // Registration comes first, since both the reference and the class list follow from it.
    RegisterGameTypes(database);
    std::ostringstream written;
    WriteNodeReference(written);
    for (const auto& className : NodeRegistry::Instance().ClassNames())
        EXPECT_NE(written.str().find("### " + className + "\n"), std::string::npos) << className;

    std::ifstream file(QUELVAR_CONTENT_DIR "/../docs/node-reference.md");
    std::stringstream document;
    // A file that cannot be opened leaves this text empty, so the comparison fails.
    document << file.rdbuf();
    EXPECT_TRUE(document.str() == written.str())
        << "docs/node-reference.md is out of date; regenerate it with "
           "`build/src/main/quelvar --node-reference > docs/node-reference.md`";
}
