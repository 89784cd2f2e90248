// Fixture of the folder check: texts use records back, which closes a cycle, and a tool.
#include "records/person.h"
#include "pafwriter/paf_writer.h"
