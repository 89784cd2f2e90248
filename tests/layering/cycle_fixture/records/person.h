// Fixture of the folder check: records use texts.
#include "texts/name.h"
