/*
 * Returns the path that the macro OVLO_SOURCE_DIR holds at compile time.
 */
#include "support/SourceFolder.h"

std::string Ovlo::SourceFolder() {
    return OVLO_SOURCE_DIR;
}
