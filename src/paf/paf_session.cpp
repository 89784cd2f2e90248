/*
 * Binds reader to this object's own db, person and marriage, then attaches names before opening.
 */
#include "paf/paf_session.h"

namespace treeloom {

PafSession::PafSession(const std::string& dataDirectory, const ReaderTexts& texts, Variant variant)
    : reader{db, texts, variant, person, marriage} {
  db.Assign(dataDirectory);
  db.Open();
}

PafSession::~PafSession() { db.Close(); }

}  // namespace treeloom
